// Small keyboard aids of the LaTeX editor window beyond the framework's editor: typed umlauts
// become the quote forms of German LaTeX ("a "o "u "A "O "U "s), Tab aligns with the next word
// of the line above, Del at a line end joins the next line tidily, vertical moves keep the
// cursor column, and Ctrl+Home and Ctrl+End go to the top and bottom line of the window. Each
// works on the window's editor as the keys it stands for would.
#pragma once

#include <cstdint>

#include "tv/platform/event.h"

class TTeXEditWindow;

// The letter that follows the double quote for a typed ä ö ü Ä Ö Ü ß; 0 for any other character.
char UmlautQuoteLetter(char32_t ch);

// With UmlautsAsQuotes: for an umlaut key, types the double quote and turns the event into the
// key of the plain letter (scan code kept), which the editor then inserts.
void ConvertUmlautKey(TTeXEditWindow& window, TEvent& event);

// Tab below a longer line: spaces up to the start of the next word of the line above (typed, so
// they overwrite in overwrite mode). False, with nothing changed, on the first line, below a
// line that ends left of the cursor, or when the line above has no word right of the cursor.
bool AlignmentTab(TTeXEditWindow& window);

// Del at the end of a line (only blanks, or nothing, up to it, and a next line): the blanks go,
// the next line is joined, and its indentation shrinks to its last blank; one undo step. False,
// with nothing changed, anywhere else (and with a selection): the framework's Del applies.
bool TidyJoin(TTeXEditWindow& window);

// The cursor to the first or the last visible line of the window, in the same column as a line
// move keeps it; the view does not scroll.
void GoToWindowTop(TTeXEditWindow& window);
void GoToWindowBottom(TTeXEditWindow& window);

// Column memory (KeepColumn): a vertical key notes the cursor column unless one is noted, any
// other key forgets it; after the vertical move the cursor goes back to that column as far as
// its line reaches (extending the selection when Shift is held, as the move itself did).
void NoteWantedColumn(TTeXEditWindow& window, uint16_t keyCode);
void RestoreWantedColumn(TTeXEditWindow& window, uint16_t keyCode);
