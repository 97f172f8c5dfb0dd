#include "tv/nav/scroll_bar.h"

#include "tv/controls/stream_ids.h"
#include "tv/platform/key_codes.h"

TNavScrollBar::TNavScrollBar(TStream& s) : TScrollBar(s) {
  LoadNav(s);
}

void TNavScrollBar::Store(TStream& s) const {
  TScrollBar::Store(s);
  StoreNav(s);
}

uint16_t TNavScrollBar::StreamType() const {
  return kNavScrollBarType;
}

void TNavScrollBar::HandleEvent(TEvent& event) {
  if (NavigationOn()) {
    if (!NavFocusOnPress(*this, event)) return;
    if (event.What == evKeyDown && NavActiveFocused(*this)) {
      uint16_t key = event.KeyDown.KeyCode;
      bool horizontal = Size.x > 1;
      if (key == (horizontal ? kbUp : kbLeft)) {
        NavSetKey(event, kbShiftTab);
      } else if (key == (horizontal ? kbDown : kbRight)) {
        NavSetKey(event, kbTab);
      }
    }
    NavLeave(*this, event);
    if (event.What == evNothing) return;
  }
  TScrollBar::HandleEvent(event);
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
