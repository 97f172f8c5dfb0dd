/*
 * Checks mask matching on bare names, driven by a table of name, mask and verdict, and the test
 * that tells a mask from a plain path. A mask must cover the whole name, and letters compare
 * without case, umlauts included.
 */
#include "tv/filedlg/file_mask.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
  const char* name;
  const char* mask;
  bool matches;
};

// "*.*" also takes names without a dot, but "*." does not match "Makefile".
TEST(FileMask, MatchesDosStyleIgnoringCase) {
  const MaskCase cases[] = {
      {"diss.tex", "*.*", true},
      {"Makefile", "*.*", true},
      {".hidden", "*.*", true},
      {"diss.tex", "*.TeX", true},
      {"DISS.TEX", "*.tex", true},
      {"diss.text", "*.tex", false},
      {"diss.tex.bak", "*.tex", false},
      {"a.tex", "?.tex", true},
      {"ab.tex", "?.tex", false},
      {"Makefile", "*.", false},
      {"Makefile", "Make*.*", true},
      {"ärger.txt", "Ä*", true},
      {"Über.sty", "über.STY", true},
      {"diss.tex", "", false},
      {"a.b.c", "*.c", true},
      {"abc", "a*b*c", true},
      {"abxc", "a*b?c", true},
      {"abc", "a*b?c", false},
      {"x", "*", true},
      {"", "*", true},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(FileMatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

TEST(FileMask, QuestionMarkTakesOneWholeUtf8Character) {
  EXPECT_TRUE(FileMatchesMask("ü.tex", "?.tex"));
  EXPECT_FALSE(FileMatchesMask("ü.tex", "??.tex"));
}

TEST(FileMask, WildcardDetection) {
  EXPECT_TRUE(IsWildcard("*.tex"));
  EXPECT_TRUE(IsWildcard("dir/a?.sty"));
  EXPECT_FALSE(IsWildcard("/home/user/diss.tex"));
}

}  // namespace
