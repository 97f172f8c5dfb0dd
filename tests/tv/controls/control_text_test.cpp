// The controls' text helpers: hot keys, Alt codes, whole-character positions, format strings
// and the wrapping of static texts.
#include <gtest/gtest.h>

#include "tv/controls/control_text.h"
#include "tv/controls/format_str.h"
#include "tv/controls/param_text.h"
#include "tv/controls/static_text.h"
#include "tv/platform/key_codes.h"

namespace {

// Pins down the text helpers that controls share, calling each one directly without a running
// application. Positions are byte offsets into UTF-8 text while character counts are whole
// characters, so the two differ as soon as a non-ASCII character appears. The format and wrapping
// tests are tables whose loop streams the row's input into the failure message. The last test
// builds a view but reads its text without drawing it.
TEST(ControlText, HotKeysAndAltCodes) {
  EXPECT_EQ(HotKey("O~K~"), 'K');
  EXPECT_EQ(HotKey("~j~a"), 'J');
  EXPECT_EQ(HotKey("~1~/4 Sekunden"), '1');
  EXPECT_EQ(HotKey("Abbruch"), 0);
  // A tilde with nothing after it marks no hot key, so the result is 0, as for a text without
  // tildes.
  EXPECT_EQ(HotKey("Ende~"), 0);
  EXPECT_EQ(GetAltCode('K'), kbAltK);
  EXPECT_EQ(GetAltCode('k'), kbAltK);
  EXPECT_EQ(GetAltCode('3'), kbAlt3);
  EXPECT_EQ(GetAltCode('0'), kbAlt0);
  EXPECT_EQ(GetAltCode('-'), 0);
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = 0x2567;  // 'g'
  e.KeyDown.Char = U'g';
  // A plain letter counts only when the last argument is true. Case does not matter: Char is 'g',
  // the hot key 'G'.
  EXPECT_FALSE(IsHotKeyEvent(e, 'G', false));
  EXPECT_TRUE(IsHotKeyEvent(e, 'G', true));
  // Char is 0 here, so the match has to come from the Alt key code alone.
  e.KeyDown = {kbAltG, 0, kb::AltShift};
  EXPECT_TRUE(IsHotKeyEvent(e, 'G', false));
}

TEST(ControlText, WholeCharacterPositions) {
  const std::string text = "aüb";  // 'ü' takes two bytes
  EXPECT_EQ(NextCharPos(text, 0), 1u);
  EXPECT_EQ(NextCharPos(text, 1), 3u);
  EXPECT_EQ(PrevCharPos(text, 3), 1u);
  EXPECT_EQ(PrevCharPos(text, 1), 0u);
  // Offset 2 is the second byte of 'ü' and goes back to its start at 1. CutAtChar below drops the
  // half character for the same reason.
  EXPECT_EQ(CharBoundary(text, 2), 1u);
  EXPECT_EQ(CharsBetween(text, 0, 4), 3);
  EXPECT_EQ(AdvanceChars(text, 0, 2), 3u);
  // Asking for more characters than there are stops at the end, byte 4.
  EXPECT_EQ(AdvanceChars(text, 0, 9), 4u);
  EXPECT_EQ(CutAtChar(text, 2), "a");
  EXPECT_EQ(CutAtChar(text, 3), "aü");
  // A byte that is no UTF-8 sequence is a character of its own.
  EXPECT_EQ(CharsBetween("a\x81z", 0, 3), 3);
}

TEST(FormatStr, Conversions) {
  // Width includes the sign, which goes before the zeros: -42 in five places is -0042. A missing
  // parameter gives an empty text or 0, and an unknown conversion stays as written.
  struct {
    const char* format;
    std::vector<TFormatParam> params;
    const char* result;
  } cases[] = {
      {"Datei %s fehlt", {"a.tex"}, "Datei a.tex fehlt"},
      {"%d bis %d", {-5, 999}, "-5 bis 999"},
      {"[%5d]", {42}, "[   42]"},
      {"[%-5d]", {42}, "[42   ]"},
      {"[%05d]", {-42}, "[-0042]"},
      {"[%-6s]", {"ab"}, "[ab    ]"},
      {"%x/%X", {255, 255}, "ff/FF"},
      {"%c%c", {'O', 0xFC}, "Oü"},
      {"100%%", {}, "100%"},
      {"%s und %d", {}, " und 0"},
      {"%q bleibt", {}, "%q bleibt"},
      {"Ende %", {}, "Ende %"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatStr(c.format, c.params), c.result) << c.format;
}

TEST(StaticText, WrapsCentresAndBreaks) {
  // A leading \x03 centres up to the next \r, also across wrapped lines: "mehr" in width 10 gets
  // indent (10 - 4) / 2 = 3. A word longer than the width is cut into pieces.
  struct {
    const char* text;
    int width;
    std::vector<std::pair<int, std::string>> lines;  // indent and text
  } cases[] = {
      {"eins zwei drei", 9, {{0, "eins zwei"}, {0, "drei"}}},
      {"eins zwei drei", 8, {{0, "eins"}, {0, "zwei"}, {0, "drei"}}},
      {"Zeile\rzweite", 20, {{0, "Zeile"}, {0, "zweite"}}},
      {"a\r\nb\nc", 5, {{0, "a"}, {0, "b"}, {0, "c"}}},
      {"\x03Mitte\rlinks", 11, {{3, "Mitte"}, {0, "links"}}},
      {"\x03zwei Worte mehr\rx", 10, {{0, "zwei Worte"}, {3, "mehr"}, {0, "x"}}},
      {"Langeswortohneende", 6, {{0, "Langes"}, {0, "wortoh"}, {0, "neende"}}},
      {"  eingerückt", 20, {{0, "  eingerückt"}}},
      {"\r\rdrei", 10, {{0, ""}, {0, ""}, {0, "drei"}}},
  };
  for (const auto& c : cases) {
    auto lines = WrapStaticText(c.text, c.width, 10);
    std::vector<std::pair<int, std::string>> got;
    for (const auto& l : lines) got.emplace_back(l.Indent, l.Text);
    EXPECT_EQ(got, c.lines) << c.text;
  }
  // Width 1 would need four rows; the limit of 2 drops the rest.
  EXPECT_EQ(WrapStaticText("a b c d", 1, 2).size(), 2u) << "at most maxRows rows";
}

TEST(ParamText, FormatsItsRecord) {
  TParamText text(TRect(0, 0, 30, 1), "%d Dateien in %s", 2);
  EXPECT_EQ(text.DataSize(), 2 * sizeof(TFormatParam));
  std::string dir = "/tmp";
  TFormatParam params[2] = {7, dir};
  text.SetData(params);
  dir = "geändert";  // formatted at SetData: later changes do not show
  EXPECT_EQ(text.GetText(), "7 Dateien in /tmp");
}

}  // namespace
