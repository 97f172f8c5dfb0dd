// The German information line of the program's file dialog (TNavFileInfoPane, row 1).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tv/filedlg/file_collection.h"

// Month names, index 0 for January.
inline constexpr std::array<std::string_view, 12> kNavMonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "July",   "August",  "September", "Oktober", "November", "Dezember"};

// The line for one list entry:
//   directory: " %-12s %-14s    %2d. %s %4d ─ %2d:%02d Uhr" (name, "Verzeichnis", day, month
//              name, year, hour, minute)
//   file:      " %-12s %9d Byte    %2d. %s %4d ─ %2d:%02d Uhr" (name, size in bytes, ...)
// Widths count characters, so a name with umlauts lines up like any other; a longer name or
// size pushes the rest to the right. The record a pane holds before any entry was focused (all
// zero) gives an empty line, so the row stays blank; an entry whose stamp has a month outside
// 1..12 (a damaged stamp) shows its name and size without the date part.
std::string NavFileInfoLine(const TSearchRec& rec);
