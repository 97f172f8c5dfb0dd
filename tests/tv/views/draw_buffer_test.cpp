// The draw buffer: characters by the display rule, attributes kept where none is given, the
// hot-key colour between "~" marks, and nothing written outside the row.
#include "tv/views/draw_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u32string Chars(const TDrawBuffer& b) {
  std::u32string s;
  for (int i = 0; i < b.Width(); ++i) s += b[i].Ch;
  return s;
}

std::string Attrs(const TDrawBuffer& b) {
  std::string s;
  for (int i = 0; i < b.Width(); ++i) s += static_cast<char>(b[i].Attr);
  return s;
}

TEST(DrawBuffer, WritesCharactersByTheDisplayRuleAndKeepsAttributesWhenGivenNone) {
  TDrawBuffer b(6);
  b.MoveChar(0, U'.', 0x1E, 6);
  // UTF-8 ä, a stray byte 0x81 (ü in code page 437), a control byte 0x10 (the triangle).
  EXPECT_EQ(b.MoveStr(1, "\xC3\xA4\x81\x10", 0), 3);
  EXPECT_EQ(Chars(b), U".äü►..");
  EXPECT_EQ(Attrs(b), std::string(6, '\x1E'));
  // Cut at the row's end; a negative indent skips the cells before the row.
  b.MoveStr(4, "abc", 0x70);
  EXPECT_EQ(Chars(b), U".äü►ab");
  EXPECT_EQ(Attrs(b), "\x1E\x1E\x1E\x1E\x70\x70");
  b.MoveStr(-2, "xyz", 0);
  EXPECT_EQ(Chars(b), U"zäü►ab");
  b.MoveChar(-3, U'-', 0, 5);
  b.MoveChar(5, U'+', 0x4F, 10);
  EXPECT_EQ(Chars(b), U"--ü►a+");
  EXPECT_EQ(b[5].Attr, 0x4F);
  b.PutChar(6, U'!');
  b.PutAttribute(-1, 0x01);
  EXPECT_EQ(Chars(b), U"--ü►a+");
}

TEST(DrawBuffer, TildesSwitchToTheHotKeyColour) {
  TDrawBuffer b(10);
  EXPECT_EQ(b.MoveCStr(1, "Ö~f~fnen", 0x7470), 6);
  EXPECT_EQ(Chars(b), U" Öffnen   ");
  EXPECT_EQ(Attrs(b).substr(1, 6), "\x70\x74\x70\x70\x70\x70");
  EXPECT_EQ(CStrLen("Ö~f~fnen"), 6);
  EXPECT_EQ(CStrLen("~Alt+X~ Ende"), 10);
  EXPECT_EQ(CStrLen(""), 0);
}

}  // namespace
