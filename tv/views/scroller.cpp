/*
 * Keeps the visible corner of a larger area in step with up to two scroll bars. A change of a bar
 * arrives in HandleEvent as a broadcast, and ScrollDraw copies the bar values into Delta and asks
 * for a redraw. SetLimit works in the other direction, deriving each bar's range and page step
 * from the area and the view size.
 */
#include "tv/views/scroller.h"

#include <algorithm>

#include "tv/objects/stream.h"
#include "tv/views/group.h"
#include "tv/views/scroll_bar.h"

namespace {
constexpr char kScrollerPalette[] = "\x06\x07";
}

TScroller::TScroller(const TRect& bounds, TScrollBar* h, TScrollBar* v)
    : TView(bounds), HScrollBar(h), VScrollBar(v) {
  Options |= ofSelectable;
  EventMask |= evBroadcast;
}

TScroller::TScroller(TStream& s) : TView(s) {
  // The reading order must match Store: both bars, then Delta, then Limit.
  TGroup::GetPeerViewPtr(s, HScrollBar);
  TGroup::GetPeerViewPtr(s, VScrollBar);
  Delta.x = s.ReadI32();
  Delta.y = s.ReadI32();
  Limit.x = s.ReadI32();
  Limit.y = s.ReadI32();
}

void TScroller::Store(TStream& s) const {
  TView::Store(s);
  TGroup::PutPeerViewPtr(s, HScrollBar);
  TGroup::PutPeerViewPtr(s, VScrollBar);
  s.WriteI32(Delta.x);
  s.WriteI32(Delta.y);
  s.WriteI32(Limit.x);
  s.WriteI32(Limit.y);
}

std::string_view TScroller::GetPalette() const {
  return {kScrollerPalette, 2};
}

void TScroller::ScrollDraw() {
  TPoint d{HScrollBar ? HScrollBar->Value : 0, VScrollBar ? VScrollBar->Value : 0};
  if (d != Delta) {
    // The cursor moves against the scrolling, so it stays on the same spot of the area: Delta.y
    // going from 10 to 13 takes Cursor.y from 5 to 2.
    SetCursor(Cursor.x + Delta.x - d.x, Cursor.y + Delta.y - d.y);
    Delta = d;
    DrawView();
  }
}

void TScroller::ScrollTo(int x, int y) {
  drawFlag_ = true;
  if (HScrollBar) HScrollBar->SetValue(x);
  if (VScrollBar) VScrollBar->SetValue(y);
  if (!HScrollBar) Delta.x = std::clamp(x, 0, std::max(0, Limit.x - Size.x));
  if (!VScrollBar) Delta.y = std::clamp(y, 0, std::max(0, Limit.y - Size.y));
  drawFlag_ = false;
  ScrollDraw();
  CheckDraw();
}

void TScroller::SetLimit(int x, int y) {
  Limit = {x, y};
  if (HScrollBar) {
    // The largest value still fills the view, and a page keeps one line in sight: 100 columns in a
    // view 20 wide give a maximum of 80 and a page of 19.
    HScrollBar->SetParams(HScrollBar->Value, 0, std::max(0, x - Size.x), std::max(1, Size.x - 1),
                          HScrollBar->ArStep);
  }
  if (VScrollBar) {
    VScrollBar->SetParams(VScrollBar->Value, 0, std::max(0, y - Size.y), std::max(1, Size.y - 1),
                          VScrollBar->ArStep);
  }
  CheckDraw();
}

void TScroller::CheckDraw() {
  DrawView();
}

void TScroller::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  // The bar ranges depend on Size, so they are worked out again after SetBounds.
  SetLimit(Limit.x, Limit.y);
  DrawView();
}

void TScroller::ShowBars() {
  bool show = (State & (sfActive | sfSelected)) != 0;
  for (TScrollBar* bar : {HScrollBar, VScrollBar}) {
    if (!bar) continue;
    if (show) {
      bar->Show();
    } else {
      bar->Hide();
    }
  }
}

void TScroller::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // TView::SetState has updated State by now, which ShowBars reads.
  if (state & (sfActive | sfSelected)) ShowBars();
}

void TScroller::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // The null test keeps a broadcast without a sender from matching an absent bar.
  if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged &&
      (event.Message.InfoPtr == HScrollBar || event.Message.InfoPtr == VScrollBar) &&
      event.Message.InfoPtr != nullptr) {
    ScrollDraw();
  }
}
