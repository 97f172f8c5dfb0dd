/*
 * Formats one file list entry as a German text line: name, then kind or size, then date and time.
 */
#include "ui/nav_file_info_line.h"

#include <cinttypes>
#include <cstdio>

#include "tv/filedlg/dos_time.h"
#include "tv/filedlg/file_info_text.h"

std::string NavFileInfoLine(const TSearchRec& rec) {
  if (IsEmptySearchRec(rec)) return {};
  std::string line = " " + PadText(rec.Name, 12) + " ";
  if (rec.IsDirectory()) {
    line += PadText("Verzeichnis", 14);
  } else {
    char size[32];
    // Nine digits and " Byte" make 14 characters, the width "Verzeichnis" is padded to, so the
    // dates line up.
    std::snprintf(size, sizeof size, "%9" PRIu64 " Byte", rec.Size);
    line += size;
  }
  const TDosDateTime t = UnpackDosTime(rec.Time);
  // Checked before the month indexes the name table.
  if (t.Month < 1 || t.Month > 12) return line;
  char day[16], rest[48];
  std::snprintf(day, sizeof day, "    %2d. ", t.Day);
  std::snprintf(rest, sizeof rest, " %4d ─ %2d:%02d Uhr", t.Year, t.Hour, t.Minute);
  return line + day + std::string(kNavMonthNames[t.Month - 1]) + rest;
}
