#include "editor/paragraph_format.h"

#include <string>

#include "editor/line_wrap.h"
#include "editor/tex_edit_window.h"
#include "editor/wait_line.h"

namespace {

constexpr std::string_view kWaitText = "Formatiere Absätze....  Bitte warten!";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The line [start, end) as one run of bytes (the work text is the formatter's own, so its gap
// may move).
std::string_view LineBytes(TextBuffer& text, size_t start, size_t end) {
  return text.Contiguous(start, end);
}

// The line holds only blanks.
bool IsWhiteLine(std::string_view line) {
  return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The line holds a "%" that is not preceded by a backslash (the line break before its first
// character is no backslash).
bool IsCommentLine(std::string_view line) {
  for (size_t p = line.find('%'); p != std::string_view::npos; p = line.find('%', p + 1)) {
    if (p == 0 || line[p - 1] != '\\') return true;
  }
  return false;
}

bool IsWhiteLine(TextBuffer& text, size_t start, size_t end) {
  return IsWhiteLine(LineBytes(text, start, end));
}

bool IsCommentLine(TextBuffer& text, size_t start, size_t end) {
  return IsCommentLine(LineBytes(text, start, end));
}

bool IsItemAt(const TextBuffer& text, size_t p) {
  constexpr std::string_view kItem = "\\item";
  for (size_t i = 0; i < kItem.size(); ++i) {
    if (text.At(p + i) != kItem[i]) return false;
  }
  return true;
}

// The position count lines below (above) p in the same display column, as Up and Down go; p
// itself when there is no such line.
size_t LineMove(const TextBuffer& text, size_t p, int count) {
  const size_t line = text.LineOf(p);
  if ((count < 0 && line == 0) || (count > 0 && line + 1 >= text.LineCount())) return p;
  return text.PosOfColumn(text.LineStart(count < 0 ? line - 1 : line + 1), text.ColumnOf(p));
}

// Down and End; false on the last line.
bool DownToLineEnd(const TextBuffer& text, size_t& cursor) {
  if (text.LineOf(cursor) + 1 >= text.LineCount()) return false;
  cursor = text.LineEndAt(text.NextLineStart(cursor));
  return true;
}

// Wraps the cursor's line as long as it wraps (the cursor goes with the text); true when it
// wrapped, so that the cursor is on another line.
bool WrapWhole(TextBuffer& text, size_t& cursor, const TFormatRule& rule) {
  bool wrapped = false;
  while (auto wrap = FindLineWrap(text, cursor, rule.RightMargin, rule.NewLine)) {
    cursor = ApplyLineWrap(text, *wrap);
    wrapped = true;
  }
  return wrapped;
}

// Enter at the cursor.
void BreakLine(TextBuffer& text, size_t& cursor, const TFormatRule& rule) {
  const std::string bytes = NewLineBytes(text, cursor, rule.NewLine);
  text.Insert(cursor, bytes);
  cursor += bytes.size();
}

// The line [start, end) of text holds only blanks.
bool IsWhiteRange(const TextBuffer& text, size_t start, size_t end) {
  for (size_t p = start; p < end; ++p) {
    if (!IsWhite(text.At(p))) return false;
  }
  return true;
}

// The start of the paragraph holding the line of p (p's line start when that line is white).
size_t ParagraphStart(const TextBuffer& text, size_t p) {
  size_t first = text.LineStartAt(p);
  if (IsWhiteRange(text, first, text.LineEndAt(first))) return first;
  while (first > 0) {
    const size_t above = text.PrevLineStart(first);
    if (IsWhiteRange(text, above, text.LineEndAt(above))) break;
    first = above;
  }
  return first;
}

}  // namespace

size_t FormatParagraph(TextBuffer& text, size_t cursor, const TFormatRule& rule) {
  size_t c = text.LineEndAt(cursor);
  if (IsWhiteLine(text, text.LineStartAt(c), c)) return LineMove(text, c, 1);

  const size_t first = ParagraphStart(text, c);
  size_t firstText = first;
  while (IsWhite(text.At(firstText))) ++firstText;
  c = text.LineEndAt(first);
  bool ended = false;  // the blank line after the paragraph (or the text's end) was taken in

  while (true) {
    const size_t lineStart = text.LineStartAt(c);
    // Comment lines stay as they are; a blank line ends the paragraph.
    if (rule.CheckWhileTyping && IsCommentLine(text, lineStart, c)) {
      if (!DownToLineEnd(text, c)) break;  // a comment on the last line ends the work
      continue;
    }
    if (IsWhiteLine(text, lineStart, c)) break;
    // Trailing blanks go.
    while (c > lineStart && IsBlank(text.At(c - 1))) {
      text.Erase(c - 1, 1);
      --c;
    }
    // Nothing is joined across a comment line.
    if (rule.CheckWhileTyping) {
      const size_t next = text.NextLineStart(c);
      if (next < text.Length() && IsCommentLine(text, next, text.LineEndAt(next))) {
        DownToLineEnd(text, c);
        continue;
      }
    }
    // The next line joins this one after one space, without its leading blanks; an empty one
    // (or the end of the text) is the blank line that ends the paragraph.
    if (!ended) {
      text.Insert(c, " ");
      ++c;
      text.Erase(c, text.NextChar(c) - c);
      while (c < text.Length() && IsBlank(text.At(c))) text.Erase(c, 1);
      const size_t end = text.LineEndAt(c);
      ended = end == c;
      c = end;
    }
    // Every \item after other text on the line starts a line of its own; an \item that starts
    // a line after the paragraph's first gives one blank of its indentation back.
    bool itemBreak = false;
    if (rule.CheckWhileTyping) {
      bool seenText = false;
      for (size_t j = lineStart; j + 4 < c; ++j) {
        if (IsItemAt(text, j)) {
          if (!seenText) {
            seenText = true;
            if (j > firstText && IsBlank(text.At(j - 1))) {
              firstText = j;
              text.Erase(j - 1, 1);
              --c;
            }
          } else {
            size_t at = j;
            BreakLine(text, at, rule);
            c = j;  // the end of the line before the \item
            itemBreak = true;
            break;
          }
        }
        if (!seenText && !IsWhite(text.At(j))) seenText = true;
      }
    }
    if (ended && !itemBreak) {
      WrapWhole(text, c, rule);
      BreakLine(text, c, rule);  // gives back the line break of the blank line taken in
      break;
    }
    if (!WrapWhole(text, c, rule) && itemBreak) DownToLineEnd(text, c);
  }
  return LineMove(text, c, 1);
}

void FormatParagraphs(TTeXEditor& editor, const TFormatRule& rule) {
  const bool selection = editor.HasSelection();
  const size_t selectionEnd = editor.SelEnd;
  const size_t from = selection ? editor.LineStart(editor.SelStart) : editor.CurPtr;
  // The work is done on a copy of the text from the first paragraph on, then put back as one
  // change: only what changed is replaced.
  const size_t base = ParagraphStart(editor.Buffer, from);
  const std::string original = editor.GetText(base, editor.BufLen());
  TextBuffer work;
  work.Load(original);
  work.SetEncoding(editor.Buffer.Encoding());
  work.SetLineEnd(editor.Buffer.LineEnd());

  size_t c = from - base;
  if (selection) {
    // The selection's end moves with what the formatting adds or removes.
    const long long end = static_cast<long long>(selectionEnd - base);
    const long long length = static_cast<long long>(original.size());
    auto within = [&] {
      const long long now = static_cast<long long>(work.Length());
      return static_cast<long long>(c) < end + (now - length) && c + 1 < work.Length();
    };
    while (within()) {
      const size_t before = c;
      c = FormatParagraph(work, c, rule);
      if (c <= before) break;  // the end of the text: nothing further to go to
    }
  } else {
    c = FormatParagraph(work, c, rule);
  }

  const std::string result = work.Text();
  size_t prefix = 0;
  while (prefix < original.size() && prefix < result.size() && original[prefix] == result[prefix])
    ++prefix;
  size_t suffix = 0;
  while (suffix < original.size() - prefix && suffix < result.size() - prefix &&
         original[original.size() - 1 - suffix] == result[result.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::string_view changed =
      std::string_view(result).substr(prefix, result.size() - prefix - suffix);
  if (changed.empty() && original.size() == result.size()) {
    // Nothing to reflow: only the cursor moves, and a selection goes as it does otherwise.
    editor.HideSelect();
    editor.MoveCursor(base + c, false);
    return;
  }
  editor.ReplaceAsStep(base + prefix, original.size() - prefix - suffix, changed, base + c);
}

void FormatParagraphsCommand(TTeXEditWindow& window) {
  TTeXEditor* editor = window.TeXEditor();
  if (!editor) return;
  TFormatRule rule;
  rule.RightMargin = window.Options.RightMargin;
  rule.CheckWhileTyping = window.Options.CheckWhileTyping;
  rule.NewLine = editor->NewLineRule();
  const TWaitLineScope wait(kWaitText);
  window.LockViews();
  FormatParagraphs(*editor, rule);
  window.UnlockViews();
}
