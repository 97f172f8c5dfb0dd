// Reading a text file whole and saving one safely (tv/platform/safe_file_write.h): a failed save
// never destroys what is on disk, and the file keeps its identity (owner, group, mode, hard
// links, a symbolic link and its target). The backup of a file is its full name + ".BAK", so
// diss.tex, diss.sty and diss.bib each have their own.
#pragma once

#include <sys/types.h>
#include <time.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "tv/editors/text_buffer.h"

enum class FileResult {
  Ok,
  NotFound,     // reading: no such file (a new text)
  ReadError,    // reading failed
  NotRegular,   // the name is a directory, FIFO, device or socket: never opened
  CreateError,  // saving: the new file could not be made, or the file may not be written
  WriteError,   // saving: writing, flushing or renaming failed
};

// The most bytes ReadWholeFile takes into memory. A longer file throws std::bad_alloc, as a
// text larger than the memory does; tests lower the limit to stand for a small memory.
inline size_t TextFileMemoryLimit = std::numeric_limits<size_t>::max();

// Reads the whole file, opened for reading only (so read-only files load). Throws
// std::bad_alloc when the text does not fit into memory (or TextFileMemoryLimit).
FileResult ReadWholeFile(const std::string& path, std::string& bytes);
// The same straight into a text buffer (TextBuffer::Load's rules), with no copy in between. The
// buffer is left alone when the file cannot be opened; it is empty after a failed read.
FileResult ReadWholeFile(const std::string& path, TextBuffer& buffer);

inline constexpr std::string_view kBackupSuffix = ".BAK";

// What a file on disk looked like at one moment, to tell whether another program changed it
// since: whether it existed, and then its device, inode, size and modification time.
struct TDiskStamp {
  bool known = false;   // taken at all (an unnamed text has none)
  bool exists = false;  // the file was there
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  bool operator==(const TDiskStamp& other) const;
};

// The stamp of the file at path (links followed) now.
TDiskStamp DiskStampOf(const std::string& path);

// Writes front + back (the two runs of a gap buffer) as the new content of path. With
// keep_backup an existing file is kept under BackupName(path) first. A symbolic link is
// followed: its target is replaced (made, when the link dangles) and the link stays.
FileResult SaveFileAtomically(const std::string& path, std::string_view front,
                              std::string_view back, bool keep_backup);

// The name of the backup copy: the name the save really writes (a link's target) + ".BAK".
std::string BackupName(const std::string& path);
