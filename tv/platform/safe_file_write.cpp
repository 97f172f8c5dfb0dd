#include "tv/platform/safe_file_write.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tv/platform/regular_file.h"

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now; false when the close failed (data may not have reached the disk).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool WritePieces(int fd, std::span<const std::string_view> pieces) {
  for (std::string_view piece : pieces)
    if (!WriteAll(fd, piece)) return false;
  return true;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool ReadAll(int fd, std::string& bytes) {
  char buf[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buf, static_cast<size_t>(n));
  }
}

// A new file at to with the bytes of from (a copy, not a link: used where the old file's own
// inode is about to be rewritten). The copy gets from's mode.
bool CopyFile(const std::string& from, const std::string& to, mode_t mode) {
  Descriptor in(OpenRegularFile(from, O_RDONLY));
  if (in.Get() < 0) return false;
  ::unlink(to.c_str());
  Descriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode));
  if (out.Get() < 0) return false;
  std::string bytes;
  if (!ReadAll(in.Get(), bytes) || !WriteAll(out.Get(), bytes) || ::fsync(out.Get()) != 0) {
    ::unlink(to.c_str());
    return false;
  }
  return out.Close();
}

// Writes the pieces over the file itself, keeping its inode (links, owner, group, mode, all
// other attributes). The old bytes are read first and put back when the write fails.
TSafeWriteResult WriteInPlace(const std::string& target, std::span<const std::string_view> pieces,
                              const std::string& backup, mode_t mode) {
  if (!backup.empty()) CopyFile(target, backup, mode);  // no copy is no reason to refuse
  Descriptor fd(OpenRegularFile(target, O_RDWR));
  if (fd.Get() < 0) return TSafeWriteResult::CreateError;
  std::string old;
  if (!ReadAll(fd.Get(), old)) return TSafeWriteResult::CreateError;
  off_t size = 0;
  for (std::string_view piece : pieces) size += static_cast<off_t>(piece.size());
  const bool ok = ::lseek(fd.Get(), 0, SEEK_SET) == 0 && WritePieces(fd.Get(), pieces) &&
                  ::ftruncate(fd.Get(), size) == 0 && ::fsync(fd.Get()) == 0;
  if (ok) return fd.Close() ? TSafeWriteResult::Ok : TSafeWriteResult::WriteError;
  // The old text goes back; it fitted before, so it fits again.
  if (::lseek(fd.Get(), 0, SEEK_SET) == 0 && WriteAll(fd.Get(), old) &&
      ::ftruncate(fd.Get(), static_cast<off_t>(old.size())) == 0) {
    ::fsync(fd.Get());
  }
  return TSafeWriteResult::WriteError;
}

// Gives the new file the old one's owner and group, as far as allowed; true when both match.
bool TakeOwnership(int fd, const struct stat& old) {
  // Owner and group, else at least the group (allowed when we belong to it).
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    return false;
  }
  struct stat now;
  return ::fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid;
}

}  // namespace

std::string LinkTarget(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::vector<char> buf(PATH_MAX + 1);
    const ssize_t n = ::readlink(current.c_str(), buf.data(), buf.size() - 1);
    if (n <= 0) return current;
    std::string next(buf.data(), static_cast<size_t>(n));
    if (next.front() != '/') next = DirectoryOf(current) + "/" + next;
    current = next;
  }
  return current;  // a loop of links: writing to it fails like any bad name
}

TSafeWriteResult SafeWriteFile(const std::string& path, std::span<const std::string_view> pieces,
                               const TSafeWriteOptions& options) {
  const std::string target = options.followLinks ? LinkTarget(path) : path;
  struct stat old;
  const bool exists =
      (options.followLinks ? ::stat(target.c_str(), &old) : ::lstat(target.c_str(), &old)) == 0;
  const bool replaceLink = exists && !options.followLinks && S_ISLNK(old.st_mode);
  if (exists && !replaceLink) {
    // A read-only file is not replaced behind its back; a FIFO or device is no file to write.
    if (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return TSafeWriteResult::CreateError;
  }
  const bool keepsOld = exists && !replaceLink;
  const mode_t mode =
      keepsOld ? (old.st_mode & 07777) : (options.newFileMode & 07777 & ~CurrentUmask());
  const std::string backup = keepsOld && !options.backupSuffix.empty()
                                 ? target + std::string(options.backupSuffix)
                                 : std::string();

  // Another name of the same file would keep the old text after a rename.
  if (keepsOld && old.st_nlink > 1) return WriteInPlace(target, pieces, backup, mode);

  std::string tempName = DirectoryOf(target) + "/.zolt-save-XXXXXX";
  Descriptor fd(::mkstemp(tempName.data()));
  if (fd.Get() < 0) {
    if (keepsOld) return WriteInPlace(target, pieces, backup, mode);
    return TSafeWriteResult::CreateError;
  }
  ::fcntl(fd.Get(), F_SETFD, FD_CLOEXEC);
  if (keepsOld && !TakeOwnership(fd.Get(), old)) {
    fd.Close();
    ::unlink(tempName.c_str());
    return WriteInPlace(target, pieces, backup, mode);
  }
  // After the ownership: a change of owner clears the set-id bits. The mode is a wish on file
  // systems that have none.
  ::fchmod(fd.Get(), mode);
  bool ok = WritePieces(fd.Get(), pieces) && ::fsync(fd.Get()) == 0;
  ok = fd.Close() && ok;
  if (ok && !backup.empty()) {
    ::unlink(backup.c_str());
    // The old file under the backup name: a link costs nothing; else a copy. A missing backup
    // is no reason to refuse the save, the old text is still on disk then.
    if (::link(target.c_str(), backup.c_str()) != 0) CopyFile(target, backup, mode);
  }
  if (ok && ::rename(tempName.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(tempName.c_str());
    return TSafeWriteResult::WriteError;
  }
  Descriptor dir(::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());  // makes the rename durable; not all systems allow it
  return TSafeWriteResult::Ok;
}
