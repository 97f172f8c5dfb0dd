#include "editor/line_wrap.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "editor/tex_edit_window.h"
#include "tv/platform/text_rule.h"

namespace {

constexpr std::array<bool, 256> kBreakChars = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : std::string_view("\t\n\r $()+=\\")) table[c] = true;
  return table;
}();

bool IsBreakChar(char c) {
  return kBreakChars[static_cast<unsigned char>(c)];
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsLineBreak(char c) {
  return c == '\n' || c == '\r';
}

bool EndsWith(std::string_view line, size_t pos, std::string_view word) {
  return pos >= word.size() && line.substr(pos - word.size(), word.size()) == word;
}

// No line may start right after these: the break would separate a command or an index from
// what it belongs to.
bool IsRejectedBreak(std::string_view line, size_t pos) {
  const char before = line[pos - 1];
  return before == '$' || before == '\\' || before == '^' || before == '_' ||
         EndsWith(line, pos, "\\left") || EndsWith(line, pos, "\\right");
}

// The bytes [from, to) of text into out, without a new allocation once out is large enough.
void CopyRange(const TextBuffer& text, size_t from, size_t to, std::string& out) {
  out.clear();
  const std::string_view front = text.FrontPart();
  const std::string_view back = text.BackPart();
  if (from < front.size()) out.append(front.substr(from, std::min(to, front.size()) - from));
  if (to > front.size()) {
    const size_t start = std::max(from, front.size());
    out.append(back.substr(start - front.size(), to - start));
  }
}

}  // namespace

std::optional<TLineWrap> FindLineWrap(const TextBuffer& text, size_t cursor, int margin,
                                      const TNewLineRule& rule) {
  if (cursor == 0 || cursor > text.Length()) return std::nullopt;
  // Within the margin nothing breaks (the text keeps the columns of long lines).
  if (text.ColumnOf(cursor) <= static_cast<size_t>(std::max(0, margin))) return std::nullopt;
  const size_t lineStart = text.LineStartAt(cursor);
  // The line up to the cursor: as it is stored when it lies on one side of the gap (typing
  // keeps the gap at the cursor), else copied.
  thread_local std::string copy;
  const std::string_view front = text.FrontPart();
  std::string_view line;
  if (cursor <= front.size()) {
    line = front.substr(lineStart, cursor - lineStart);
  } else if (lineStart >= front.size()) {
    line = text.BackPart().substr(lineStart - front.size(), cursor - lineStart);
  } else {
    CopyRange(text, lineStart, cursor, copy);
    line = copy;
  }
  const size_t n = line.size();
  // Whether a break point (an ASCII byte, so a character of its own) is at or right of the
  // margin. A character takes at most four bytes and at least one column: far enough into the
  // line, that is clear without counting.
  auto atOrPastMargin = [&](size_t at) {
    return static_cast<long long>(at) >= 4LL * margin ||
           static_cast<long long>(text.ColumnOf(lineStart + at)) >= margin;
  };
  size_t indentEnd = 0;
  while (indentEnd < n && IsBlank(line[indentEnd])) ++indentEnd;

  // Walk the break points leftwards from the cursor; the first one left of the margin that may
  // take a break wins. Failing that, the leftmost usable one passed on the way. (Offsets are
  // those of the line: the line's first character never takes a break.)
  std::optional<size_t> breakAt, fallback;
  size_t at = n;
  while (!breakAt) {
    size_t p = at - 1;
    while (p > 0 && !IsBreakChar(line[p])) --p;
    // No break point, or only at the line's first character.
    if (p == 0 || IsLineBreak(line[p]) || IsLineBreak(line[p - 1])) break;
    while (p > 0 && line[p - 1] == ' ') --p;
    // Nor in the indentation or right before the first word: that would only leave an empty
    // line (and, with the indentation given back, break the same line again and again).
    if (p <= indentEnd) break;
    at = p;
    const bool usable = IsBlank(line[at]) || !IsRejectedBreak(line, at);
    if (usable) fallback = at;
    if (atOrPastMargin(at)) continue;
    if (usable) breakAt = at;
  }
  if (!breakAt) breakAt = fallback;
  if (!breakAt) return std::nullopt;

  TLineWrap wrap;
  wrap.Pos = lineStart + *breakAt;
  while (wrap.Pos + wrap.Removed < text.Length() && IsBlank(text.At(wrap.Pos + wrap.Removed))) {
    ++wrap.Removed;
  }
  wrap.Inserted = NewLineBytes(line.substr(0, *breakAt), text.LineEndBytes(), rule);
  // Behind the text the cursor stood behind; blanks removed from under it take it to the start
  // of the new line's text.
  const size_t behind = cursor - wrap.Pos;
  wrap.Cursor =
      wrap.Pos + wrap.Inserted.size() + (behind > wrap.Removed ? behind - wrap.Removed : 0);
  return wrap;
}

size_t ApplyLineWrap(TextBuffer& text, const TLineWrap& wrap) {
  text.Replace(wrap.Pos, wrap.Removed, wrap.Inserted);
  return wrap.Cursor;
}

void WrapLine(TTeXEditWindow& window) {
  TTeXEditor* editor = window.TeXEditor();
  if (!editor) return;
  const std::optional<TLineWrap> wrap = FindLineWrap(
      editor->Buffer, editor->CurPtr, window.Options.RightMargin, editor->NewLineRule());
  if (!wrap) return;
  window.LockViews();
  editor->ReplaceAsStep(wrap->Pos, wrap->Removed, wrap->Inserted, wrap->Cursor);
  window.UnlockViews();
}
