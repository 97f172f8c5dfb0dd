// Writing a file so that a failure never destroys what was on disk, and the file stays the
// same file for everyone else.
//
// The new content goes into a temporary file in the same directory, is synced and renamed over
// the old name; the old file's mode and, as far as the system allows, its owner and group are
// given to the new one first. A symbolic link is followed (the target is replaced and the link
// stays; a dangling link's target is made). The file is instead rewritten in place, after a
// backup copy, when renaming would change what others see:
//   - it has more than one hard link (the other names would keep the old text);
//   - its owner or group cannot be given to a new file (someone else's file we may write);
//   - its directory refuses a temporary file (the file itself is writable).
// Writing in place keeps the old bytes in memory and puts them back if the write fails, so a
// failed save leaves the file byte for byte as it was on every path.
#pragma once

#include <sys/types.h>

#include <span>
#include <string>
#include <string_view>

struct TSafeWriteOptions {
  // When not empty, an existing file is first kept under its (link-resolved) name + this suffix
  // (the old backup of that name is replaced).
  std::string_view backupSuffix;
  // false: a symbolic link at the name is replaced by the new file instead of followed.
  bool followLinks = true;
  // Mode of a file that does not exist yet, before the umask.
  mode_t newFileMode = 0666;
};

enum class TSafeWriteResult {
  Ok,
  CreateError,  // nothing written: the file may not be written, is no regular file, or no
                // new file can be made where it would go
  WriteError,   // writing, syncing or renaming failed; the old file is as it was
};

// Replaces the content of path by the pieces, one after the other.
TSafeWriteResult SafeWriteFile(const std::string& path, std::span<const std::string_view> pieces,
                               const TSafeWriteOptions& options = {});

// The file a write to path really changes: the end of its chain of symbolic links (a relative
// link is taken relative to its own directory), also when that end does not exist; path itself
// when it is no link.
std::string LinkTarget(const std::string& path);
