// TCalendarView: one month as a table of weeks, Monday first, with today in another colour.
// Up, "+" and PgUp go to the next month, Down, "-" and PgDn to the previous one; the markers
// ▲ and ▼ in the title row do the same when clicked.
//
// Layout (20 x 8 cells):
//   row 0   "März 2026" at the left, ▲ at column 17, ▼ at column 19
//   row 1   "Mo Di Mi Do Fr Sa So"
//   rows 2+ the days, two digits each, three columns per weekday
#pragma once

#include "tv/gadgets/calendar_date.h"
#include "tv/views/view.h"

class TCalendarView : public TView {
 public:
  // Shows the month of today.
  explicit TCalendarView(const TRect& bounds);
  explicit TCalendarView(TStream& s);

  int Year = 1970;
  int Month = 1;  // 1..12

  // Moves the shown month by delta months.
  void MoveMonths(int delta);
  // Today's date through Today (the system's date when it is empty).
  static TDate CurrentDate();

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  // Columns of the markers in the title row.
  static constexpr int kNextColumn = 17;  // ▲
  static constexpr int kPrevColumn = 19;  // ▼
  static constexpr TPoint kSize{20, 8};

  // The source of "today" for every calendar (tests set it; empty: the system's date).
  static inline TDateSource Today;
};
