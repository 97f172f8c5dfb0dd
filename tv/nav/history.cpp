#include "tv/nav/history.h"

#include "tv/controls/stream_ids.h"

TNavHistory::TNavHistory(TStream& s) : THistory(s) {
  LoadNav(s);
}

void TNavHistory::Store(TStream& s) const {
  THistory::Store(s);
  StoreNav(s);
}

uint16_t TNavHistory::StreamType() const {
  return kNavHistoryType;
}

void TNavHistory::HandleEvent(TEvent& event) {
  if (NavigationOn()) {
    if (event.What == evBroadcast && event.Message.Command == cmProbeHistory && Link &&
        event.Message.InfoPtr == Link) {
      ClearEvent(event);
      return;
    }
    if (!NavFocusOnPress(*this, event)) return;
    NavLeave(*this, event);
    if (event.What == evNothing) return;
  }
  THistory::HandleEvent(event);
}

void TNavHistory::SizeLimits(TPoint& min, TPoint& max) {
  THistory::SizeLimits(min, max);
  min = {3, 1};
}
