#include "editor/line_wrap.h"

#include <string_view>
#include <vector>

#include "editor/tex_edit_window.h"

namespace {

bool IsBreakChar(char c) {
  switch (c) {
    case '\t':
    case '\n':
    case '\r':
    case ' ':
    case '$':
    case '(':
    case ')':
    case '+':
    case '=':
    case '\\':
      return true;
    default:
      return false;
  }
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsLineBreak(char c) {
  return c == '\n' || c == '\r';
}

bool EndsWith(const TextBuffer& text, size_t pos, std::string_view word) {
  if (pos < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (text.At(pos - word.size() + i) != word[i]) return false;
  }
  return true;
}

// No line may start right after these: the break would separate a command or an index from
// what it belongs to.
bool IsRejectedBreak(const TextBuffer& text, size_t pos) {
  const char before = text.At(pos - 1);
  return before == '$' || before == '\\' || before == '^' || before == '_' ||
         EndsWith(text, pos, "\\left") || EndsWith(text, pos, "\\right");
}

}  // namespace

std::optional<TLineWrap> FindLineWrap(const TextBuffer& text, size_t cursor, int margin,
                                      const TNewLineRule& rule) {
  const size_t length = text.Length();
  if (cursor == 0 || cursor > length) return std::nullopt;
  const size_t lineStart = text.LineStartAt(cursor);
  // The display column of every offset of the line up to the cursor, in one pass.
  thread_local std::vector<int> columns;
  columns.assign(cursor - lineStart + 1, 0);
  int column = 0;
  for (size_t p = lineStart; p < cursor;) {
    const size_t next = text.NextChar(p);
    column = text.At(p) == '\t'
                 ? (column / static_cast<int>(kTabWidth) + 1) * static_cast<int>(kTabWidth)
                 : column + 1;
    for (size_t q = p + 1; q <= next && q <= cursor; ++q) columns[q - lineStart] = column;
    p = next;
  }
  if (columns[cursor - lineStart] <= margin) return std::nullopt;
  size_t indentEnd = lineStart;
  while (indentEnd < cursor && IsBlank(text.At(indentEnd))) ++indentEnd;

  // Walk the break points leftwards from the cursor; the first one left of the margin that may
  // take a break wins. Failing that, the leftmost usable one passed on the way.
  std::optional<size_t> breakAt, fallback;
  size_t at = cursor;
  while (!breakAt) {
    size_t p = at - 1;
    while (p > 0 && !IsBreakChar(text.At(p))) --p;
    // No break point, or only at the line's first character or in its indentation.
    if (p == 0 || IsLineBreak(text.At(p)) || IsLineBreak(text.At(p - 1)) || p < indentEnd) break;
    while (p > 0 && text.At(p - 1) == ' ') --p;
    at = p;
    const bool usable = IsBlank(text.At(at)) || !IsRejectedBreak(text, at);
    if (usable) fallback = at;
    if (columns[at - lineStart] >= margin) continue;
    if (usable) breakAt = at;
  }
  if (!breakAt) breakAt = fallback;
  if (!breakAt) return std::nullopt;

  TLineWrap wrap;
  wrap.Pos = *breakAt;
  while (wrap.Pos + wrap.Removed < length && IsBlank(text.At(wrap.Pos + wrap.Removed))) {
    ++wrap.Removed;
  }
  wrap.Inserted = NewLineBytes(text, wrap.Pos, rule);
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
