// The automatic line wrap: once the cursor has gone past the right margin, its line is broken
// once, before the last break character or run of spaces left of the margin, and the new line
// gets its indentation from the LaTeX new line (editor/new_line.h). Columns are display columns
// (a tab as the editor expands it, a UTF-8 character one column).
//
// Break characters: tab, LF, CR, space, "$", "(", ")", "+", "=", backslash. A break at blanks
// removes them; a break at another break character keeps it at the start of the new line. No
// break goes right after "$", a backslash, \left, \right, "^" or "_", and none into the
// indentation or before the line's first word (that would only leave an empty line); when only
// such positions are left, the line stays as it is. So every wrap leaves at least one character
// on the line it breaks.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "editor/new_line.h"
#include "tv/editors/text_buffer.h"

class TTeXEditWindow;

// One wrap: Removed bytes at Pos are replaced by Inserted (the line end and the new line's
// indentation); the cursor then stands at Cursor, behind the text it stood behind before.
struct TLineWrap {
  size_t Pos = 0;
  size_t Removed = 0;
  std::string Inserted;
  size_t Cursor = 0;
};

// The wrap of the line holding cursor when the cursor's column is beyond margin; none when the
// column is not, or when the line has no break point left of the margin it may use.
std::optional<TLineWrap> FindLineWrap(const TextBuffer& text, size_t cursor, int margin,
                                      const TNewLineRule& rule);

// Carries the wrap out on text; returns the cursor after it.
size_t ApplyLineWrap(TextBuffer& text, const TLineWrap& wrap);

// WrapLine: wraps the window's cursor line once, if it is to be wrapped; one undo step.
void WrapLine(TTeXEditWindow& window);
