// Opening the files the program reads and writes: only regular files are opened, and opening
// never blocks. A named pipe without a writer or a device would hang open() or the first read,
// so the name is opened with O_NONBLOCK and O_NOCTTY, checked with fstat before anything is
// read, and only a regular file is kept (made blocking again, close-on-exec).
#pragma once

#include <sys/types.h>

#include <string>

// The errno OpenRegularFile sets for a name that exists but is no regular file.
inline constexpr int kNotRegularFileError = 0x5A4F;  // outside the system's errno values

// open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode) when path is a regular file (or
// is created as one); returns the descriptor, or -1 with errno set (kNotRegularFileError for a
// directory, FIFO, device or socket).
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0666);

// True when path names something that exists and is no regular file (links followed).
bool IsSpecialFile(const std::string& path);
