#include "tv/nav/check_boxes.h"

#include "tv/controls/stream_ids.h"
#include "tv/platform/key_codes.h"

TNavCheckBoxes::TNavCheckBoxes(TStream& s) : TCheckBoxes(s) {
  LoadNav(s);
}

void TNavCheckBoxes::Store(TStream& s) const {
  TCheckBoxes::Store(s);
  StoreNav(s);
}

uint16_t TNavCheckBoxes::StreamType() const {
  return kNavCheckBoxesType;
}

void TNavCheckBoxes::HandleEvent(TEvent& event) {
  if (NavigationOn()) {
    if (!NavFocusOnPress(*this, event)) return;
    const uint16_t all = sfActive | sfSelected | sfFocused;
    if (event.What == evKeyDown && (State & all) == all) {
      const int last = static_cast<int>(Strings.size()) - 1;
      switch (event.KeyDown.KeyCode) {
        case kbEnter:
          if (!NavProbe(*this, cmProbeDefault, nullptr)) NavSetKey(event, kbTab);
          break;
        case kbDown:
          if (Sel == last) NavSetKey(event, kbTab);
          break;
        case kbUp:
          if (Sel == 0) NavSetKey(event, kbShiftTab);
          break;
        default:
          break;
      }
    }
    NavLeave(*this, event);
    if (event.What == evNothing) return;
  }
  TCheckBoxes::HandleEvent(event);
}

void TNavCheckBoxes::SizeLimits(TPoint& min, TPoint& max) {
  TCheckBoxes::SizeLimits(min, max);
  min = {1, 1};
}
