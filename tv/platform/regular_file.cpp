/*
 * Opens a name first and then judges the open descriptor, so what was checked is what the caller
 * gets even if the name changes meanwhile; errno carries the reason for each -1.
 */
#include "tv/platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int OpenRegularFile(const std::string& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A FIFO opened for writing without a reader, or a directory opened for writing.
    if ((errno == ENXIO || errno == EISDIR) && IsSpecialFile(path)) errno = kNotRegularFileError;
    return -1;
  }
  struct stat st;
  const bool known = ::fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    // The reason is saved before close, which may overwrite errno.
    const int error = known ? kNotRegularFileError : errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  const int fileFlags = ::fcntl(fd, F_GETFL);
  // Only O_NONBLOCK is cleared, so flags such as O_APPEND survive.
  if (fileFlags >= 0) ::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK);
  return fd;
}

bool IsSpecialFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}
