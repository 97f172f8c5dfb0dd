/*
 * Checks the text NavFileInfoLine builds from a search record alone, without a dialog: column
 * widths and padding, the word shown for directories, the month names, and the records that yield
 * no date or no text.
 */
#include "ui/nav_file_info_line.h"

#include <gtest/gtest.h>

#include "tv/filedlg/dos_time.h"

namespace {

TEST(NavFileInfoLine, FileOf1234BytesOn5March1994) {
  const TSearchRec rec{faArchive, PackDosTime({1994, 3, 5, 14, 7, 0}), 1234, "diss.tex"};
  // Blank, name in 12, blank, size in 9, " Byte", four blanks, day in 2, ". ", month ...
  EXPECT_EQ(NavFileInfoLine(rec), " diss.tex          1234 Byte     5. März 1994 ─ 14:07 Uhr");
}

TEST(NavFileInfoLine, DirectoryAndEveryMonthName) {
  const TSearchRec dir{faDirectory, PackDosTime({2024, 12, 24, 9, 5, 0}), 0, "kapitel"};
  // The hour is padded with a blank and the minute with a zero, so 9:05 keeps the width of 14:07.
  EXPECT_EQ(NavFileInfoLine(dir), " kapitel      Verzeichnis       24. Dezember 2024 ─  9:05 Uhr");
  const char* months[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                          "July",   "August",  "September", "Oktober", "November", "Dezember"};
  for (int m = 1; m <= 12; ++m) {
    const TSearchRec rec{faArchive, PackDosTime({2000, m, 1, 0, 0, 0}), 1, "a"};
    // The blank before the 1 is the day's padding to two cells.
    EXPECT_NE(NavFileInfoLine(rec).find(std::string(" 1. ") + months[m - 1] + " 2000"),
              std::string::npos)
        << m;
  }
}

TEST(NavFileInfoLine, NothingFocusedIsBlankAndBadMonthShowsNoDate) {
  EXPECT_EQ(NavFileInfoLine(TSearchRec{}), "");
  // Month 0 has no name, so the time is dropped along with the date.
  const TSearchRec bad{faArchive, PackDosTime({1994, 0, 5, 14, 7, 0}), 7, "x.tex"};
  EXPECT_EQ(NavFileInfoLine(bad), " x.tex                7 Byte");
  // A name wider than its column pushes the rest right instead of being cut.
  const TSearchRec wide{faArchive, PackDosTime({1994, 7, 5, 14, 7, 0}), 1, "sehr-langer-name.tex"};
  // Searching backwards from position 0 tests the prefix only; the 20-character name overruns its
  // 12 cells, yet the size keeps its 9.
  EXPECT_EQ(NavFileInfoLine(wide).rfind(" sehr-langer-name.tex         1 Byte", 0), 0u);
}

}  // namespace
