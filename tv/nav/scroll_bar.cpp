/*
 * Turns the arrow keys that run across the bar into focus moves and leaves those along it to
 * TScrollBar.
 */
#include "tv/nav/scroll_bar.h"

#include "tv/controls/stream_ids.h"
#include "tv/platform/key_codes.h"

void TNavScrollBar::TranslateKey(TEvent& event) {
  if (!NavActiveFocused(*this)) return;
  const uint16_t key = event.KeyDown.KeyCode;
  // Width alone decides the direction, so a 1 x 1 bar counts as vertical.
  const bool horizontal = Size.x > 1;
  if (key == (horizontal ? kbUp : kbLeft)) {
    NavSetKey(event, kbShiftTab);
  } else if (key == (horizontal ? kbDown : kbRight)) {
    NavSetKey(event, kbTab);
  }
}

void TNavScrollBar::SizeLimits(TPoint& min, TPoint& max) {
  TScrollBar::SizeLimits(min, max);
  if (Size.x == 1) {
    min = {1, 3};
    max.x = 1;
  } else {
    min = {3, 1};
    max.y = 1;
  }
}
