#include "toolchain/exit_batch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/atomic_file.h"
#include "settings/settings.h"
#include "toolchain/pending_command.h"

namespace {

void WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t put = write(fd, data, left);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    data += put;
    left -= static_cast<size_t>(put);
  }
}

void WriteBatchFile() {
  // Removing first also drops a file of another mode or a link left in its place.
  unlink(kExitBatchFileName);
  if (PendingCommand.empty()) return;
  // Never writable by group or others (the launcher refuses to run it then), written whole or
  // not at all, and a link put in its place meanwhile is replaced, not followed. A failure is
  // not reported: the launcher then finds no file and ends.
  WriteOptions options;
  options.newFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
  options.followLinks = false;
  WriteFileAtomically(kExitBatchFileName, PendingCommand + "\r\n", options);
}

// Only into the file the launcher made: nothing is created at a name the environment gives.
void TellTheLauncherTheDirectory() {
  const char* name = std::getenv(kExitDirectoryVariable);
  if (!name || !*name) return;
  std::error_code ec;
  const std::string directory = std::filesystem::current_path(ec).string();
  if (ec) return;
  const int fd = open(name, O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  WriteAll(fd, directory);
  close(fd);
}

}  // namespace

void WriteExitBatchFile() {
  WriteBatchFile();
  TellTheLauncherTheDirectory();
}
