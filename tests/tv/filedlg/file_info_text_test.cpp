/*
 * Pins file rows character by character, so a changed column width or date form fails here.
 */
#include "tv/filedlg/file_info_text.h"

#include <gtest/gtest.h>

#include "tv/filedlg/dos_time.h"

namespace {

TEST(FileInfoText, FileAndDirectoryLines) {
  const uint32_t stamp = PackDosTime({1994, 3, 5, 14, 7, 0});
  EXPECT_EQ(FileInfoLine({faArchive, stamp, 1234, "diss.tex"}),
            " diss.tex            1234  05.03.1994  14:07");
  // The word fills the right-aligned size column, so both rows are 25 columns wide before the
  // date.
  EXPECT_EQ(FileInfoLine({faDirectory, stamp, 0, "kapitel"}),
            " kapitel      Verzeichnis  05.03.1994  14:07");
}

TEST(FileInfoText, EmptyRecordGivesBlankRowAndDamagedStampNoDate) {
  EXPECT_EQ(FileInfoLine(TSearchRec{}), "");
  EXPECT_EQ(FileInfoLine({faArchive, PackDosTime({1994, 13, 5, 0, 0, 0}), 3, "a"}),
            " a                      3");
}

TEST(FileInfoText, PadTextCountsCharacters) {
  // "Über" is 4 characters in 5 bytes; padding by bytes would add one blank too few.
  EXPECT_EQ(PadText("Über", 6), "Über  ");
  EXPECT_EQ(PadText("langername", 4), "langername");
}

}  // namespace
