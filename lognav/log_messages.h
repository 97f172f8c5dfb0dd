// Finding the messages in TeX's log that a step through it stops at: errors (the "l." line of
// TeX's error context) and, on request, the "Overfull" and "Underfull" box warnings. The scans
// work on the log's bytes and give the start of the line found; a byte of code 10 or less
// (the line feed above all) counts as the end of a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class LogMessage : uint8_t {
  None,        // nothing found
  Error,       // an "l." line
  BoxWarning,  // an "Overfull" or "Underfull" line
};

// Which box warnings a step stops at besides errors.
struct LogStops {
  bool overfull = true;
  bool underfull = false;
};

struct LogHit {
  LogMessage kind = LogMessage::None;
  size_t line = 0;  // first byte of the line found
};

// The first message after the line of `from`: every line end at or after `from` is looked at,
// so the line that holds `from` is never found, the one after it is.
LogHit ScanLogForward(std::string_view log, size_t from, LogStops stops);

// The nearest message before `from` (normally a line start): an error on a line that starts
// before `from`, or a box warning on a line that starts at or before it. The first line of the
// text is never found.
LogHit ScanLogBackward(std::string_view log, size_t from, LogStops stops);

// Start of the line above the one that holds pos; 0 on the first line.
size_t LineAboveStart(std::string_view log, size_t pos);
// Start of the line that holds pos.
size_t LineStartAt(std::string_view log, size_t pos);
