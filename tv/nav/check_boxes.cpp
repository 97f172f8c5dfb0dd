/*
 * Turns keys at the ends of the list into Tab or Shift+Tab, so the focus moves on to the next
 * control.
 */
#include "tv/nav/check_boxes.h"

#include "tv/controls/stream_ids.h"
#include "tv/platform/key_codes.h"

void TNavCheckBoxes::TranslateKey(TEvent& event) {
  const uint16_t all = sfActive | sfSelected | sfFocused;
  if ((State & all) != all) return;
  const int last = static_cast<int>(Strings.size()) - 1;
  switch (event.KeyDown.KeyCode) {
    case kbEnter:
      // Enter stays as it is when a default button answers, so that button can still act on it.
      if (!NavProbe(*this, cmProbeDefault, nullptr)) NavSetKey(event, kbTab);
      break;
    case kbDown:
      // With a single item last is 0, so both Down and Up leave the control.
      if (Sel == last) NavSetKey(event, kbTab);
      break;
    case kbUp:
      if (Sel == 0) NavSetKey(event, kbShiftTab);
      break;
    default:
      break;
  }
}

void TNavCheckBoxes::SizeLimits(TPoint& min, TPoint& max) {
  TCheckBoxes::SizeLimits(min, max);
  min = {1, 1};
}
