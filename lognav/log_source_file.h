// Which source file a message of TeX's log belongs to. TeX writes "(" and the file's name when
// it opens a file and ")" when it closes it, so the message belongs to the innermost file that
// is still open before it: the search walks back from the message counting parentheses until
// one opens more than close. Parentheses that are the document's own text rather than TeX's
// bookkeeping are passed over: the context lines of an earlier error (from its "!" line, or the
// "Runaway ..." lines above it, to the line after its "l." line) and box displays (from an
// "Overfull" or "Underfull" line to the empty line that ends the display).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "lognav/log_messages.h"

// Whether a file name, as TeX wrote it (relative to the current directory or absolute), names an
// existing file. The search asks it for every name it reads, since TeX prints "(" in many
// messages that open no file.
using FileExists = std::function<bool(const std::string& name)>;

// A regular file (or a link to one) at name, relative to the current directory.
bool FileExistsOnDisk(const std::string& name);

enum class LogSourceKind : uint8_t {
  None,      // no source file can be told
  File,      // the file whose name TeX wrote after "("
  MainFile,  // the start of the log was reached: the message belongs to the main file
};

struct LogSource {
  LogSourceKind kind = LogSourceKind::None;
  std::string name;  // for File: the name as TeX wrote it, without a leading "./"
};

// The source of the message found at the line start `line` of the log.
LogSource FindLogSource(std::string_view log, size_t line, LogMessage kind,
                        const FileExists& exists = FileExistsOnDisk);

// The name of an existing file that TeX wrote after the "(" at open. The name ends at the first
// byte of code 32 or less or at ")"; when the name read so far names no file, a line end that
// TeX's wrap of 79-byte lines put into the name is skipped, and so is a blank (host names may
// hold blanks), as long as that leads to a longer name of an existing file. Empty when no
// existing file is named.
std::string ReadLogFileName(std::string_view log, size_t open, const FileExists& exists);

// The length of the lines TeX wraps its log at, unless max_print_line was raised.
inline constexpr size_t kLogWrapWidth = 79;
