#include "toolchain/exit_batch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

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
  const int fd = open(kExitBatchFileName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                      S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
  if (fd < 0) return;
  // The mode given to open only applies to a new file; one that could not be removed keeps its
  // own, which must not let others write it.
  struct stat info;
  if (fstat(fd, &info) == 0 && (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    fchmod(fd, info.st_mode & ~(S_IWGRP | S_IWOTH) & 07777);
  WriteAll(fd, PendingCommand + "\r\n");
  close(fd);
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
