// How the editor window's key pipeline sorts a key: navigation keys move the cursor (Del
// counts among them), every other key edits; bracket keys type one of ( ) < > [ ] { }.
#pragma once

#include <cstdint>

#include "tv/platform/event.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"

constexpr bool IsNavigationKey(uint16_t code) {
  switch (code) {
    case kbUp:
    case kbDown:
    case kbPgDn:
    case kbCtrlPgDn:
    case kbPgUp:
    case kbCtrlPgUp:
    case kbAltPgDn:
    case kbAltHome:
    case kbAltPgUp:
    case kbAltEnd:
    case kbRight:
    case kbCtrlRight:
    case kbLeft:
    case kbCtrlLeft:
    case kbHome:
    case kbCtrlHome:
    case kbEnd:
    case kbCtrlEnd:
    case kbDel:
      return true;
    default:
      return false;
  }
}

constexpr bool IsEditingKey(uint16_t code) {
  return !IsNavigationKey(code);
}

// The keys that move the cursor by lines or pages (the column memory works on them).
constexpr bool IsVerticalKey(uint16_t code) {
  switch (code) {
    case kbPgDn:
    case kbCtrlPgDn:
    case kbPgUp:
    case kbCtrlPgUp:
    case kbAltPgDn:
    case kbAltHome:
    case kbAltPgUp:
    case kbAltEnd:
    case kbUp:
    case kbDown:
      return true;
    default:
      return false;
  }
}

constexpr bool IsBracketChar(char32_t ch) {
  switch (ch) {
    case U'(':
    case U')':
    case U'<':
    case U'>':
    case U'[':
    case U']':
    case U'{':
    case U'}':
      return true;
    default:
      return false;
  }
}

// The character of a key event as the editor takes it: the event's character, else the code
// page 437 character of the key code's low byte (0 for keys without one).
inline char32_t KeyChar(const TEvent& event) {
  if (event.KeyDown.Char != 0) return event.KeyDown.Char;
  const uint8_t low = event.KeyDown.CharCode();
  return low < 0x80 ? low : Cp437ToUnicode(low);
}
