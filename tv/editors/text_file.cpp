#include "tv/editors/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "tv/platform/regular_file.h"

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
  // Closes now and reports whether the close succeeded.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a save really replaces: the target of a symbolic link, else the name itself.
std::string ResolvedTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (real != nullptr) {
      std::string resolved(real);
      std::free(real);
      return resolved;
    }
  }
  return path;
}

// Copies the file at from to a new file at to (used where a hard link is not possible).
bool CopyFile(const std::string& from, const std::string& to, mode_t mode) {
  FileDescriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.Get() < 0) return false;
  FileDescriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (out.Get() < 0) return false;
  std::vector<char> buf(64 * 1024);
  for (;;) {
    ssize_t n = ::read(in.Get(), buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    if (!WriteAll(out.Get(), std::string_view(buf.data(), static_cast<size_t>(n)))) return false;
  }
  return out.Close();
}

mode_t CurrentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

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
  const std::string target = ResolvedTarget(path);
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists &&
      (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)) {
    return FileResult::CreateError;  // a read-only file is not replaced behind its back
  }
  const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());

  std::string temp_name = DirectoryOf(target) + "/.zolt-save-XXXXXX";
  std::vector<char> temp(temp_name.begin(), temp_name.end());
  temp.push_back('\0');
  FileDescriptor fd(::mkstemp(temp.data()));
  if (fd.Get() < 0) return FileResult::CreateError;
  temp_name = temp.data();

  bool ok = ::fchmod(fd.Get(), mode) == 0 || exists;  // the mode is a wish on odd file systems
  ok = ok && WriteAll(fd.Get(), front) && WriteAll(fd.Get(), back) && ::fsync(fd.Get()) == 0;
  ok = fd.Close() && ok;
  if (ok && exists && keep_backup) {
    const std::string backup = BackupName(target);
    if (backup != target) {
      ::unlink(backup.c_str());
      // A missing backup is no reason to refuse the save; the old text is still on disk then.
      if (::link(target.c_str(), backup.c_str()) != 0) CopyFile(target, backup, mode);
    }
  }
  if (ok && ::rename(temp_name.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp_name.c_str());
    return FileResult::WriteError;
  }
  FileDescriptor dir(::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());  // makes the rename durable; not all systems allow it
  return FileResult::Ok;
}

std::string BackupName(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < name_start || dot == name_start) {
    return path + ".BAK";
  }
  return path.substr(0, dot) + ".BAK";
}
