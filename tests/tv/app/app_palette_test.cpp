// The three application palettes against the values they must hold.
#include "tv/app/app_palette.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Hex bytes as written in the description of the palettes.
std::string Hex(const std::string& text) {
  // Extraction skips the blanks between numbers and stops at the end of the text. Each number
  // becomes one byte, so "17 1F" gives a string of two; a 00 is kept as well, because std::string
  // carries its own length.
  std::istringstream in(text);
  std::string out;
  unsigned v;
  while (in >> std::hex >> v) out += static_cast<char>(v);
  return out;
}

TEST(AppPalettes, ThreeOf135EntriesWithTheDialogAndHelpBlocks) {
  struct {
    int kind;
    const char* blue;
    const char* cyan;
    const char* help;
  } cases[] = {
      {apColor,
       "17 1F 1A 71 71 1E 17 1F 1E 20 2B 2F 78 2E 10 30 3F 3E 70 2F 7A 20 12 31 31 30 2F 3E 31 13 "
       "38 00",
       "37 3F 3A 13 13 3E 30 3F 3E 20 2B 2F 78 2E 30 70 7F 7E 1F 2F 1A 20 32 31 71 70 2F 7E 71 13 "
       "38 00",
       "37 3F 3A 13 13 30 3E 1E"},
      {apBlackWhite,
       "07 0F 0F 07 70 07 07 0F 0F 70 78 7F 08 7F 08 70 7F 7F 7F 0F 70 70 07 70 70 70 07 7F 70 07 "
       "78 00",
       "70 7F 7F 70 07 70 70 7F 7F 07 0F 0F 78 0F 78 07 0F 0F 0F 70 0F 07 70 70 70 07 70 0F 07 07 "
       "78 00",
       "07 0F 07 70 70 07 0F 70"},
      {apMonochrome,
       "70 70 70 07 07 70 70 70 0F 07 07 0F 70 0F 70 07 0F 0F 07 70 07 07 70 07 07 07 70 0F 07 07 "
       "70 00",
       "70 70 70 07 07 70 70 70 0F 07 07 0F 70 0F 70 07 0F 0F 07 70 07 07 70 07 07 07 70 0F 07 07 "
       "70 00",
       "07 0F 07 70 70 07 0F 70"},
  };
  for (auto c : cases) {
    const std::string& p = DefaultAppPalette(c.kind);
    // Fatal on a mismatch, because substr throws when its start lies beyond the end of a shorter
    // palette.
    ASSERT_EQ(p.size(), kAppPaletteSize);
    // Entries are numbered from 1 but stored from 0, so entry 64 sits at offset 63. The blocks
    // join without gaps: 63 + 32 = 95, 95 + 32 = 127, and 127 + 8 = 135 is the end.
    EXPECT_EQ(p.substr(63, 32), Hex(c.blue)) << "entries 64-95, kind " << c.kind;
    EXPECT_EQ(p.substr(95, 32), Hex(c.cyan)) << "entries 96-127, kind " << c.kind;
    EXPECT_EQ(p.substr(127, 8), Hex(c.help)) << "entries 128-135, kind " << c.kind;
  }
}

}  // namespace
