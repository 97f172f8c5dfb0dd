#include "textblocks/text_block_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <new>

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Reads exactly size bytes; false on a read error or when the file ends before.
bool ReadExactly(int fd, char* buffer, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t got = read(fd, buffer + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

}  // namespace

bool ReadTextBlockFile(const std::string& path, TextBlockList& blocks) {
  // O_NONBLOCK: a named pipe given as the file must not hang the program; it is refused below.
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) return false;
  struct stat info {};
  if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const auto size = static_cast<size_t>(info.st_size);
  if (size < kMinTextBlockFileSize) return true;
  try {
    std::string bytes(size, '\0');
    if (!ReadExactly(file.Get(), bytes.data(), size)) return false;
    TextBlockList read = ParseTextBlocks(bytes);
    blocks.insert(blocks.end(), std::make_move_iterator(read.begin()),
                  std::make_move_iterator(read.end()));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}
