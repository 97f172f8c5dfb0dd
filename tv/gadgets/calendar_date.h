// Dates for the calendar: a day of the Gregorian calendar, the German month names, the length
// of a month and the weekday a day falls on.
#pragma once

#include <functional>
#include <string_view>

struct TDate {
  int Year = 1970;
  int Month = 1;  // 1 = January
  int Day = 1;    // 1 .. DaysInMonth
  friend bool operator==(const TDate&, const TDate&) = default;
};

// Where "today" comes from; an empty source reads the system's local date.
using TDateSource = std::function<TDate()>;

// Today's local date.
TDate SystemToday();
// "Januar" .. "Dezember" (UTF-8) for 1..12, empty for anything else.
std::string_view GermanMonthName(int month);
// The weekday columns of the calendar, Monday first.
inline constexpr std::string_view kGermanWeekdayHeader = "Mo Di Mi Do Fr Sa So";
// 28..31 for a month 1..12 of any year.
int DaysInMonth(int year, int month);
// 0 for Monday .. 6 for Sunday.
int WeekdayOf(int year, int month, int day);
// Moves a month (1..12) of a year by delta months forwards or backwards.
void AddMonths(int& year, int& month, int delta);
