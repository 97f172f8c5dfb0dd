// The 9-byte records of a macro file: their bytes, the character of a key beyond code page 437,
// damaged records, and reading one cut short.
#include "macros/macro_record.h"

#include <gtest/gtest.h>

#include <string>

#include "tv/objects/memory_stream.h"
#include "tv/platform/key_codes.h"

namespace {

TEvent Key(uint16_t code, char32_t ch = 0) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = code;
  e.KeyDown.Char = ch;
  return e;
}

TEvent Mouse(uint16_t what, uint8_t buttons, bool isDouble, int x, int y) {
  TEvent e;
  e.What = what;
  e.Mouse.Buttons = buttons;
  e.Mouse.Double = isDouble;
  e.Mouse.Where = {x, y};
  return e;
}

TEST(MacroRecord, EventsGiveTheirNineBytes) {
  struct Case {
    const char* name;
    TEvent event;
    uint8_t shift;
    TMacroRecord bytes;
  };
  const Case cases[] = {
      {"letter", Key(0x1E61, U'a'), 0x00, {0x10, 0, 0x61, 0x1E, 0, 0, 0, 0, 0x00}},
      {"Shift+Right", Key(kbRight), kb::LeftShift, {0x10, 0, 0x00, 0x4D, 0, 0, 0, 0, 0x02}},
      // An umlaut has a code page 437 code: the four bytes stay zero.
      {"ü", Key(0x0081, U'ü'), 0x00, {0x10, 0, 0x81, 0x00, 0, 0, 0, 0, 0x00}},
      // The euro sign has none: its code point fills them.
      {"€", Key(0x0000, U'€'), 0x00, {0x10, 0, 0x00, 0x00, 0xAC, 0x20, 0, 0, 0x00}},
      {"press", Mouse(evMouseDown, 1, false, 12, 7), 0x00, {0x01, 0, 1, 0, 12, 0, 7, 0, 0x00}},
      {"double", Mouse(evMouseDown, 1, true, 300, 2), 0x20, {0x01, 0, 1, 1, 0x2C, 1, 2, 0, 0x20}},
      {"release", Mouse(evMouseUp, 0, false, 0, 0), 0x00, {0x02, 0, 0, 0, 0, 0, 0, 0, 0x00}},
      {"move", Mouse(evMouseMove, 1, false, 79, 24), 0x00, {0x04, 0, 1, 0, 79, 0, 24, 0, 0x00}},
      {"repeat", Mouse(evMouseAuto, 1, false, 3, 4), 0x04, {0x08, 0, 1, 0, 3, 0, 4, 0, 0x04}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodeMacroRecord(c.event, c.shift), c.bytes);
    const TEvent back = DecodeMacroRecord(c.bytes);
    EXPECT_EQ(back.What, c.event.What);
    if (c.event.What == evKeyDown) {
      EXPECT_EQ(back.KeyDown.KeyCode, c.event.KeyDown.KeyCode);
      EXPECT_EQ(back.KeyDown.Char, c.event.KeyDown.Char);
      EXPECT_EQ(back.KeyDown.ShiftState, c.shift);
    } else {
      EXPECT_EQ(back.Mouse.Buttons, c.event.Mouse.Buttons);
      EXPECT_EQ(back.Mouse.Double, c.event.Mouse.Double);
      EXPECT_EQ(back.Mouse.Where, c.event.Mouse.Where);
    }
  }
}

TEST(MacroRecord, KeyCodesGiveTheirCharacters) {
  EXPECT_EQ(CharOfKeyCode(0x1E61), U'a');
  EXPECT_EQ(CharOfKeyCode(0x3920), U' ');
  EXPECT_EQ(CharOfKeyCode(0x00E1), U'ß');  // code page 437 without scan code
  EXPECT_EQ(CharOfKeyCode(kbEnter), 0U);
  EXPECT_EQ(CharOfKeyCode(kbCtrlA), 0U);
  EXPECT_EQ(CharOfKeyCode(kbF1), 0U);
  EXPECT_EQ(CharOfKeyCode(0x0000), 0U);
}

TEST(MacroRecord, DamagedRecordsGiveEmptyEventsOrPlainKeys) {
  // Classes the input never makes (a command would carry a pointer) give nothing.
  for (uint16_t what : {0x0000, 0x0003, 0x0011, 0x0100, 0x0200, 0xFFFF}) {
    SCOPED_TRACE(what);
    const TMacroRecord r = {
        static_cast<uint8_t>(what), static_cast<uint8_t>(what >> 8), 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(DecodeMacroRecord(r).What, evNothing);
  }
  // A code point that cannot be a typed character is ignored; the code's character counts.
  for (uint32_t cp : {0x00000007u, 0x0000D800u, 0x00110000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(cp);
    const TMacroRecord r = {0x10,
                            0,
                            0x61,
                            0x1E,
                            static_cast<uint8_t>(cp),
                            static_cast<uint8_t>(cp >> 8),
                            static_cast<uint8_t>(cp >> 16),
                            static_cast<uint8_t>(cp >> 24),
                            0};
    EXPECT_EQ(DecodeMacroRecord(r).KeyDown.Char, U'a');
  }
  // Non-input events are not recorded as anything but the zero record.
  TEvent command;
  command.What = evCommand;
  command.Message.Command = 1;
  EXPECT_EQ(EncodeMacroRecord(command, 0xFF), TMacroRecord{});
}

TEST(MacroRecord, ARecordCutShortEndsTheStream) {
  TMemoryStream s;
  WriteMacroRecord(s, Key(0x1E61, U'a'), 0x20);
  const std::vector<uint8_t> whole = s.Data();
  std::vector<uint8_t> bytes = whole;
  bytes.insert(bytes.end(), whole.begin(), whole.begin() + 5);  // half a second record
  TMemoryStream in(bytes);
  TEvent e;
  uint8_t shift = 0;
  ReadMacroRecord(in, e, shift);
  EXPECT_EQ(in.Status, stOk);
  EXPECT_EQ(e.KeyDown.KeyCode, 0x1E61);
  EXPECT_EQ(shift, 0x20);
  ReadMacroRecord(in, e, shift);
  EXPECT_NE(in.Status, stOk);
  EXPECT_EQ(e.What, evNothing);
  EXPECT_EQ(shift, 0);
}

}  // namespace
