/*
 * Answers shift-state queries from the installed provider, else from the attached event queue, or
 * 0 without one.
 */
#include "tv/views/shift_state.h"

#include "tv/views/screen.h"

namespace {
TShiftStateProvider currentProvider = nullptr;
}

uint8_t GetShiftState() {
  if (currentProvider) return currentProvider();
  TEventQueue* events = TScreen::Events();
  return events ? events->ShiftState() : 0;
}

void SetShiftStateProvider(TShiftStateProvider provider) {
  currentProvider = provider;
}
