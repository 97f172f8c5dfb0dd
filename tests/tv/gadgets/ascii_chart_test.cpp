/*
 * Drives an ASCII table window through the headless terminal and checks that the table, the report
 * line and the terminal cursor agree after keys, typed characters and mouse actions. The fixture
 * opens one chart per test and turns a byte code into its screen cell, so the tests can speak in
 * codes. The last tests cover two charts side by side and a chart that went through a stream.
 */
#include "tv/gadgets/ascii_chart.h"

#include <gtest/gtest.h>

#include "tests/tv/gadgets/gadget_app.h"
#include "tv/gadgets/ascii_report.h"
#include "tv/gadgets/ascii_table.h"
#include "tv/platform/key_codes.h"

namespace {

TEST(AsciiReportText, CharacterDecimalAndHex) {
  EXPECT_EQ(TAsciiReport::Text('A'), "Zeichen: A  Dezimal:  65  Hex: 41");
  EXPECT_EQ(TAsciiReport::Text(0x81), "Zeichen: ü  Dezimal: 129  Hex: 81");
  EXPECT_EQ(TAsciiReport::Text(1), "Zeichen: ☺  Dezimal:   1  Hex: 01");
  EXPECT_EQ(TAsciiReport::Text(255), "Zeichen: \u00a0  Dezimal: 255  Hex: FF");
}

// An ASCII table window at desktop (1, 1): the grid starts at screen (4, 3), the report line is
// screen row 20 from column 4 on.
class AsciiChartTest : public GadgetTest {
 protected:
  void SetUp() override {
    GadgetTest::SetUp();
    Start();
    chart_ = Open(new TAsciiChart({1, 1}));
  }
  // Sixteen codes fill a row and each takes two columns: 'z' is 122, so column 10 of row 7, which
  // is screen cell (24, 10).
  static TPoint At(uint8_t code) { return {4 + (code % 16) * 2, 3 + code / 16}; }
  // 33 cells are the full length of the report text, whose number fields have fixed widths.
  std::string Report() { return Cells(h_, 4, 20, 33); }
  // Compares the table's selection, the report's code, the drawn report and the cursor, so a
  // missed update between table and report shows up.
  void ExpectSelected(uint8_t code) {
    EXPECT_EQ(chart_->Table->Selected(), code);
    EXPECT_EQ(chart_->Report->Code(), code);
    EXPECT_EQ(Report(), TAsciiReport::Text(code));
    EXPECT_EQ(h_.Terminal().CursorPos(), At(code));
  }

  TAsciiChart* chart_ = nullptr;
};

TEST_F(AsciiChartTest, ShowsAllBytesAsTheirGlyphs) {
  EXPECT_NE(h_.Row(2).find(" ASCII-Tabelle "), std::string::npos) << h_.Row(2);
  EXPECT_EQ(Cells(h_, 4, 3 + 4, 32), "@ A B C D E F G H I J K L M N O ");
  EXPECT_EQ(Cells(h_, 4, 3, 8), "  ☺ ☻ ♥ ");
  EXPECT_EQ(Cells(h_, 4, 3 + 8, 4), "Ç ü ");
  EXPECT_EQ(Cells(h_, 4 + 28, 3 + 15, 4), "■ \u00a0 ");
  // Every cell holds the glyph of its byte.
  for (int code = 0; code < 256; ++code) {
    TPoint p = At(static_cast<uint8_t>(code));
    ASSERT_EQ(h_.Terminal().Char(p.x, p.y), Cp437ToUnicode(static_cast<uint8_t>(code))) << code;
  }
  ExpectSelected(0);
  // The selected byte in the other colour.
  EXPECT_NE(h_.Attr(At(0).x, At(0).y), h_.Attr(At(1).x, At(1).y));
}

TEST_F(AsciiChartTest, KeysMoveTheCursorAndTheReportFollows) {
  struct Step {
    // Each step starts from the code the one before left. Left and right run on across rows (15 to
    // 16), up and down stop at the edges, Home and End stay in the row, and PgUp and PgDn keep the
    // column: 255 goes to 15.
    uint16_t key;
    uint8_t code;
  } steps[] = {{kbLeft, 0},  {kbUp, 0},     {kbRight, 1}, {kbDown, 17},   {kbEnd, 31},
               {kbHome, 16}, {kbPgDn, 240}, {kbEnd, 255}, {kbRight, 255}, {kbDown, 255},
               {kbPgUp, 15}, {kbRight, 16}, {kbLeft, 15}};
  for (const Step& s : steps) {
    h_.Keys({s.key});
    ExpectSelected(s.code);
  }
  h_.Type("A");
  ExpectSelected('A');
  h_.Type("ü");  // a character selects its code page 437 byte
  ExpectSelected(0x81);
}

TEST_F(AsciiChartTest, MouseSelectsAndFollowsWhileHeld) {
  h_.Click(At('z').x, At('z').y);
  ExpectSelected('z');
  h_.Click(At('z').x + 1, At('z').y);  // the blank beside a character belongs to it
  ExpectSelected('z');
  using A = THeadlessTerminal::TMouseAction;
  h_.Mouse(A::Press, At('A').x, At('A').y);
  h_.Mouse(A::Move, At('R').x, At('R').y);
  // The grid covers screen columns 4 to 35; 'R' is at column 8, so 40 further is column 48.
  h_.Mouse(A::Move, At('R').x + 40, At('R').y);  // outside: the last one stays
  h_.Mouse(A::Release, At('R').x + 40, At('R').y);
  ExpectSelected('R');
}

TEST_F(AsciiChartTest, SeveralChartsKeepTheirOwnSelection) {
  auto* second = Open(new TAsciiChart({40, 2}));
  // The chart opened last has the focus, so the key reaches it alone and moves it one row, from 0
  // to 16.
  h_.Keys({kbDown});
  EXPECT_EQ(second->Table->Selected(), 16);
  EXPECT_EQ(chart_->Table->Selected(), 0);
  EXPECT_EQ(chart_->Report->Code(), 0);
}

TEST_F(AsciiChartTest, StreamCopyComesBackEqual) {
  h_.Type("ß");
  ExpectSelected(0xE1);
  std::string before = h_.Text();
  TAsciiChart* copy = ReplaceByCopy(chart_);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->Table, nullptr);
  ASSERT_NE(copy->Report, nullptr);
  // ReplaceByCopy destroys the old window, and ExpectSelected reads chart_, so the pointer must
  // change before the next check.
  chart_ = copy;
  EXPECT_EQ(copy->Title, "ASCII-Tabelle");
  EXPECT_EQ(h_.Text(), before);
  ExpectSelected(0xE1);
  h_.Keys({kbRight});
  ExpectSelected(0xE2);
}

}  // namespace
