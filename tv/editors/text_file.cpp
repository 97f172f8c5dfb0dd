#include "tv/editors/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <new>
#include <vector>

#include "tv/platform/regular_file.h"
#include "tv/platform/safe_file_write.h"

namespace {

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileResult ReadWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  FileDescriptor fd(OpenRegularFile(path, O_RDONLY));
  if (fd.Get() < 0) {
    if (errno == kNotRegularFileError) return FileResult::NotRegular;
    return errno == ENOENT ? FileResult::NotFound : FileResult::ReadError;
  }
  struct stat st;
  if (::fstat(fd.Get(), &st) != 0) return FileResult::ReadError;
  if (static_cast<uintmax_t>(st.st_size) > TextFileMemoryLimit) throw std::bad_alloc();
  bytes.reserve(static_cast<size_t>(st.st_size));
  std::vector<char> buf(256 * 1024);
  for (;;) {
    ssize_t n = ::read(fd.Get(), buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileResult::ReadError;
    if (n == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (static_cast<size_t>(n) > TextFileMemoryLimit - bytes.size()) throw std::bad_alloc();
    bytes.append(buf.data(), static_cast<size_t>(n));
  }
  return FileResult::Ok;
}

FileResult SaveFileAtomically(const std::string& path, std::string_view front,
                              std::string_view back, bool keep_backup) {
  TSafeWriteOptions options;
  if (keep_backup) options.backupSuffix = kBackupSuffix;
  const std::string_view pieces[] = {front, back};
  switch (SafeWriteFile(path, pieces, options)) {
    case TSafeWriteResult::Ok:
      return FileResult::Ok;
    case TSafeWriteResult::CreateError:
      return FileResult::CreateError;
    case TSafeWriteResult::WriteError:
      break;
  }
  return FileResult::WriteError;
}

bool TDiskStamp::operator==(const TDiskStamp& other) const {
  if (known != other.known || exists != other.exists) return false;
  if (!exists) return true;
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

TDiskStamp DiskStampOf(const std::string& path) {
  TDiskStamp stamp;
  stamp.known = true;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modified = st.st_mtim;
  return stamp;
}

std::string BackupName(const std::string& path) {
  return LinkTarget(path) + std::string(kBackupSuffix);
}
