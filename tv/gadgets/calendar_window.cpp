/*
 * Builds a fixed-size window around one calendar view and saves and restores the two together. The
 * stream holds the window's own state first and then the reference to the calendar, so the reading
 * constructor and Store must keep the same order.
 */
#include "tv/gadgets/calendar_window.h"

#include "tv/gadgets/calendar_view.h"
#include "tv/gadgets/gadget_stream_types.h"

TCalendarWindow::TCalendarWindow(TPoint origin)
    : TWindow(TRect(origin, origin + kSize), "Kalender", wnNoNumber) {
  Flags = wfMove | wfClose;
  GrowMode = 0;
  Palette = wpGrayWindow;
  Calendar = new TCalendarView(TRect(2, 1, 2 + TCalendarView::kSize.x, 1 + TCalendarView::kSize.y));
  Insert(Calendar);
}

TCalendarWindow::TCalendarWindow(TStream& s) : TWindow(s) {
  TView* view = nullptr;
  GetSubViewPtr(s, &view);
  // A view of another type gives null here, which Valid then reports.
  Calendar = dynamic_cast<TCalendarView*>(view);
}

void TCalendarWindow::Store(TStream& s) const {
  TWindow::Store(s);
  PutSubViewPtr(s, Calendar);
}

uint16_t TCalendarWindow::StreamType() const {
  return kCalendarWindowType;
}

bool TCalendarWindow::Valid(uint16_t command) {
  if (command == cmValid && !Calendar) return false;
  return TWindow::Valid(command);
}
