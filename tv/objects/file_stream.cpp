/*
 * Reads and writes a file through its descriptor. ReadAt, WriteAt, FileSize and TruncateFile
 * report failure by result and errno and leave Status alone; the public operations turn most such
 * failures into Status and keep pos_. The position lives in pos_, not in the descriptor, since
 * pread and pwrite take an offset.
 */
#include "tv/objects/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tv/platform/regular_file.h"

namespace {

int OpenFlags(uint16_t mode) {
  switch (mode) {
    case stCreate:
      return O_RDWR | O_CREAT | O_TRUNC;
    case stOpenRead:
      return O_RDONLY;
    case stOpenWrite:
      return O_WRONLY;
    case stOpen:
      return O_RDWR;
    default:
      return -1;
  }
}

}  // namespace

TFileStream::TFileStream(const std::string& path, uint16_t mode) {
  const int flags = OpenFlags(mode);
  if (flags < 0) {
    Error(stInitError, EINVAL);
    return;
  }
  fd_ = OpenRegularFile(path, flags);
  if (fd_ < 0) Error(stInitError, errno);
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

int64_t TFileStream::ReadAt(int64_t offset, void* buf, size_t count) {
  if (fd_ < 0) {
    // Set by hand, so that a caller passing errno to Error has a reason although no system call
    // was made.
    errno = EBADF;
    return -1;
  }
  auto* out = static_cast<char*>(buf);
  size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(fd_, out + done, count - done, offset + static_cast<int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    // The loop ends early only at the end of the file, so a result below count means just that.
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(done);
}

bool TFileStream::WriteAt(int64_t offset, const void* buf, size_t count) {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  const auto* in = static_cast<const char*>(buf);
  size_t done = 0;
  while (done < count) {
    // pwrite may take only a part: if 60 of 100 bytes are written, the next call sends 40 to
    // offset + 60.
    const ssize_t n = ::pwrite(fd_, in + done, count - done, offset + static_cast<int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

int64_t TFileStream::FileSize() {
  struct stat info {};
  if (fd_ < 0) {
    errno = EBADF;
    return -1;
  }
  if (::fstat(fd_, &info) != 0) return -1;
  return static_cast<int64_t>(info.st_size);
}

bool TFileStream::TruncateFile(int64_t size) {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  return ::ftruncate(fd_, size) == 0;
}

int64_t TFileStream::GetSize() {
  const int64_t size = FileSize();
  return size < 0 ? 0 : size;
}

void TFileStream::Seek(int64_t pos) {
  if (Status != stOk) return;
  if (pos < 0) {
    Error(stError, EINVAL);
    return;
  }
  pos_ = pos;
}

void TFileStream::Truncate() {
  if (Status != stOk) return;
  if (pos_ < GetSize() && !TruncateFile(pos_)) Error(stWriteError, errno);
}

void TFileStream::Read(void* buf, size_t count) {
  if (count == 0) return;
  if (Status != stOk) {
    std::memset(buf, 0, count);
    return;
  }
  const int64_t n = ReadAt(pos_, buf, count);
  if (n < 0) {
    Error(stReadError, errno);
    std::memset(buf, 0, count);
    return;
  }
  pos_ += n;
  if (static_cast<size_t>(n) < count) {
    // Asking for 8 bytes with 5 left delivers 5, clears 3 and moves pos_ by 5; the error code is 0
    // because no system call failed.
    std::memset(static_cast<char*>(buf) + n, 0, count - static_cast<size_t>(n));
    Error(stReadError, 0);
  }
}

void TFileStream::Write(const void* buf, size_t count) {
  if (Status != stOk || count == 0) return;
  // On failure pos_ stays where it was, though part of the block may already be in the file.
  if (!WriteAt(pos_, buf, count)) {
    Error(stWriteError, errno);
    return;
  }
  pos_ += static_cast<int64_t>(count);
}
