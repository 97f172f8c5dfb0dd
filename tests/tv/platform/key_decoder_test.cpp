/*
 * Feeds byte strings to TKeyDecoder and compares the TRawInput reports that come out. The table
 * tests go through Decode, which gives each string a fresh decoder, one push and one timeout, and
 * then pops all reports. The timing and mouse tests keep one decoder over several steps, because
 * they check what it remembers between pushes: a waiting ESC, an unfinished sequence or character,
 * the buttons held down. Time is passed in by the caller in milliseconds, so no test has to sleep.
 * The last test sends random bytes through the same calls.
 */
#include "tv/platform/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tv/platform/event.h"
#include "tv/platform/key_codes.h"

namespace {

std::vector<TRawInput> Decode(std::string_view bytes, uint8_t held = 0) {
  TKeyDecoder d;
  // Comes before the push, so that the bytes are decoded with these modifiers in place.
  d.SetHeldModifiers(held);
  d.Push(bytes, 0);
  // The push was at time 0, so the delay is over now and an unfinished start is given up. Without
  // this a lone ESC or an open "ESC [" would yield no report.
  d.Timeout(TKeyDecoder::EscDelayMs);
  std::vector<TRawInput> out;
  TRawInput in;
  while (d.Pop(in)) out.push_back(in);
  return out;
}

struct KeyCase {
  std::string bytes;
  uint16_t code;
  uint8_t shift;  // modifier bits the report must carry (others may not be set)
};

void CheckKeys(const std::vector<KeyCase>& cases, uint8_t held = 0) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    const auto out = Decode(c.bytes, held);
    // Exactly one report: a sequence that is not understood must not fall apart into single
    // characters.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, TRawInput::Kind::Key);
    EXPECT_EQ(out[0].KeyCode, c.code) << std::hex << out[0].KeyCode;
    // Other bits are masked out, so a case with shift 0 demands just that Shift, Ctrl and Alt are
    // absent.
    EXPECT_EQ(out[0].Shift & (kb::Shift | kb::CtrlShift | kb::AltShift), c.shift);
  }
}

// Shift is expected as the left Shift bit, since the byte sequences do not tell the two Shift keys
// apart.
constexpr uint8_t S = kb::LeftShift, C = kb::CtrlShift, A = kb::AltShift;

TEST(KeyDecoder, XtermFunctionKeysWithModifiers) {
  // F1..F4 as SS3 P..S (CSI 1;m P..S with modifiers), F5..F12 as CSI n ~ (CSI n;m ~).
  const int tilde[12] = {0, 0, 0, 0, 15, 17, 18, 19, 20, 21, 23, 24};
  // The rows are in the order of param and mods below: alone, Shift, Ctrl, Alt.
  const uint16_t base[4][12] = {
      {kbF1, kbF2, kbF3, kbF4, kbF5, kbF6, kbF7, kbF8, kbF9, kbF10, kbF11, kbF12},
      {kbShiftF1, kbShiftF2, kbShiftF3, kbShiftF4, kbShiftF5, kbShiftF6, kbShiftF7, kbShiftF8,
       kbShiftF9, kbShiftF10, kbShiftF11, kbShiftF12},
      {kbCtrlF1, kbCtrlF2, kbCtrlF3, kbCtrlF4, kbCtrlF5, kbCtrlF6, kbCtrlF7, kbCtrlF8, kbCtrlF9,
       kbCtrlF10, kbCtrlF11, kbCtrlF12},
      {kbAltF1, kbAltF2, kbAltF3, kbAltF4, kbAltF5, kbAltF6, kbAltF7, kbAltF8, kbAltF9, kbAltF10,
       kbAltF11, kbAltF12}};
  // The xterm parameter is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl. Ctrl alone is therefore 5
  // and Alt alone 3, and further down 6 is Ctrl+Shift and 7 is Ctrl+Alt.
  const int param[4] = {1, 2, 5, 3};
  const uint8_t mods[4] = {0, S, C, A};
  std::vector<KeyCase> cases;
  for (int m = 0; m < 4; ++m) {
    for (int f = 0; f < 12; ++f) {
      std::string seq;
      // For F1 the loop builds ESC O P alone and ESC [1;2P with Shift; for F10, where tilde is 21,
      // it builds ESC [21~ and ESC [21;2~.
      if (f < 4)
        seq = m == 0 ? std::string("\x1bO") + char('P' + f)
                     : "\x1b[1;" + std::to_string(param[m]) + char('P' + f);
      else
        seq = "\x1b[" + std::to_string(tilde[f]) + (m == 0 ? "" : ";" + std::to_string(param[m])) +
              "~";
      cases.push_back({seq, base[m][f], mods[m]});
    }
  }
  CheckKeys(cases);
  // The codes the macro keys and the menus rely on, spelled out.
  CheckKeys({{"\x1b[1;2P", 0x5400, S},
             {"\x1b[21;2~", 0x5D00, S},
             {"\x1b[21;3~", 0x7100, A},
             {"\x1b[1;3P", 0x6800, A},
             {"\x1bO2P", 0x5400, S},  // older xterm: modifier inside SS3
             {"\x1b[11~", kbF1, 0},   // VT220 / rxvt forms
             {"\x1b[14~", kbF4, 0},
             {"\x1b[1;6P", 0x5E00, S | C}});
}

TEST(KeyDecoder, XtermGreyKeysWithModifiers) {
  struct Grey {
    std::string plain, withMods;  // the modified form has "%" where the parameter goes
    uint16_t codes[4];            // alone, Shift, Ctrl, Alt
  };
  // Arrows, Home, End, PgUp and PgDn keep their plain code under Shift, so the Shift bit is the
  // one difference; Ins and Del have codes of their own for it.
  const Grey keys[] = {
      {"\x1b[A", "\x1b[1;%A", {kbUp, kbUp, kbCtrlUp, kbAltUp}},
      {"\x1b[B", "\x1b[1;%B", {kbDown, kbDown, kbCtrlDown, kbAltDown}},
      {"\x1b[C", "\x1b[1;%C", {kbRight, kbRight, kbCtrlRight, kbAltRight}},
      {"\x1b[D", "\x1b[1;%D", {kbLeft, kbLeft, kbCtrlLeft, kbAltLeft}},
      {"\x1b[H", "\x1b[1;%H", {kbHome, kbHome, kbCtrlHome, kbAltHome}},
      {"\x1b[F", "\x1b[1;%F", {kbEnd, kbEnd, kbCtrlEnd, kbAltEnd}},
      {"\x1b[5~", "\x1b[5;%~", {kbPgUp, kbPgUp, kbCtrlPgUp, kbAltPgUp}},
      {"\x1b[6~", "\x1b[6;%~", {kbPgDn, kbPgDn, kbCtrlPgDn, kbAltPgDn}},
      {"\x1b[2~", "\x1b[2;%~", {kbIns, kbShiftIns, kbCtrlIns, kbAltIns}},
      {"\x1b[3~", "\x1b[3;%~", {kbDel, kbShiftDel, kbCtrlDel, kbAltDel}},
  };
  // Element 0 is a placeholder: the plain form has no parameter and is added before the inner
  // loop, which starts at 1.
  const char params[4] = {0, '2', '5', '3'};
  const uint8_t mods[4] = {0, S, C, A};
  std::vector<KeyCase> cases;
  for (const Grey& g : keys) {
    cases.push_back({g.plain, g.codes[0], 0});
    for (int m = 1; m < 4; ++m) {
      std::string seq = g.withMods;
      // For PgUp with Ctrl, "ESC [5;%~" becomes "ESC [5;5~".
      seq[seq.find('%')] = params[m];
      cases.push_back({seq, g.codes[m], mods[m]});
    }
  }
  CheckKeys(cases);
  CheckKeys({{"\x1b[2;5~", 0x0400, C},
             {"\x1b[2;2~", 0x0500, S},
             {"\x1b[3;5~", 0x0600, C},
             {"\x1b[3;2~", 0x0700, S},
             {"\x1b[1;5H", 0x7700, C},
             {"\x1b[1;5F", 0x7500, C},
             {"\x1b[5;5~", 0x8400, C},
             {"\x1b[6;5~", 0x7600, C},
             {"\x1b[1;6H", 0x7700, S | C},   // Ctrl wins over Shift, both are reported
             {"\x1b[1;7A", kbAltUp, A | C},  // Alt wins over Ctrl
             {"\x1bOA", kbUp, 0},            // application cursor mode
             {"\x1bOH", kbHome, 0},
             {"\x1bOF", kbEnd, 0},
             {"\x1b\x1b[A", kbAltUp, A},  // Alt as an ESC prefix before a sequence
             {"\x1b\x1b[1~", kbAltHome, A},
             {"\x1b[Z", kbShiftTab, S},
             {"\x1b[E", 0x4C00, 0}});
}

TEST(KeyDecoder, LinuxConsoleAndRxvtSequences) {
  // The console's F1 to F5 have a second '[' where a CSI sequence could normally end, so the
  // decoder has to read one more byte there. In the numbered forms, 25 to 34 already mean a
  // shifted function key and carry the Shift bit without any modifier parameter; 27 and 30 are
  // skipped in that run.
  CheckKeys({{"\x1b[[A", kbF1, 0},
             {"\x1b[[B", kbF2, 0},
             {"\x1b[[C", kbF3, 0},
             {"\x1b[[D", kbF4, 0},
             {"\x1b[[E", kbF5, 0},
             {"\x1b[17~", kbF6, 0},
             {"\x1b[1~", kbHome, 0},
             {"\x1b[4~", kbEnd, 0},
             {"\x1b[7~", kbHome, 0},
             {"\x1b[8~", kbEnd, 0},
             {"\x1b[G", 0x4C00, 0},
             {"\x1b[25~", kbShiftF3, S},
             {"\x1b[26~", kbShiftF4, S},
             {"\x1b[28~", kbShiftF5, S},
             {"\x1b[29~", kbShiftF6, S},
             {"\x1b[31~", kbShiftF7, S},
             {"\x1b[32~", kbShiftF8, S},
             {"\x1b[33~", kbShiftF9, S},
             {"\x1b[34~", kbShiftF10, S},
             {"\x1b[2$", kbShiftIns, S},  // rxvt: $ Shift, ^ Ctrl, @
                                          // Ctrl+Shift
             {"\x1b[3^", kbCtrlDel, C},
             {"\x1b[7^", kbCtrlHome, C},
             {"\x1b[8@", kbCtrlEnd, C | S},
             {"\x1b[23$", kbShiftF11, S},
             {"\x1b[11^", kbCtrlF1, C},
             {"\x1b[a", kbUp, S},
             {"\x1bOd", kbCtrlLeft, C},
             {"\x1bOc", kbCtrlRight, C}});
}

TEST(KeyDecoder, ConsoleShiftStateCompletesPlainSequences) {
  // The console sends the plain sequence; its shift-state report tells the modifier.
  CheckKeys({{"\x1b[1~", kbCtrlHome, C},
             {"\x1b[4~", kbCtrlEnd, C},
             {"\x1b[5~", kbCtrlPgUp, C},
             {"\x1b[6~", kbCtrlPgDn, C},
             {"\x1b[2~", kbCtrlIns, C},
             {"\x1b[3~", kbCtrlDel, C},
             {"\x1b[D", kbCtrlLeft, C},
             {"\x1b[[A", kbCtrlF1, C},
             {"\x7f", kbCtrlBack, C},
             {"\r", kbCtrlEnter, C}},
            C);
  // Shift changes what some bytes mean: ESC [23~ is F11 with nothing held but Shift+F1 here. ESC
  // [25~ is Shift+F3 either way and must not be shifted twice. A letter stays as it was sent, so
  // "a" keeps its code and is not made a capital.
  CheckKeys({{"\x1b[2~", kbShiftIns, S},
             {"\x1b[3~", kbShiftDel, S},
             {"\x1b[23~", kbShiftF1, S},  // Shift+F1 and Shift+F2 arrive as F11 and F12
             {"\x1b[24~", kbShiftF2, S},
             {"\x1b[25~", kbShiftF3, S},
             {"\x1b[33~", kbShiftF9, S},
             {"\t", kbShiftTab, S},
             {"\x1b[A", kbUp, S},
             {"a", 0x1E61, S}},
            S);
  // An explicit modifier in the sequence wins over the console's report.
  CheckKeys({{"\x1b[1;5H", kbCtrlHome, C | S}}, S);
}

TEST(KeyDecoder, ControlBytesAltAndCharacters) {
  // Tab, Enter and Backspace share their bytes with Ctrl+I, Ctrl+M and Ctrl+H; the named key wins
  // and no Ctrl is reported. Other control bytes report Ctrl, 0x0A among them as Ctrl+J. The two
  // extended forms order their numbers differently: 27;5;13~ has the modifier before the character
  // 13, while 13;5u has it after. With Alt and Ctrl together, as in ESC 0x01, the Alt code is used
  // and both bits are set.
  CheckKeys({{"\t", kbTab, 0},
             {"\r", kbEnter, 0},
             {"\x7f", kbBack, 0},
             {"\x08", kbBack, 0},
             {"\x01", kbCtrlA, C},
             {"\x0a", kbCtrlJ, C},
             {"\x0b", kbCtrlK, C},
             {"\x11", kbCtrlQ, C},
             {"\x15", kbCtrlU, C},
             {"\x19", kbCtrlY, C},
             {"\x1a", kbCtrlZ, C},
             {"\x1c", 0x2B1C, C},
             {"\x1b[27;5;13~", kbCtrlEnter, C},  // modifyOtherKeys
             {"\x1b[13;5u", kbCtrlEnter, C},     // CSI u
             {"\x1b[9;2u", kbShiftTab, S},
             {"\x1b[97;5u", kbCtrlA, C},
             {"\x1b[97;3u", kbAltA, A},
             {"\x1b\x7f", kbAltBack, A},
             {"\x1b\x08", kbAltBack, A},
             {"\x1bq", kbAltQ, A},
             {"\x1bm", kbAltM, A},
             {"\x1bZ", kbAltZ, A},
             {"\x1bx", kbAltX, A},
             {"\x1b"
              "1",
              kbAlt1, A},
             {"\x1b"
              "0",
              kbAlt0, A},
             {"\x1b!", kbAlt1, A},
             {"\x1b-", kbAltMinus, A},
             {"\x1b=", kbAltEqual, A},
             {"\x1b ", kbAltSpace, A},
             {"\x1b\t", 0xA500, A},
             {"\x1b\r", 0x1C00, A},
             {"\x1b\x01", kbAltA, A | C},
             {"\x1b[", 0x1A00, A},  // Alt+[ and Alt+O: given up as sequences after the delay
             {"\x1bO", kbAltO, A},
             {"\x1b", kbEsc, 0},
             {"\x1b[32;5u", kbSpace, C}});
  // Built with an explicit length, because a string view made from a plain literal would end at
  // the zero byte and be empty.
  ASSERT_EQ(Decode(std::string("\x00", 1)).at(0).KeyCode, 0x0300);

  struct CharCase {
    std::string bytes;
    uint16_t code;
    char32_t ch;
  };
  // The high byte of the code belongs to the key, the low byte is the code page 437 character: 'a'
  // and 'A' share 0x1E and differ in 0x61 and 0x41. Characters without a key in this table's
  // layout have a high byte of 0, as ü does with 0x0081. The euro sign has no such byte either, so
  // its code is 0 and Char alone identifies it.
  const CharCase chars[] = {
      {"a", 0x1E61, U'a'},
      {"A", 0x1E41, U'A'},
      {" ", 0x3920, U' '},
      {"1", 0x0231, U'1'},
      {"0", 0x0B30, U'0'},
      {"!", 0x0221, U'!'},
      {"@", 0x0340, U'@'},
      {"-", 0x0C2D, U'-'},
      {"_", 0x0C5F, U'_'},
      {"=", 0x0D3D, U'='},
      {"[", 0x1A5B, U'['},
      {"}", 0x1B7D, U'}'},
      {";", 0x273B, U';'},
      {"'", 0x2827, U'\''},
      {"`", 0x2960, U'`'},
      {"\\", 0x2B5C, U'\\'},
      {",", 0x332C, U','},
      {".", 0x342E, U'.'},
      {"?", 0x35 * 256 + '?', U'?'},
      {"~", 0x297E, U'~'},
      {"z", 0x2C7A, U'z'},
      {"\xC3\xBC", 0x0081, U'ü'},  // UTF-8 ü: its code page 437 byte
      {"\xC3\x9F", 0x00E1, U'ß'},
      {"\xE2\x94\x80", 0x00C4, U'─'},
      {"\xE2\x82\xAC", 0x0000, U'€'},  // no code page 437 byte
      {"\xF0\x9F\x98\x80", 0x0000, U'😀'},
      {"\x81", 0x0081, U'ü'},  // a byte outside UTF-8 is its code page 437 character
  };
  for (const CharCase& c : chars) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    const auto out = Decode(c.bytes);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].KeyCode, c.code) << std::hex << out[0].KeyCode;
    EXPECT_EQ(out[0].Char, c.ch);
    // Holds for 'A' and '!' too: a character that needs Shift on the keyboard does not make the
    // decoder report Shift.
    EXPECT_EQ(out[0].Shift, 0);
  }
  // Control keys and Alt keys carry no character.
  EXPECT_EQ(Decode("\t").at(0).Char, 0u);
  EXPECT_EQ(Decode("\x1bx").at(0).Char, 0u);
  // KeyFromChar is the same mapping.
  EXPECT_EQ(KeyFromChar(U'a').KeyCode, 0x1E61);
  EXPECT_EQ(KeyFromChar(U'ä').KeyCode, 0x0084);
  // Control characters passed to KeyFromChar become their keys as well.
  EXPECT_EQ(KeyFromChar(U'\r').KeyCode, kbEnter);
}

TEST(KeyDecoder, EscapeWaitsForTheDelay) {
  TKeyDecoder d;
  TRawInput in;
  // The delay is 25 ms: pushed at 100, the ESC has 15 ms left at 110, is still waiting at 124 and
  // comes out at 125.
  d.Push(0x1B, 100);
  EXPECT_FALSE(d.HasInput());
  EXPECT_EQ(d.MsUntilTimeout(110), 15);
  d.Timeout(124);
  EXPECT_FALSE(d.HasInput());
  d.Timeout(125);
  ASSERT_TRUE(d.Pop(in));
  EXPECT_EQ(in.KeyCode, kbEsc);
  // -1 means that nothing is waiting, so a caller need not wake up for the decoder.
  EXPECT_EQ(d.MsUntilTimeout(125), -1);

  // A key within the delay makes it Alt+key; two ESCs are two Escs.
  d.Push(0x1B, 200);
  d.Push('x', 210);
  ASSERT_TRUE(d.Pop(in));
  EXPECT_EQ(in.KeyCode, kbAltX);
  d.Push("\x1b\x1b", 300);
  // The pair has to wait for the timeout, because ESC ESC can also begin an Alt+arrow sequence
  // such as ESC ESC [A.
  d.Timeout(400);
  ASSERT_TRUE(d.Pop(in));
  EXPECT_EQ(in.KeyCode, kbEsc);
  ASSERT_TRUE(d.Pop(in));
  EXPECT_EQ(in.KeyCode, kbEsc);
  EXPECT_FALSE(d.Pop(in));

  // A sequence that arrives in pieces, each within the delay, is one key.
  d.Push("\x1b[", 500);
  d.Push("1;", 520);
  // Each piece restarts the delay: 40 ms after the first piece but 20 ms after the second, the
  // sequence is still open. The rest comes at 544, within 25 ms of the second piece.
  d.Timeout(540);
  EXPECT_FALSE(d.HasInput());
  d.Push("5H", 544);
  ASSERT_TRUE(d.Pop(in));
  EXPECT_EQ(in.KeyCode, kbCtrlHome);

  // A UTF-8 character split across reads.
  d.Push(0xC3, 600);
  // The lead byte of a two-byte character is held back until its continuation arrives.
  EXPECT_FALSE(d.HasInput());
  d.Push(0xBC, 610);
  ASSERT_TRUE(d.Pop(in));
  EXPECT_EQ(in.Char, U'ü');

  // A broken UTF-8 start gives its code page 437 character, the next byte stays itself.
  const auto out = Decode(
      "\xC3"
      "a");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].Char, U'├');
  EXPECT_EQ(out[1].Char, U'a');
}

TEST(KeyDecoder, MouseReports) {
  TKeyDecoder d;
  TRawInput in;
  struct Step {
    std::string bytes;
    TPoint where;
    uint8_t buttons;
    uint8_t shift;
  };
  // The order matters, as all steps go to one decoder and the held buttons carry over: after left
  // and right are down, the release of left leaves right. Reports count columns and rows from 1,
  // so 10;5 is the point 9,4. In the first number 0, 1 and 2 are left, middle and right; 4 adds
  // Shift, 8 Alt, 16 Ctrl and 32 motion. A final M is a press or a move, a small m a release. In
  // the X10 form a column byte such as 183 lies above 127 and must be taken raw, not as UTF-8.
  const Step steps[] = {
      {"\x1b[<0;10;5M", {9, 4}, mbLeftButton, 0},
      {"\x1b[<32;11;5M", {10, 4}, mbLeftButton, 0},  // drag
      {"\x1b[<2;11;5M", {10, 4}, mbLeftButton | mbRightButton, 0},
      {"\x1b[<0;11;5m", {10, 4}, mbRightButton, 0},
      {"\x1b[<2;11;5m", {10, 4}, 0, 0},
      {"\x1b[<1;1;1M", {0, 0}, mbMiddleButton, 0},
      {"\x1b[<1;1;1m", {0, 0}, 0, 0},
      {"\x1b[<4;3;2M", {2, 1}, mbLeftButton, S},
      {"\x1b[<16;3;2m", {2, 1}, 0, C},
      {"\x1b[<8;300;120M", {299, 119}, mbLeftButton, A},
      {"\x1b[<0;300;120m", {299, 119}, 0, 0},
      // X10: button + 32, column + 33, row + 33; a release does not say which button.
      {std::string("\x1b[M") + char(32) + char(33 + 9) + char(33 + 4), {9, 4}, mbLeftButton, 0},
      {std::string("\x1b[M") + char(32 + 32) + char(33 + 150) + char(33 + 4),
       {150, 4},
       mbLeftButton,
       0},
      {std::string("\x1b[M") + char(32 + 2) + char(33 + 150) + char(33 + 4),
       {150, 4},
       mbLeftButton | mbRightButton,
       0},
      {std::string("\x1b[M") + char(32 + 3) + char(33) + char(33), {0, 0}, 0, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::PrintToString(s.bytes));
    d.Push(s.bytes, 0);
    ASSERT_TRUE(d.Pop(in));
    EXPECT_EQ(in.kind, TRawInput::Kind::Mouse);
    EXPECT_EQ(in.Where, s.where);
    EXPECT_EQ(in.Buttons, s.buttons);
    EXPECT_EQ(in.Shift, s.shift);
    // One report for each sequence, with no bytes left over as keys.
    EXPECT_FALSE(d.Pop(in));
  }
  // Wheel reports are dropped; replies and focus reports give nothing; keys after them remain.
  const auto out = Decode("\x1b[<64;5;5M\x1b[<65;5;5M\x1b[?1;2c\x1b[I\x1b[O\x1b[200~a");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].KeyCode, 0x1E61);
}

TEST(KeyDecoder, GeneratedInputNeverHangsOrCrashes) {
  // A fixed seed, so a failing round comes back the same on the next run.
  std::mt19937 rng(1234);
  // Mostly bytes that open, continue or end sequences and characters, so that the input gets deep
  // into the decoder; about one byte in four is drawn from all 256 values instead.
  const std::string alphabet = "\x1b[O<;~M0123456789ABCDHFPQRSZabcdu$^@m\x7f\t\r\xC3\xBC\xE2\x94";
  for (int round = 0; round < 3000; ++round) {
    TKeyDecoder d;
    std::string bytes;
    const int n = static_cast<int>(rng() % 24);
    for (int i = 0; i < n; ++i)
      bytes += rng() % 4 == 0 ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
    uint64_t t = 0;
    for (char c : bytes) {
      // Gaps of 0 to 29 ms lie on both sides of the 25 ms delay, so some sequences expire halfway
      // and others go on.
      t += rng() % 30;
      // Comes before the push, so that what has expired is given up before the new byte could join
      // it.
      d.Timeout(t);
      d.Push(static_cast<uint8_t>(c), t);
    }
    d.Timeout(t + TKeyDecoder::EscDelayMs);
    // After the last delay nothing may be left waiting, whatever the bytes were.
    EXPECT_EQ(d.MsUntilTimeout(t + 100), -1) << testing::PrintToString(bytes);
    TRawInput in;
    size_t reports = 0;
    while (d.Pop(in)) {
      ++reports;
      EXPECT_TRUE(in.kind == TRawInput::Kind::Key || in.kind == TRawInput::Kind::Mouse);
    }
    // Each report must use up at least one byte, so the decoder cannot make up input.
    EXPECT_LE(reports, bytes.size());
  }
}

}  // namespace
