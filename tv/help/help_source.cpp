/*
 * Translates help source text into the bytes of a help file in two passes. ReadLines splits the
 * source into topics and enters their names and contexts in two maps; only then does Run build
 * each topic's paragraphs, so a reference may name a topic defined further down. Errors from both
 * passes gather in one list without stopping the work, so one run reports as many as it can. A
 * single error leaves the result without bytes.
 */
#include "tv/help/help_source.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

#include "tv/help/help_file.h"

namespace {

constexpr size_t kTabWidth = 8;

struct SourceLine {
  // Counted from 1 in the source, skipped comment lines included, so that messages name the line
  // an editor shows.
  int Number = 0;
  std::string Text;
};

// A topic as found in the source, before its text is translated.
struct SourceTopic {
  int HeaderLine = 0;
  // Also set for a duplicate name or context.
  bool Bad = false;  // the header was malformed; the topic is not written
  std::vector<uint16_t> Contexts;
  std::string Title;
  // Kept apart from Title, which already holds the first name before a '.title' line is seen.
  bool HasTitle = false;
  std::vector<SourceLine> Body;
};

struct Error {
  int Line = 0;
  std::string Message;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The result is a view into the same characters and must not outlive them.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsBlankLine(std::string_view s) {
  return Trim(s).empty();
}

// The excluded characters are those that headers and references split at; a name holding one could
// not be read back whole.
bool ValidName(std::string_view name) {
  return !name.empty() && name.find_first_of(" \t=,:{}") == std::string_view::npos;
}

// Tabs become blanks up to the next multiple of kTabWidth (counting bytes of the line).
std::string ExpandTabs(std::string_view line) {
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      // Appends 1 to 8 blanks: after "ab" a tab gives 8 - 2 = 6, and at a multiple of 8 it gives a
      // full 8.
      out.append(kTabWidth - out.size() % kTabWidth, ' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The directive must end the line or be followed by a blank, so ".titles" is ordinary text and not
// a title.
bool StartsWithDirective(std::string_view line, std::string_view directive) {
  return line.substr(0, directive.size()) == directive &&
         (line.size() == directive.size() || IsBlank(line[directive.size()]));
}

// Serves a single Run: the maps and lists are filled and never cleared.
class Compiler {
 public:
  explicit Compiler(std::string_view fileName) : fileName_(fileName) {}

  THelpCompileResult Run(std::string_view source);

 private:
  void ReadLines(std::string_view source);
  void ParseHeader(std::string_view rest, int line);
  THelpTopic BuildTopic(const SourceTopic& source);
  // Appends a source line's text to a paragraph, turning its cross-references into entries of
  // the topic; base is the topic's text length before the paragraph.
  void AppendText(std::string& paragraph, std::string_view text, int line, size_t base,
                  THelpTopic& topic);
  void Report(int line, std::string message) { errors_.push_back(Error{line, std::move(message)}); }

  std::string fileName_;
  std::vector<SourceTopic> topics_;
  // std::less<> lets find take a string_view without building a std::string first.
  std::map<std::string, std::pair<uint16_t, int>, std::less<>> names_;  // context, line
  std::map<uint16_t, int> contexts_;                                    // line of definition
  std::vector<Error> errors_;
};

void Compiler::ReadLines(std::string_view source) {
  // Drops a UTF-8 byte order mark, which would otherwise hide a '.' or ';' at the start of the
  // first line.
  if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
  int number = 0;
  size_t pos = 0;
  while (pos < source.size()) {
    size_t end = source.find('\n', pos);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // After a last line without a line feed this is one past the size, which ends the loop.
    pos = end + 1;
    ++number;

    // Skipped before it reaches a topic's body, so a comment between two lines of a paragraph does
    // not split it.
    if (!line.empty() && line.front() == ';') continue;
    if (line.substr(0, 6) == ".topic") {
      // A topic is begun even for a malformed header such as ".topics", so the lines below it are
      // not added to the topic before.
      topics_.push_back(SourceTopic{});
      topics_.back().HeaderLine = number;
      if (!StartsWithDirective(line, ".topic")) {
        Report(number, "malformed topic header: expected '.topic Name = number'");
        topics_.back().Bad = true;
      } else {
        ParseHeader(line.substr(6), number);
      }
      continue;
    }
    if (topics_.empty()) {
      if (!IsBlankLine(line)) Report(number, "text before the first topic header");
      continue;
    }
    SourceTopic& topic = topics_.back();
    if (StartsWithDirective(line, ".title")) {
      // Blank lines do not count as body here, so they may stand between the header and the title.
      const bool bodySeen = std::any_of(topic.Body.begin(), topic.Body.end(),
                                        [](const SourceLine& l) { return !IsBlankLine(l.Text); });
      if (topic.HasTitle || bodySeen) {
        Report(number, "'.title' must directly follow the topic header");
      } else {
        topic.Title = std::string(Trim(line.substr(6)));
        topic.HasTitle = true;
      }
      continue;
    }
    topic.Body.push_back(SourceLine{number, std::string(line)});
  }
}

// Reads the comma-separated items one by one into the topic just pushed, which must exist. A
// faulty item marks the topic bad, but the others are still registered, so references to them
// raise no further errors.
void Compiler::ParseHeader(std::string_view rest, int line) {
  SourceTopic& topic = topics_.back();
  if (Trim(rest).empty()) {
    Report(line, "malformed topic header: expected '.topic Name = number'");
    topic.Bad = true;
    return;
  }
  while (true) {
    const size_t comma = rest.find(',');
    // Without a comma this takes the whole rest. After a trailing comma, as in "A = 1,", the last
    // item is empty and is reported for its missing '='.
    const std::string_view item = rest.substr(0, comma);
    const size_t equals = item.find('=');
    const std::string_view name = Trim(item.substr(0, equals));
    const std::string_view number =
        equals == std::string_view::npos ? std::string_view() : Trim(item.substr(equals + 1));
    unsigned value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (equals == std::string_view::npos) {
      Report(line, "malformed topic header: expected 'Name = number' in '" +
                       std::string(Trim(item)) + "'");
      topic.Bad = true;
    } else if (!ValidName(name)) {
      Report(line, "malformed topic header: invalid topic name '" + std::string(name) + "'");
      // The checks run from syntax to range to duplicates, so each item gives at most one error.
      topic.Bad = true;
    } else if (number.empty() || ec != std::errc() || end != number.data() + number.size()) {
      // Comparing end with the end of the text rejects "12x", where from_chars stops after 12
      // without an error.
      Report(line, "malformed topic header: '" + std::string(number) + "' is not a context number");
      topic.Bad = true;
    } else if (value == 0 || value > 65535) {
      Report(line, "malformed topic header: context number " + std::string(number) +
                       " is not between 1 and 65535");
      topic.Bad = true;
    } else {
      const auto context = static_cast<uint16_t>(value);
      auto knownName = names_.find(name);
      auto knownContext = contexts_.find(context);
      if (knownName != names_.end()) {
        Report(line, "duplicate topic name '" + std::string(name) + "' (first defined at line " +
                         std::to_string(knownName->second.second) + ")");
        topic.Bad = true;
      } else if (knownContext != contexts_.end()) {
        Report(line, "duplicate context number " + std::to_string(context) +
                         " (first defined at line " + std::to_string(knownContext->second) + ")");
        topic.Bad = true;
      } else {
        names_.emplace(std::string(name), std::make_pair(context, line));
        contexts_.emplace(context, line);
        topic.Contexts.push_back(context);
        // The first name serves as the title until a '.title' line replaces it; later names leave
        // it alone.
        if (topic.Title.empty()) topic.Title = std::string(name);
      }
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
}

void Compiler::AppendText(std::string& paragraph, std::string_view text, int line, size_t base,
                          THelpTopic& topic) {
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '{') {
      paragraph.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '{') {
      paragraph.push_back('{');
      i += 2;
      continue;
    }
    const size_t close = text.find('}', i + 1);
    if (close == std::string_view::npos) {
      Report(line,
             "unterminated cross-reference (a '{' without '}' on its line; write '{{' "
             "for a literal brace)");
      paragraph.append(text.substr(i));
      return;
    }
    const std::string_view inner = text.substr(i + 1, close - i - 1);
    // Moved past the '}' before the checks, so that each 'continue' below resumes after the
    // reference.
    i = close + 1;
    if (inner.find('{') != std::string_view::npos) {
      Report(line, "'{' inside a cross-reference");
      continue;
    }
    // The last colon separates text and name, since names hold none: "{Note: see:Intro}" shows
    // "Note: see" and leads to Intro.
    const size_t colon = inner.rfind(':');
    const std::string_view shown = colon == std::string_view::npos ? inner : inner.substr(0, colon);
    const std::string_view name =
        Trim(colon == std::string_view::npos ? inner : inner.substr(colon + 1));
    if (Trim(shown).empty() || name.empty()) {
      Report(line, "empty cross-reference '{" + std::string(inner) + "}'");
      continue;
    }
    auto target = names_.find(name);
    if (target == names_.end()) {
      Report(line, "cross-reference to unknown topic '" + std::string(name) + "'");
      paragraph.append(shown);
      continue;
    }
    if (shown.size() > 65535) {
      Report(line, "cross-reference text too long");
      continue;
    }
    // Must come before the text is appended, while the paragraph's size is still where the
    // reference begins: with base 20 and "See " already there, the offset is 24.
    topic.AddCrossRef(static_cast<uint32_t>(base + paragraph.size()),
                      static_cast<uint16_t>(shown.size()), target->second.first);
    paragraph.append(shown);
  }
}

// Gathers lines of one kind into a paragraph and hands it to the topic when a blank line, a change
// of kind or the end of the body closes it.
THelpTopic Compiler::BuildTopic(const SourceTopic& source) {
  THelpTopic topic(source.Title);
  enum class Kind { None, Kept, Wrapped };
  Kind kind = Kind::None;
  std::string paragraph;
  int pendingBlank = 0;
  auto flush = [&] {
    if (kind != Kind::None) topic.AddParagraph(paragraph, kind == Kind::Wrapped);
    paragraph.clear();
    kind = Kind::None;
  };
  bool anyParagraph = false;
  for (const SourceLine& line : source.Body) {
    if (IsBlankLine(line.Text)) {
      flush();
      // Blank lines are only counted here and become empty paragraphs once another paragraph
      // begins. Those before the first paragraph are not counted, and those after the last are
      // never added.
      if (anyParagraph) ++pendingBlank;
      continue;
    }
    const Kind lineKind = IsBlank(line.Text.front()) ? Kind::Kept : Kind::Wrapped;
    if (lineKind != kind) {
      flush();
      for (; pendingBlank > 0; --pendingBlank) topic.AddParagraph("", false);
      kind = lineKind;
      anyParagraph = true;
    } else if (kind == Kind::Kept) {
      paragraph.push_back('\n');
    } else {
      paragraph.push_back(' ');
    }
    // The open paragraph is not yet in the topic, so this stays the same for all its lines; the
    // separator pushed above is already part of the paragraph's size.
    const size_t base = topic.TextLength();
    if (kind == Kind::Kept) {
      // Expanded before references are replaced, so tab stops follow the columns of the source
      // line, braces and target names included.
      std::string expanded = ExpandTabs(line.Text);
      while (!expanded.empty() && expanded.back() == ' ') expanded.pop_back();
      AppendText(paragraph, expanded, line.Number, base, topic);
    } else {
      std::string text(Trim(line.Text));
      // Wrapped text is broken only at ' ', so a tab left in would not be a place to break.
      std::replace(text.begin(), text.end(), '\t', ' ');
      AppendText(paragraph, text, line.Number, base, topic);
    }
  }
  flush();
  return topic;
}

THelpCompileResult Compiler::Run(std::string_view source) {
  ReadLines(source);
  // Only when nothing else was reported; text without any header already has its own error.
  if (topics_.empty() && errors_.empty()) Report(1, "no topics");

  THelpFileWriter writer;
  int written = 0;
  for (const SourceTopic& source : topics_) {
    // A topic with a malformed header is still read for the errors in its text.
    const size_t errorsBefore = errors_.size();
    THelpTopic topic = BuildTopic(source);
    if (source.Bad || errors_.size() != errorsBefore) continue;
    // The contexts are no ground for refusal here: ParseHeader let through only nonzero, distinct
    // ones, and a topic without any is bad.
    if (!writer.AddTopic(source.Contexts, topic)) {
      Report(source.HeaderLine, "topic too large for the help file");
      continue;
    }
    ++written;
  }

  THelpCompileResult result;
  // Errors of the second pass were added after all those of the first. Sorting by line restores
  // the order of the source, and a stable sort keeps several errors of one line in the order
  // found.
  std::stable_sort(errors_.begin(), errors_.end(),
                   [](const Error& a, const Error& b) { return a.Line < b.Line; });
  for (const Error& e : errors_) {
    result.Errors.push_back(fileName_ + ":" + std::to_string(e.Line) + ": " + e.Message);
  }
  if (result.Ok()) {
    result.Bytes = writer.Bytes();
    result.TopicCount = written;
  }
  return result;
}

}  // namespace

THelpCompileResult CompileHelpSource(std::string_view source, std::string_view fileName) {
  return Compiler(fileName).Run(source);
}
