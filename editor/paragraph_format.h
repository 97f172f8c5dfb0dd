// Paragraph formatting: a paragraph (a run of lines that are not entirely blank) is joined into
// one line and broken again at the right margin by the line wrap (editor/line_wrap.h), so every
// new line takes its indentation from the LaTeX new line. With CheckWhileTyping, comment lines
// (a "%" not preceded by a backslash) are left as they are and nothing is joined across them,
// and every \item that follows other text starts a line of its own. The blank line that ends a
// paragraph is taken in and given back as a fresh line break.
#pragma once

#include <cstddef>

#include "editor/new_line.h"
#include "tv/editors/text_buffer.h"

class TTeXEditor;
class TTeXEditWindow;

struct TFormatRule {
  int RightMargin = 78;
  bool CheckWhileTyping = true;  // comment lines and \item are recognised
  TNewLineRule NewLine;
};

// Reflows the paragraph holding the line of cursor in text and returns the cursor after it: on
// the line that follows the paragraph (on a blank line only the cursor moves down).
size_t FormatParagraph(TextBuffer& text, size_t cursor, const TFormatRule& rule);

// cmFormatParagraphs on the editor: the paragraph at the cursor, or, with a selection, every
// paragraph from the selection's first line to its end. One undo step, which restores the text,
// cursor and selection; the cursor ends on the line after the last paragraph.
void FormatParagraphs(TTeXEditor& editor, const TFormatRule& rule);

// The command in the window: the wait line on the bottom row while the work runs, drawing locked.
void FormatParagraphsCommand(TTeXEditWindow& window);
