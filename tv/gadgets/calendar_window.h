// TCalendarWindow: the window "Kalender" around a calendar view; movable and closable, of fixed
// size. Any number of them can be open.
#pragma once

#include "tv/views/window.h"

class TCalendarView;

class TCalendarWindow : public TWindow {
 public:
  // Top left corner in the desktop.
  explicit TCalendarWindow(TPoint origin = {1, 1});
  explicit TCalendarWindow(TStream& s);

  TCalendarView* Calendar = nullptr;

  // A window read from a damaged stream without its calendar is not valid.
  bool Valid(uint16_t command) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  static constexpr TPoint kSize{24, 10};
};
