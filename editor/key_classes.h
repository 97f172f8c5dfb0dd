// How the editor window's key pipeline sorts a key: navigation keys move the cursor (Del
// counts among them), every other key edits; bracket keys type one of ( ) < > [ ] { }.
#pragma once

#include <cstdint>

#include "tv/platform/key_codes.h"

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
