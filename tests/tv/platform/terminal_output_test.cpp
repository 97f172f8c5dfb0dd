// The screen bytes for hand-written terminal capabilities: exact sequences for attributes,
// moves, the cursor, the corner cell, and the glyph rules.
#include "tv/platform/terminal_output.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// xterm-256color's capabilities.
TTerminalCaps Xterm256() {
  TTerminalCaps c;
  c.cursorAddress = "\x1b[%i%p1%d;%p2%dH";
  c.clearScreen = "\x1b[H\x1b[2J";
  c.exitAttributes = "\x1b(B\x1b[m";
  c.origPair = "\x1b[39;49m";
  c.bold = "\x1b[1m";
  c.reverse = "\x1b[7m";
  c.setForeground = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  c.setBackground = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  c.cursorInvisible = "\x1b[?25l";
  c.cursorNormal = "\x1b[?12l\x1b[?25h";
  c.cursorVisible = "\x1b[?12;25h";
  c.autoMarginsOff = "\x1b[?7l";
  c.autoMarginsOn = "\x1b[?7h";
  c.colors = 256;
  c.autoMargins = true;
  c.newlineGlitch = true;
  return c;
}

constexpr char kStart[] = "\x1b(B\x1b[m\x1b[39;49m\x1b[H\x1b[2J";  // sgr0, op, clear

TScreenBuffer Row(const std::u32string& text, const std::vector<uint8_t>& attrs) {
  TScreenBuffer b(static_cast<int>(text.size()), 1);
  for (size_t i = 0; i < text.size(); ++i) b.At(static_cast<int>(i), 0) = {text[i], attrs[i]};
  return b;
}

class TerminalOutputTest : public testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_CTYPE, "C.UTF-8"); }
};

TEST_F(TerminalOutputTest, WritesChangedRunsWithAttributeChangesOnlyWhereTheyDiffer) {
  TTerminalOutput out(Xterm256(), true);
  out.Resize(6, 2);
  TScreenBuffer screen(6, 2);
  const TScreenBuffer top = Row(U"abcdü─", {0x1E, 0x1E, 0x1F, 0x4F, 0x4F, 0xCE});
  for (int x = 0; x < 6; ++x) screen.At(x, 0) = top.At(x, 0);
  EXPECT_EQ(out.Frame(screen),
            std::string(kStart) + "\x1b[?25l"                // the cursor starts hidden
                + "\x1b[1;1H\x1b(B\x1b[m\x1b[93m\x1b[44mab"  // yellow on blue
                + "\x1b[97mc"                                // only the foreground changes
                + "\x1b[41md\xC3\xBC"                        // only the background
                + "\x1b[93m\x1b[101m\xE2\x94\x80"            // both, bright background
                + "\x1b[2;1H\x1b[37m\x1b[40m      ");        // the blank row, light grey on black
  EXPECT_EQ(out.Frame(screen), "");

  // Two changed cells apart: a move for each; the attribute of the second is the last one.
  screen.At(1, 0).Ch = U'X';
  screen.At(3, 1) = {U'Y', 0x07};
  EXPECT_EQ(out.Frame(screen), "\x1b[1;2H\x1b[93m\x1b[44mX\x1b[2;4H\x1b[37m\x1b[40mY");

  // A run of changes is written in one piece, the attributes from the last one written.
  screen.At(2, 1) = {U'1', 0x07};
  screen.At(3, 1) = {U'2', 0x70};
  screen.At(4, 1) = {U'3', 0x70};
  EXPECT_EQ(out.Frame(screen), "\x1b[2;3H1\x1b[30m\x1b[47m23");
}

TEST_F(TerminalOutputTest, PlacesAndShapesTheCursor) {
  TTerminalCaps noBlock = Xterm256();
  noBlock.cursorVisible.clear();
  TTerminalOutput out(Xterm256(), true), plain(noBlock, true);
  for (TTerminalOutput* o : {&out, &plain}) {
    o->Resize(10, 5);
    o->Frame(TScreenBuffer(10, 5));
  }
  out.SetCursor({3, 4}, TCursorShape::Underline);
  EXPECT_EQ(out.Cursor(), "\x1b[5;4H\x1b[?12l\x1b[?25h");
  EXPECT_EQ(out.Cursor(), "");
  out.SetCursor({3, 4}, TCursorShape::Block);
  EXPECT_EQ(out.Cursor(), "\x1b[?12;25h");
  plain.SetCursor({0, 0}, TCursorShape::Block);
  EXPECT_EQ(plain.Cursor(), "\x1b[1;1H\x1b[?12l\x1b[?25h");  // no block: the normal cursor

  // Cells move the terminal's cursor: it is put back after them.
  TScreenBuffer screen(10, 5);
  screen.At(9, 0).Ch = U'x';
  EXPECT_EQ(out.Frame(screen), "\x1b[1;10Hx\x1b[5;4H");
  // Outside the screen it is hidden, and a hidden cursor is not moved.
  out.SetCursor({10, 0}, TCursorShape::Block);
  EXPECT_EQ(out.Cursor(), "\x1b[?25l");
  screen.At(9, 0).Ch = U'y';
  EXPECT_EQ(out.Frame(screen), "\x1b[1;10Hy");
  out.SetCursor({1, 1}, TCursorShape::Underline);
  EXPECT_EQ(out.Cursor(), "\x1b[2;2H\x1b[?12l\x1b[?25h");

  // Leaving gives the normal state back; the next frame starts from a cleared screen.
  EXPECT_EQ(out.Leave(), "\x1b(B\x1b[m\x1b[39;49m\x1b[?12l\x1b[?25h");
  const std::string again(out.Frame(screen));
  EXPECT_EQ(again.rfind(kStart, 0), 0u);
  EXPECT_NE(again.find("y"), std::string::npos);
  const std::string cursor = "\x1b[2;2H\x1b[?12l\x1b[?25h";
  EXPECT_EQ(again.substr(again.size() - cursor.size()), cursor);
}

TEST_F(TerminalOutputTest, ResizeKeepsWhatFitsAndRepaintsEverything) {
  TTerminalOutput out(Xterm256(), true);
  out.Resize(3, 2);
  TScreenBuffer screen(3, 2);
  screen.At(0, 0).Ch = U'a';
  screen.At(2, 1).Ch = U'z';
  out.Frame(screen);
  out.Resize(2, 3);
  EXPECT_EQ(out.Shown().At(0, 0).Ch, U'a');
  // The old frame is smaller in height: what it lacks is blank. All is written after a clear.
  const std::string all(out.Frame(screen));
  EXPECT_EQ(all, std::string(kStart) + "\x1b[?25l\x1b[1;1H\x1b(B\x1b[m\x1b[37m\x1b[40ma " +
                     "\x1b[2;1H  \x1b[3;1H  ");
  EXPECT_EQ(out.Repaint(), all);
}

TEST_F(TerminalOutputTest, MakesSequencesFromTheTerminalsCapabilities) {
  struct Case {
    const char* name;
    TTerminalCaps caps;
    uint8_t attr;
    std::string expected;  // how the one-cell frame "x" ends
  };
  TTerminalCaps eight = Xterm256();
  eight.colors = 8;
  eight.setForeground = "\x1b[3%p1%dm";
  eight.setBackground = "\x1b[4%p1%dm";
  TTerminalCaps noBoldWithColours = eight;
  noBoldWithColours.noColorVideo = 32;
  TTerminalCaps mono = Xterm256();
  mono.colors = 0;
  mono.setForeground.clear();
  mono.setBackground.clear();
  mono.origPair.clear();
  TTerminalCaps noReset = mono;
  noReset.exitAttributes.clear();
  TTerminalCaps old = eight;  // setf/setb count blue as 1 and red as 4
  old.setForeground.clear();
  old.setBackground.clear();
  old.setForegroundOld = "\x1b[3%p1%dm";
  old.setBackgroundOld = "\x1b[4%p1%dm";
  TTerminalCaps direct = Xterm256();
  direct.colors = 0x1000000;
  direct.setForeground =
      "\x1b[%?%p1%{8}%<%t3%p1%d%e38:2::%p1%{65536}%/%d:%p1%{256}%/%{255}%&%d:%p1%{255}%&%d%;m";
  TTerminalCaps padded = mono;
  padded.cursorAddress = "\x1b[%i%p1%d;%p2%dH$<5>";
  padded.exitAttributes = "\x1b[m\x0f$<2>";
  padded.reverse = "\x1b[7m$<2>";
  TTerminalCaps vt52 = noReset;
  vt52.cursorAddress = "\x1bY%p1%' '%+%c%p2%' '%+%c";

  const Case cases[] = {
      {"256 colours", Xterm256(), 0x9C, "\x1b[1;1H\x1b(B\x1b[m\x1b[91m\x1b[104mx"},
      {"8 colours, bright foreground bold", eight, 0x9C,
       "\x1b[1;1H\x1b(B\x1b[m\x1b[1m\x1b[31m\x1b[44mx"},
      {"8 colours, bold not with colours", noBoldWithColours, 0x9C,
       "\x1b[1;1H\x1b(B\x1b[m\x1b[31m\x1b[44mx"},
      {"no colours, lit background reversed", mono, 0x1F, "\x1b[1;1H\x1b(B\x1b[m\x1b[1m\x1b[7mx"},
      {"no colours, black background plain", mono, 0x87, "\x1b[1;1H\x1b(B\x1b[mx"},
      {"no way to reset attributes", noReset, 0x1F, "\x1b[1;1Hx"},
      {"setf and setb numbering", old, 0x14, "\x1b[1;1H\x1b(B\x1b[m\x1b[34m\x1b[41mx"},
      {"direct colour", direct, 0x09, "\x1b[1;1H\x1b(B\x1b[m\x1b[38:2::85:85:255m\x1b[40mx"},
      {"padding dropped", padded, 0x70, "\x1b[1;1H\x1b[m\x0f\x1b[7mx"},
      {"vt52 cursor address", vt52, 0x07, "\x1bY  x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTerminalOutput out(c.caps, true);
    out.Resize(1, 1);
    TScreenBuffer screen(1, 1);
    screen.At(0, 0) = {U'x', c.attr};
    // Reset, default colours, clear and hidden cursor (as far as the terminal has them), then
    // the cell.
    const std::string frame(out.Frame(screen));
    ASSERT_GE(frame.size(), c.expected.size());
    EXPECT_EQ(frame.substr(frame.size() - c.expected.size()), c.expected);
    EXPECT_EQ(frame.find("$<"), std::string::npos);
  }
}

TEST_F(TerminalOutputTest, TheBottomRightCellDoesNotScrollTheScreen) {
  TTerminalCaps withMargins = Xterm256();
  withMargins.newlineGlitch = false;
  TTerminalCaps noMarginSwitch = withMargins;
  noMarginSwitch.autoMarginsOff.clear();
  TScreenBuffer screen(2, 1);
  screen.At(0, 0).Ch = U'a';
  screen.At(1, 0).Ch = U'b';

  TTerminalOutput out(withMargins, true);
  out.Resize(2, 1);
  out.Frame(TScreenBuffer(2, 1));
  EXPECT_EQ(out.Frame(screen), "\x1b[1;1Ha\x1b[1;2H\x1b[?7lb\x1b[?7h");

  TTerminalOutput skip(noMarginSwitch, true);
  skip.Resize(2, 1);
  skip.Frame(TScreenBuffer(2, 1));
  EXPECT_EQ(skip.Frame(screen), "\x1b[1;1Ha");
  EXPECT_EQ(skip.Frame(screen), "");
}

TEST_F(TerminalOutputTest, ShowsOneCellPerCharacter) {
  const TTerminalOutput out(Xterm256(), true), ascii(Xterm256(), false);
  const struct {
    char32_t ch, shown, shownWithoutUtf8;
  } cases[] = {
      {U'A', U'A', U'A'},           {char32_t{0x10}, U'►', U'?'},
      {char32_t{0x7F}, U'⌂', U'?'}, {char32_t{0}, U' ', U' '},
      {U'ü', U'ü', U'?'},           {char32_t{0x85}, U'?', U'?'},
      {U'漢', U'\uFFFD', U'?'},     {char32_t{0x301}, U'\uFFFD', U'?'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.ch));
    EXPECT_EQ(out.Glyph(c.ch), c.shown);
    EXPECT_EQ(ascii.Glyph(c.ch), c.shownWithoutUtf8);
  }
  // And in the bytes: UTF-8, the cache does not mix up characters that meet in one slot.
  TTerminalOutput writer(Xterm256(), true);
  writer.Resize(4, 1);
  writer.Frame(TScreenBuffer(4, 1));
  TScreenBuffer screen(4, 1);
  const char32_t chars[] = {U'─', U'漢', char32_t{0x10}, U'─'};
  for (int x = 0; x < 4; ++x) screen.At(x, 0).Ch = chars[x];
  EXPECT_EQ(writer.Frame(screen), "\x1b[1;1H\xE2\x94\x80\xEF\xBF\xBD\xE2\x96\xBA\xE2\x94\x80");
}

}  // namespace
