// The text rows of the framework's file information pane.
#pragma once

#include <string>
#include <string_view>

#include "tv/filedlg/file_collection.h"

// text filled with blanks up to width characters (UTF-8 sequences count as one); longer text
// stays whole.
std::string PadText(std::string_view text, size_t width);

// Whether rec is the all-zero record that an information pane holds before any list entry was
// focused (an empty listing).
bool IsEmptySearchRec(const TSearchRec& rec);

// Row 1 of the framework's pane: " name  size  dd.mm.yyyy  hh:mm", the size field reading
// "Verzeichnis" for a directory. Empty for the all-zero record; the date and time are left out
// when the stamp's month is not 1..12 (a damaged stamp).
std::string FileInfoLine(const TSearchRec& rec);
