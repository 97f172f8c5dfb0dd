#include "tv/nav/list_viewer.h"

#include "tv/controls/stream_ids.h"
#include "tv/platform/key_codes.h"

TNavListViewer::TNavListViewer(TStream& s) : TListViewer(s) {
  LoadNav(s);
}

void TNavListViewer::Store(TStream& s) const {
  TListViewer::Store(s);
  StoreNav(s);
}

uint16_t TNavListViewer::StreamType() const {
  return kNavListViewerType;
}

void TNavListViewer::HandleEvent(TEvent& event) {
  if (NavigationOn()) {
    if (!NavFocusOnPress(*this, event)) return;
    if (event.What == evKeyDown && NavActiveFocused(*this)) {
      uint16_t key = event.KeyDown.KeyCode;
      if ((key == kbUp || key == kbLeft) && Focused == 0) {
        NavSetKey(event, kbShiftTab);
      } else if ((key == kbDown || key == kbRight) && Focused == Range - 1) {
        NavSetKey(event, kbTab);
      }
    }
    NavLeave(*this, event);
    if (event.What == evNothing) return;
  }
  TListViewer::HandleEvent(event);
}

void TNavListViewer::SizeLimits(TPoint& min, TPoint& max) {
  TListViewer::SizeLimits(min, max);
  min = {1, 1};
}
