#include "lognav/log_source_file.h"

#include "lognav/log_bytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

constexpr size_t kNone = std::string_view::npos;
// A name is never joined from more pieces than this (blanks and wraps), nor grows beyond
// kMaxNameLength, so that a long line of words after a "(" costs little.
constexpr int kMaxNamePieces = 64;
constexpr size_t kMaxNameLength = 4096;

bool WordAt(std::string_view log, size_t pos, std::string_view word) {
  return log_bytes::WordAt(log, pos, word);
}

// An empty line starts at pos.
bool EmptyLineAt(std::string_view log, size_t pos) {
  return pos < log.size() && (log[pos] == '\n' || WordAt(log, pos, "\r\n"));
}

// The walk back from a message to the "(" of the file it belongs to.
class SourceWalk {
 public:
  explicit SourceWalk(std::string_view log) : log_(log) {}

  LogSource Run(size_t line, LogMessage kind, const FileExists& exists);

 private:
  // The last line feed before pos, kNone when there is none. The walk asks for the same line
  // starts again and again as it passes line after line, so the last answers are kept.
  size_t LineFeedBefore(size_t pos);
  // The line ending at the line feed lf, or the line before it, is the "l." line of an error.
  bool EndsErrorContext(size_t lf);
  // Back from pos to the line feed before the "! " line of an error (and the runaway text
  // above it); pos itself when pos + 2 reaches the end, 0 when no such line comes first.
  size_t BackToErrorStart(size_t pos);
  // At the line feed lf before an error's "! " line: the line feed before the "Runaway ..."
  // line and the line of the document's text that TeX shows above the error, when they are
  // there; lf itself otherwise.
  size_t BackOverRunaway(size_t lf);
  // At the line feed pos before an empty line or a box display line: the line feed before the
  // "Overfull" or "Underfull" line whose display ends here, pos itself when there is none in
  // the lines up to the empty line before them.
  size_t BackOverBoxDisplay(size_t pos);

  std::string_view log_;
  // Answers of LineFeedBefore: for every position p with feed < p <= upTo, the last line feed
  // before p is feed. The walk asks again and again within the same few lines.
  struct KnownLine {
    size_t feed = kNone;
    size_t upTo = 0;
  };
  std::array<KnownLine, 2> known_{};
  size_t knownNext_ = 0;
  // BackOverBoxDisplay found no warning line between these two positions.
  size_t plainFrom_ = 0;
  size_t plainTo_ = 0;
};

size_t SourceWalk::LineFeedBefore(size_t pos) {
  for (const KnownLine& line : known_)
    if (pos <= line.upTo && (line.feed == kNone || pos > line.feed)) return line.feed;
  const size_t feed = log_bytes::LastByte(log_, 0, pos, '\n');
  known_[knownNext_] = {feed, pos};
  knownNext_ = (knownNext_ + 1) % known_.size();
  return feed;
}

bool SourceWalk::EndsErrorContext(size_t lf) {
  size_t feed = lf;
  for (int lines = 0; lines < 2; ++lines) {
    feed = LineFeedBefore(feed);
    if (feed == kNone) return false;
    if (WordAt(log_, feed + 1, "l.")) return true;
  }
  return false;
}

size_t SourceWalk::BackToErrorStart(size_t pos) {
  while (pos + 2 < log_.size()) {
    if (log_[pos] == '\n' && WordAt(log_, pos + 1, "! ")) return BackOverRunaway(pos);
    const size_t feed = LineFeedBefore(pos);
    if (feed == kNone) return 0;
    pos = feed;
  }
  return pos;
}

size_t SourceWalk::BackOverRunaway(size_t lf) {
  const size_t text = LineFeedBefore(lf);
  if (text == kNone) return lf;
  const size_t runaway = LineFeedBefore(text);
  if (runaway == kNone) return WordAt(log_, 0, "Runaway ") ? 0 : lf;
  return WordAt(log_, runaway + 1, "Runaway ") ? runaway : lf;
}

size_t SourceWalk::BackOverBoxDisplay(size_t pos) {
  // The lines down to where a search found nothing before hold no warning either.
  if (pos > plainFrom_ && pos < plainTo_) return pos;
  size_t feed = LineFeedBefore(pos);
  for (; feed != kNone; feed = LineFeedBefore(feed)) {
    if (WordAt(log_, feed + 1, "Overfull") || WordAt(log_, feed + 1, "Underful")) return feed;
    if (EmptyLineAt(log_, feed + 1)) break;
  }
  plainFrom_ = feed == kNone ? 0 : feed;
  plainTo_ = pos;
  return pos;
}

LogSource SourceWalk::Run(size_t line, LogMessage kind, const FileExists& exists) {
  const size_t n = log_.size();
  size_t pos = line < n ? line : n;
  // An error's own context lines come after its "!" line: the walk starts above them.
  if (kind == LogMessage::Error) pos = BackToErrorStart(pos);
  int64_t depth = 1;
  while (pos > 0) {
    --pos;
    if (pos + 1 < n && log_[pos + 1] == '\n' && EndsErrorContext(pos + 1)) {
      pos = BackToErrorStart(pos);
      continue;
    }
    const char c = log_[pos];
    if (c == '(') {
      if (--depth > 0) continue;
      std::string name = ReadLogFileName(log_, pos, exists);
      if (!name.empty()) return {LogSourceKind::File, std::move(name)};
      depth = 1;  // a "(" of a message, not of a file: the file is further out
    } else if (c == ')') {
      ++depth;
    } else if (c == '\n') {
      if (EmptyLineAt(log_, pos + 1) || WordAt(log_, pos + 1, ".e")) {
        pos = BackOverBoxDisplay(pos);
      } else if (WordAt(log_, pos + 1, "l.")) {
        pos = BackToErrorStart(pos);
      }
    } else {
      // Nothing happens before the next parenthesis or line feed.
      const size_t feed = LineFeedBefore(pos);
      const size_t parenthesis =
          log_bytes::LastParenthesis(log_, feed == kNone ? 0 : feed + 1, pos);
      const size_t next = parenthesis != kNone ? parenthesis : feed;
      pos = next == kNone ? 0 : next + 1;
    }
  }
  return {LogSourceKind::MainFile, {}};
}

// A byte of code 32 or less, or ")".
bool EndsName(char c) {
  return static_cast<unsigned char>(c) <= 32 || c == ')';
}

std::string WithoutDotSlash(std::string name) {
  while (name.starts_with("./")) name.erase(0, 2);
  return name;
}

// The line that holds pos is exactly as long as the lines TeX wraps at (a CR before the line
// feed not counted).
bool IsWrappedLine(std::string_view log, size_t end) {
  if (end < kLogWrapWidth) return false;
  const size_t start = end - kLogWrapWidth;
  if (start > 0 && log[start - 1] != '\n') return false;
  return log.substr(start, kLogWrapWidth).find('\n') == std::string_view::npos;
}

}  // namespace

bool FileExistsOnDisk(const std::string& name) {
  std::error_code error;
  return !name.empty() && std::filesystem::is_regular_file(name, error);
}

std::string ReadLogFileName(std::string_view log, size_t open, const FileExists& exists) {
  const size_t n = log.size();
  std::string written;
  size_t pos = open + 1;
  for (int piece = 0; piece < kMaxNamePieces && written.size() < kMaxNameLength; ++piece) {
    const size_t limit = std::min(n, pos + (kMaxNameLength - written.size()));
    size_t end = pos;
    while (end < limit && !EndsName(log[end])) ++end;
    if (end == limit && limit < n) break;  // longer than any file name
    written.append(log.substr(pos, end - pos));
    std::string name = WithoutDotSlash(written);
    if (!name.empty() && exists(name)) return name;
    if (end >= n) break;
    if (log[end] == ' ') {
      written += ' ';
      pos = end + 1;
      continue;
    }
    const size_t feed = WordAt(log, end, "\r\n") ? end + 1 : end;
    if (log[feed] != '\n' || !IsWrappedLine(log, end)) break;
    pos = feed + 1;
  }
  return {};
}

LogSource FindLogSource(std::string_view log, size_t line, LogMessage kind,
                        const FileExists& exists) {
  return SourceWalk(log).Run(line, kind, exists);
}
