// What every navigating control shares: the flags byte and the leave command it adds to its
// framework base class, the probes between controls, and the common event rules.
//
// A navigating control's HandleEvent, unless NavFlags has nfNoNavigation, first
//   1. focuses the control when a mouse event lies inside it (so the first click acts at once;
//      when the focus cannot move, because the focused control refuses to be left, the event
//      ends there),
//   2. translates keys by its class's rules (cursor keys at the control's edges become Tab or
//      Shift+Tab, which the window turns into a move of the focus),
//   3. sends the leave broadcast: LeaveCommand, with the control as info, to its owner when
//      the focused control is about to be left by Tab, Shift+Tab or a mouse press elsewhere,
//      and its Valid(cmValid) holds (and, for a control validated when left, ofValidate, its
//      validation passes; when it does not, the event ends there, so the error shows once),
// and then calls its base class's HandleEvent.
#pragma once

#include <cstdint>

#include "tv/platform/event.h"

class TStream;
class TView;

// NavFlags bits; the others are kept and have no effect.
inline constexpr uint8_t nfNoNavigation = 0x02, nfNoLeaveBroadcast = 0x04;

// Broadcasts that controls answer by clearing them.
inline constexpr uint16_t cmProbeHistory = 50000;  // info: the input line; a history of it
inline constexpr uint16_t cmProbeDefault = 50001;  // info: none; the current default button

class TNavControl {
 public:
  virtual ~TNavControl() = default;

  uint8_t NavFlags = 0;
  uint16_t LeaveCommand = 0;  // broadcast when the focus leaves the control, 0 for none

  bool NavigationOn() const { return (NavFlags & nfNoNavigation) == 0; }
  // Step 3 for self (this control); may clear the event (see above).
  void NavLeave(TView& self, TEvent& event);

 protected:
  // NavFlags (8-bit), then LeaveCommand (16-bit), after the base class's fields.
  void LoadNav(TStream& s);
  void StoreNav(TStream& s) const;
};

// Step 1; false when the event is finished.
bool NavFocusOnPress(TView& self, TEvent& event);
// Changes a key event into another key.
void NavSetKey(TEvent& event, uint16_t keyCode);
// True when a view of self's owner answered the probe.
bool NavProbe(TView& self, uint16_t command, void* info);
// True when self is both active and focused.
bool NavActiveFocused(const TView& self);
