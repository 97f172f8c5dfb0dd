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

int launcherPipe = -1;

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

// Only into the pipe the launcher opened: nothing is written to a file or a terminal that a
// number in the environment happens to name.
void TellTheLauncherTheDirectory() {
  if (launcherPipe < 0) return;
  std::error_code ec;
  const std::string directory = std::filesystem::current_path(ec).string();
  if (!ec) WriteAll(launcherPipe, directory);
  close(launcherPipe);
  launcherPipe = -1;
}

}  // namespace

void TakeTheLauncherPipe() {
  const char* number = std::getenv(kExitDirectoryVariable);
  if (!number) return;
  char* end = nullptr;
  errno = 0;
  const long fd = std::strtol(number, &end, 10);
  const bool wellFormed = *number != '\0' && *end == '\0' && errno == 0 && fd > 2 && fd < 1024;
  unsetenv(kExitDirectoryVariable);
  struct stat info;
  if (!wellFormed || fstat(static_cast<int>(fd), &info) != 0 || !S_ISFIFO(info.st_mode)) return;
  if (fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC) != 0) return;
  if (launcherPipe >= 0 && launcherPipe != fd) close(launcherPipe);
  launcherPipe = static_cast<int>(fd);
}

void WriteExitBatchFile() {
  WriteBatchFile();
  TellTheLauncherTheDirectory();
}
