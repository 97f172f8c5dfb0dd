/*
 * Converts input events to fixed-size byte records and back, and moves those records through a
 * stream. Encoding and decoding share the same byte helpers and the same tests for event class and
 * code point, so a change to the layout must be made on both sides.
 */
#include "macros/macro_record.h"

#include "tv/objects/stream.h"
#include "tv/platform/text_rule.h"

namespace {

void PutU16(TMacroRecord& r, size_t at, uint16_t v) {
  // Splitting the value by shifts keeps the file's byte order the same on every host.
  r[at] = static_cast<uint8_t>(v & 0xFF);
  r[at + 1] = static_cast<uint8_t>(v >> 8);
}

uint16_t GetU16(const TMacroRecord& r, size_t at) {
  return static_cast<uint16_t>(r[at] | (r[at + 1] << 8));
}

void PutU32(TMacroRecord& r, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) r[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t GetU32(const TMacroRecord& r, size_t at) {
  uint32_t v = 0;
  // The cast comes before the shift because a byte would otherwise be promoted to int, and a high
  // byte of 0x80 or more would reach the sign bit.
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(r[at + i]) << (8 * i);
  return v;
}

// A code point a key's character can have beside its code: beyond ASCII and the C1 controls'
// start, within Unicode, no surrogate. Anything else in those bytes is damage and ignored.
bool IsStoredCodePoint(uint32_t cp) {
  return cp >= 0x80 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

bool IsInputClass(uint16_t what) {
  return what == evMouseDown || what == evMouseUp || what == evMouseMove || what == evMouseAuto ||
         what == evKeyDown;
}

}  // namespace

char32_t CharOfKeyCode(uint16_t keyCode) {
  const uint8_t ch = keyCode & 0xFF;
  const uint8_t scan = keyCode >> 8;
  if (ch == 0) return 0;
  // With a scan code only printable ASCII counts: 0x1E61 gives "a", while 0x1C0D gives 0. Without
  // one, 0x0084 goes through code page 437 and gives "ä".
  if (scan != 0) return ch >= 0x20 && ch < 0x7F ? ch : 0;
  return Cp437ToUnicode(ch);
}

TMacroRecord EncodeMacroRecord(const TEvent& event, uint8_t shiftState) {
  TMacroRecord r{};
  if (!IsInputClass(event.What)) return r;
  PutU16(r, 0, event.What);
  if (event.What == evKeyDown) {
    const uint16_t code = event.KeyDown.KeyCode;
    PutU16(r, 2, code);
    // Only a character the code cannot give is stored, so files of plain keys keep their four
    // zero bytes.
    if (event.KeyDown.Char != CharOfKeyCode(code) && IsStoredCodePoint(event.KeyDown.Char))
      PutU32(r, 4, event.KeyDown.Char);
  } else {
    r[2] = event.Mouse.Buttons;
    r[3] = event.Mouse.Double ? 1 : 0;
    // A negative coordinate survives the unsigned form: -1 is stored as FF FF, and the int16_t
    // cast in DecodeMacroRecord restores it.
    PutU16(r, 4, static_cast<uint16_t>(event.Mouse.Where.x));
    PutU16(r, 6, static_cast<uint16_t>(event.Mouse.Where.y));
  }
  r[8] = shiftState;
  return r;
}

TEvent DecodeMacroRecord(const TMacroRecord& r) {
  TEvent event;
  const uint16_t what = GetU16(r, 0);
  if (!IsInputClass(what)) return event;
  event.What = what;
  if (what == evKeyDown) {
    event.KeyDown.KeyCode = GetU16(r, 2);
    // Four zero bytes fail the code point test, so the character is then derived from the key
    // code.
    const uint32_t stored = GetU32(r, 4);
    event.KeyDown.Char =
        IsStoredCodePoint(stored) ? static_cast<char32_t>(stored) : CharOfKeyCode(GetU16(r, 2));
    event.KeyDown.ShiftState = r[8];
  } else {
    event.Mouse.Buttons = r[2];
    event.Mouse.Double = r[3] != 0;
    event.Mouse.Where.x = static_cast<int16_t>(GetU16(r, 4));
    event.Mouse.Where.y = static_cast<int16_t>(GetU16(r, 6));
  }
  return event;
}

void WriteMacroRecord(TStream& s, const TEvent& event, uint8_t shiftState) {
  const TMacroRecord r = EncodeMacroRecord(event, shiftState);
  s.Write(r.data(), r.size());
}

void ReadMacroRecord(TStream& s, TEvent& event, uint8_t& shiftState) {
  TMacroRecord r{};
  s.Read(r.data(), r.size());
  // A failed read may have filled part of the record; clearing it keeps a fragment from being
  // decoded as an event.
  if (s.Status != stOk) r = {};
  event = DecodeMacroRecord(r);
  shiftState = r[8];
}
