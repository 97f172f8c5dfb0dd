/*
 * Formats one search record as fixed columns of text, with PadText aligning the name by display
 * width and UnpackDosTime supplying the date.
 */
#include "tv/filedlg/file_info_text.h"

#include <cinttypes>
#include <cstdio>

#include "tv/filedlg/dos_time.h"
#include "tv/platform/text_rule.h"

std::string PadText(std::string_view text, size_t width) {
  std::string out(text);
  const size_t length = DisplayLength(text);
  // The test keeps the unsigned subtraction from wrapping; "größe" has 7 bytes but 5 characters,
  // so width 12 adds 7 blanks.
  if (length < width) out.append(width - length, ' ');
  return out;
}

bool IsEmptySearchRec(const TSearchRec& rec) {
  return rec.Name.empty() && rec.Attr == 0 && rec.Time == 0 && rec.Size == 0;
}

std::string FileInfoLine(const TSearchRec& rec) {
  if (IsEmptySearchRec(rec)) return {};
  char size[32];
  if (rec.IsDirectory())
    std::snprintf(size, sizeof size, "%11s", "Verzeichnis");
  else
    std::snprintf(size, sizeof size, "%11" PRIu64, rec.Size);
  std::string line = " " + PadText(rec.Name, 12) + " " + size;
  const TDosDateTime t = UnpackDosTime(rec.Time);
  // A stamp of 0 has month 0, so it shows no date.
  if (t.Month >= 1 && t.Month <= 12) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "  %02d.%02d.%04d  %02d:%02d", t.Day, t.Month, t.Year,
                  t.Hour, t.Minute);
    line += stamp;
  }
  return line;
}
