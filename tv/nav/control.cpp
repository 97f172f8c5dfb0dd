#include "tv/nav/control.h"

#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/views/group.h"

void TNavControl::LoadNav(TStream& s) {
  NavFlags = s.ReadU8();
  LeaveCommand = s.ReadU16();
}

void TNavControl::StoreNav(TStream& s) const {
  s.WriteU8(NavFlags);
  s.WriteU16(LeaveCommand);
}

void TNavControl::NavLeave(TView& self, TEvent& event) {
  if (!NavigationOn() || (NavFlags & nfNoLeaveBroadcast) || LeaveCommand == 0) return;
  if (!(self.State & sfFocused)) return;
  bool leaving = false;
  if (event.What == evKeyDown) {
    // A focused control meets a key up to three times (pre-processing, as the focused view,
    // post-processing); it announces the leave once, as the focused view.
    bool focusedPhase = !self.Owner || self.Owner->Phase == TPhase::Focused;
    leaving =
        focusedPhase && (event.KeyDown.KeyCode == kbTab || event.KeyDown.KeyCode == kbShiftTab);
  } else if (event.What == evMouseDown) {
    leaving = !self.MouseInView(event.Mouse.Where);
  }
  if (!leaving || !self.Valid(cmValid)) return;
  if ((self.Options & ofValidate) && !self.Valid(cmReleasedFocus)) {
    self.ClearEvent(event);
    return;
  }
  Message(self.Owner, evBroadcast, LeaveCommand, &self);
}

bool NavFocusOnPress(TView& self, TEvent& event) {
  if (!(event.What & evMouse) || !self.MouseInView(event.Mouse.Where)) return true;
  // A view that cannot take the focus (a label, a history button) passes its click on to
  // its base class, which focuses the control it belongs to.
  if (!(self.Options & ofSelectable)) return true;
  if (self.Focus()) return true;
  self.ClearEvent(event);
  return false;
}

void NavSetKey(TEvent& event, uint16_t keyCode) {
  event.KeyDown.KeyCode = keyCode;
  event.KeyDown.Char = 0;
}

bool NavProbe(TView& self, uint16_t command, void* info) {
  return Message(self.Owner, evBroadcast, command, info) != nullptr;
}

bool NavActiveFocused(const TView& self) {
  return (self.State & (sfActive | sfFocused)) == (sfActive | sfFocused);
}
