// Sorting the selected lines: alphabetically, without regard to the case of the letters A to Z
// and of ä ö ü, by the code page 437 order (so Ä, Ö and Ü come after Z, and ß after them). The
// sort works in memory: the selection is replaced by its sorted lines as one undo step, and the
// clipboard holds them afterwards.
#pragma once

#include <string>
#include <string_view>

#include "tv/editors/text_buffer.h"

class TTeXEditor;

// -1 when line a sorts before line b, else 1 (also when they are equal), for lines of a text in
// encoding. Both are compared in upper case (a to z and ä ö ü, at their code page 437 codes; a
// character outside that code page after all of them, by its code point), a proper prefix
// first.
int CompareLines(std::string_view a, std::string_view b, TextEncoding encoding);

// The lines of block in that order, lines that compare equal in the reverse of their order in
// block. An empty line sorts first. The line ends become lineEnd; the result ends with a line
// end exactly when block does. Lines are never cut.
std::string SortedLines(std::string_view block, TextEncoding encoding, std::string_view lineEnd);

// cmSortLines: replaces the selection by its sorted lines and copies them to the clipboard; the
// cursor ends behind them, without a selection. False, with nothing changed, without a selection.
bool SortLines(TTeXEditor& editor);
