/*
 * Reads regular files whole into memory and hands saves to SafeWriteFile. Both readers open
 * through OpenForReading, which checks the file's size against TextFileMemoryLimit, and then take
 * blocks until a read returns 0. One reader appends the blocks to a string, the other gives
 * TextBuffer::LoadFrom two callbacks that fill its memory directly. Errors come back as
 * FileResult, while a text over the limit throws std::bad_alloc.
 */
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
    // A descriptor of -1 from a failed open is skipped, so the guard may be built before the
    // result of opening is known.
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Opens path for reading and tells its size; a result other than Ok when it cannot be read.
FileResult OpenForReading(const std::string& path, int* fd, size_t* size) {
  *fd = OpenRegularFile(path, O_RDONLY);
  if (*fd < 0) {
    if (errno == kNotRegularFileError) return FileResult::NotRegular;
    return errno == ENOENT ? FileResult::NotFound : FileResult::ReadError;
  }
  struct stat st;
  if (::fstat(*fd, &st) != 0) return FileResult::ReadError;
  // Compared in the widest unsigned type before the cast to size_t, which could cut a large size
  // short. A file of exactly the limit passes.
  if (static_cast<uintmax_t>(st.st_size) > TextFileMemoryLimit) throw std::bad_alloc();
  *size = static_cast<size_t>(st.st_size);
  return FileResult::Ok;
}

// Reads up to room bytes to dst after done bytes were read; -1 for an error. A file that grows
// while it is read is held to the same limit.
long ReadBlock(int fd, char* dst, size_t room, size_t done) {
  for (;;) {
    const ssize_t n = ::read(fd, dst, room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    // Subtracting keeps the test from overflowing, and done never exceeds the limit because each
    // earlier block passed this test. With a limit of 100 and done at 90, a read of 10 passes and
    // one of 11 throws.
    if (static_cast<size_t>(n) > TextFileMemoryLimit - done) throw std::bad_alloc();
    return static_cast<long>(n);
  }
}

// The same at an offset, without moving the file's position (parts of a file are read side by
// side).
long ReadBlockAt(int fd, char* dst, size_t room, size_t offset) {
  for (;;) {
    const ssize_t n = ::pread(fd, dst, room, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    // The offset is tested first, since the subtraction would wrap round for an offset beyond the
    // limit.
    if (offset > TextFileMemoryLimit || static_cast<size_t>(n) > TextFileMemoryLimit - offset) {
      throw std::bad_alloc();
    }
    return static_cast<long>(n);
  }
}

}  // namespace

FileResult ReadWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  int raw = -1;
  size_t size = 0;
  const FileResult opened = OpenForReading(path, &raw, &size);
  // Taken over before the result is checked, because OpenForReading can return ReadError with the
  // descriptor already open when fstat fails.
  FileDescriptor fd(raw);
  if (opened != FileResult::Ok) return opened;
  // The size only saves reallocations. The loop ends at the end of the file, so one that grew or
  // shrank since fstat is still read to its real end.
  bytes.reserve(size);
  std::vector<char> buf(256 * 1024);
  for (;;) {
    const long n = ReadBlock(fd.Get(), buf.data(), buf.size(), bytes.size());
    if (n < 0) return FileResult::ReadError;
    if (n == 0) break;
    bytes.append(buf.data(), static_cast<size_t>(n));
  }
  return FileResult::Ok;
}

FileResult ReadWholeFile(const std::string& path, TextBuffer& buffer) {
  int raw = -1;
  size_t size = 0;
  const FileResult opened = OpenForReading(path, &raw, &size);
  FileDescriptor fd(raw);
  if (opened != FileResult::Ok) return opened;
  size_t done = 0;
  const bool read = buffer.LoadFrom(
      size,
      [&](char* dst, size_t room) {
        const long n = ReadBlock(fd.Get(), dst, room, done);
        // An error of -1 must not be added, as the cast would turn it into a huge count.
        if (n > 0) done += static_cast<size_t>(n);
        return n;
      },
      [&fd](char* dst, size_t room, size_t offset) {
        // Uses the offset it is given and leaves done alone, so calls for different parts share no
        // counter or file position.
        return ReadBlockAt(fd.Get(), dst, room, offset);
      });
  return read ? FileResult::Ok : FileResult::ReadError;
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
  // A stamp never taken differs from one that found no file, while two stamps of a missing file
  // are equal.
  if (known != other.known || exists != other.exists) return false;
  if (!exists) return true;
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

TDiskStamp DiskStampOf(const std::string& path) {
  TDiskStamp stamp;
  stamp.known = true;
  struct stat st;
  // Any failure of stat, not just a missing file, gives a stamp that is known but does not exist.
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
