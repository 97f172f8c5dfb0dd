#include "tv/nav/window.h"

#include "tv/controls/stream_ids.h"
#include "tv/nav/control.h"
#include "tv/objects/stream.h"

TNavWindow::TNavWindow(TStream& s) : TWindow(s) {
  NavFlags = s.ReadU8();
  WinCommand = s.ReadU16();
}

void TNavWindow::Store(TStream& s) const {
  TWindow::Store(s);
  s.WriteU8(NavFlags);
  s.WriteU16(WinCommand);
}

uint16_t TNavWindow::StreamType() const {
  return kNavWindowType;
}

void TNavWindow::HandleEvent(TEvent& event) {
  if (!(NavFlags & nfNoNavigation) && event.What == evBroadcast &&
      event.Message.Command == WinCommand &&
      (event.Message.InfoPtr == nullptr ||
       (State & (sfActive | sfFocused)) == (sfActive | sfFocused))) {
    ClearEvent(event);
  }
  if (event.What == evMouseDown && Current && MouseInView(event.Mouse.Where)) {
    // The press goes to the view under the mouse only; the focused control learns here that
    // it is about to be left.
    if (auto* nav = dynamic_cast<TNavControl*>(Current)) nav->NavLeave(*Current, event);
  }
  TWindow::HandleEvent(event);
}
