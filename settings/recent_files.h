// The list of the five most recently used files (Settings.RecentFile, newest first). Every
// non-empty entry is padded with blanks to a common width, the longest entry but at least 33
// characters, so that the file menu's texts line up.
#pragma once

#include <string>
#include <string_view>

inline constexpr size_t kRecentFileCount = 5;
inline constexpr size_t kRecentFileMinWidth = 33;

// Moves title to the top of the list: an entry of the same name moves up, else the oldest one
// drops out; then pads the entries again. "Clipboard" and the untitled "OhneName" are never
// entered, and neither is a name longer than an entry holds (a cut path would name another
// file).
void EnterRecentFile(std::string_view title);

// The file name of entry index (0 = the most recent): the entry without its padding.
std::string RecentFileName(size_t index);
