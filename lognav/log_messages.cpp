#include "lognav/log_messages.h"

#include "lognav/log_bytes.h"

namespace {

bool IsLineEnd(char c) {
  return static_cast<unsigned char>(c) <= 10;
}

bool WordAt(std::string_view log, size_t pos, std::string_view word) {
  return log_bytes::WordAt(log, pos, word);
}

// An "l." line right after pos (the two letters inside the text).
bool ErrorAfter(std::string_view log, size_t pos) {
  return pos + 2 < log.size() && log[pos + 1] == 'l' && log[pos + 2] == '.';
}

// A box warning that is stopped at right after pos. The length guards keep a few bytes after
// the word, so that a warning cut off at the end of the text is not taken.
bool BoxWarningAfter(std::string_view log, size_t pos, LogStops stops) {
  const size_t n = log.size();
  return (stops.overfull && pos + 10 < n && WordAt(log, pos + 1, "Overfull")) ||
         (stops.underfull && pos + 11 < n && WordAt(log, pos + 1, "Underfull"));
}

}  // namespace

LogHit ScanLogForward(std::string_view log, size_t from, LogStops stops) {
  const size_t end = log.size() < 2 ? 0 : log.size() - 2;
  for (size_t pos = from; pos < end; ++pos) {
    pos = log_bytes::FirstBelow(log, pos, end, 11);
    if (pos == log_bytes::kNone) break;
    if (ErrorAfter(log, pos)) return {LogMessage::Error, pos + 1};
    if (BoxWarningAfter(log, pos, stops)) return {LogMessage::BoxWarning, pos + 1};
  }
  return {};
}

LogHit ScanLogBackward(std::string_view log, size_t from, LogStops stops) {
  // pos walks down from `from` - 1 to 1: an error line starts at pos, a box warning line at
  // pos + 1.
  for (size_t pos = from < log.size() ? from : log.size(); pos >= 2;) {
    --pos;
    if (IsLineEnd(log[pos - 1]) && ErrorAfter(log, pos - 1)) return {LogMessage::Error, pos};
    if (IsLineEnd(log[pos]) && BoxWarningAfter(log, pos, stops))
      return {LogMessage::BoxWarning, pos + 1};
  }
  return {};
}

size_t LineStartAt(std::string_view log, size_t pos) {
  if (pos > log.size()) pos = log.size();
  const size_t lf = pos == 0 ? std::string_view::npos : log.rfind('\n', pos - 1);
  return lf == std::string_view::npos ? 0 : lf + 1;
}

size_t LineAboveStart(std::string_view log, size_t pos) {
  const size_t start = LineStartAt(log, pos);
  return start == 0 ? 0 : LineStartAt(log, start - 1);
}
