// The program's own files (settings, desktop, exit batch file, dictionary, text blocks, macro
// files, help output …) are written whole or not at all: the bytes go into a temporary file in
// the same directory, are synced and renamed over the old file (tv/platform/safe_file_write.h:
// links followed, owner, group and mode kept). A failed write leaves the old file byte for
// byte; the caller says so to the user.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

enum class WriteOutcome {
  Written,
  NotCreated,  // nothing written: no file can be made there, or it may not be written
  WriteError,  // the write failed (a full disk …); the old file is as it was
};

struct WriteOptions {
  mode_t newFileMode = 0666;  // mode of a new file, before the umask
  bool followLinks = true;    // false: a symbolic link at the name is replaced, not followed
};

WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes,
                                 const WriteOptions& options = {});
