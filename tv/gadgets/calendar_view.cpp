/*
 * Draws one month as a title row, a weekday row and up to six rows of days, and moves through the
 * months by keys or mouse. Year and Month hold the month shown, and input changes them through
 * MoveMonths, which bounds the year and redraws. The current date is fetched anew at each drawing,
 * from Today when that is set, so the mark for today moves on with the next redraw.
 */
#include "tv/gadgets/calendar_view.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "tv/gadgets/gadget_stream_types.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"

namespace {
// Normal text and today's day: the window's scroller colours.
constexpr char kCalendarPalette[] = "\x06\x07";
}  // namespace

TCalendarView::TCalendarView(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable;
  // Needed for the repeat events that keep the month moving while the button is held.
  EventMask |= evMouseAuto;
  TDate today = CurrentDate();
  Year = today.Year;
  Month = today.Month;
}

TCalendarView::TCalendarView(TStream& s) : TView(s) {
  // Draw needs a valid month for its name and length, so values read from a stream are forced into
  // range.
  Year = std::clamp<int>(s.ReadI16(), 1, 9999);
  Month = std::clamp<int>(s.ReadU8(), 1, 12);
}

void TCalendarView::Store(TStream& s) const {
  TView::Store(s);
  s.WriteI16(static_cast<int16_t>(Year));
  s.WriteU8(static_cast<uint8_t>(Month));
}

uint16_t TCalendarView::StreamType() const {
  return kCalendarViewType;
}

TDate TCalendarView::CurrentDate() {
  return Today ? Today() : SystemToday();
}

void TCalendarView::MoveMonths(int delta) {
  AddMonths(Year, Month, delta);
  // The year is stored in 16 bits; stay in the range the calendar can show.
  if (Year < 1) {
    // The month is set as well, so that the view stops at the edge: one step back from January of
    // year 1 gives December of year 0, which becomes January of year 1 again.
    Year = 1;
    Month = 1;
  } else if (Year > 9999) {
    Year = 9999;
    Month = 12;
  }
  DrawView();
}

std::string_view TCalendarView::GetPalette() const {
  return {kCalendarPalette, 2};
}

void TCalendarView::Draw() {
  uint8_t normal = MapColor(1);
  uint8_t marked = MapColor(2);
  TDate today = CurrentDate();
  int first = WeekdayOf(Year, Month, 1);
  int days = DaysInMonth(Year, Month);
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b(Size.x);
    b.MoveChar(0, U' ', normal, Size.x);
    if (y == 0) {
      std::string title = std::string(GermanMonthName(Month)) + " " + std::to_string(Year);
      b.MoveStr(0, title, 0);
      // Written after the title, so the markers stay visible should the two overlap. HandleEvent
      // tests clicks against the same two columns.
      b.PutChar(kNextColumn, U'▲');
      b.PutChar(kPrevColumn, U'▼');
    } else if (y == 1) {
      b.MoveStr(0, kGermanWeekdayHeader, 0);
    } else {
      for (int column = 0; column < 7; ++column) {
        // With a month starting on Wednesday, first is 2: column 2 of the first week gives day 1,
        // while columns 0 and 1 give -1 and 0 and are left blank.
        int day = (y - 2) * 7 + column - first + 1;
        if (day < 1 || day > days) continue;
        char text[12];
        std::snprintf(text, sizeof text, "%2d", day);
        // Year and month are compared too, so the same day number in another month is not marked.
        bool isToday = today == TDate{Year, Month, day};
        // Three columns per day line up with the weekday header; attribute 0 keeps the row's
        // normal colour.
        b.MoveStr(column * 3, text, isToday ? marked : 0);
      }
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TCalendarView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evKeyDown) {
    uint16_t code = event.KeyDown.KeyCode;
    char ch = static_cast<char>(event.KeyDown.CharCode());
    // Up means a later month, matching the ▲ marker. Keys not tested here stay uncleared for other
    // views.
    if (code == kbUp || code == kbPgUp || ch == '+') {
      MoveMonths(1);
      ClearEvent(event);
    } else if (code == kbDown || code == kbPgDn || ch == '-') {
      MoveMonths(-1);
      ClearEvent(event);
    }
  } else if (event.What & (evMouseDown | evMouseAuto)) {
    // Held down on a marker, the month keeps moving with the mouse's repeat events.
    TPoint p = MakeLocal(event.Mouse.Where);
    if (p.y == 0 && p.x == kNextColumn) {
      MoveMonths(1);
    } else if (p.y == 0 && p.x == kPrevColumn) {
      MoveMonths(-1);
    }
    // Clicks beside the markers are consumed as well, without changing the month.
    ClearEvent(event);
  }
}
