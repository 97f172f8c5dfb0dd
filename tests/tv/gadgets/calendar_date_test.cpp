/*
 * Checks the calendar's date arithmetic and German names with fixed tables, without a window.
 * Months count from 1, weekdays from 0 for Monday.
 */
#include "tv/gadgets/calendar_date.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarDate, MonthLengthsWithLeapYears) {
  struct Case {
    // 1900 and 2000 separate the century rules: a year divisible by 100 is a leap year only when
    // 400 divides it too.
    int year, month, days;
  } cases[] = {{2026, 1, 31}, {2026, 2, 28}, {2024, 2, 29},  {1900, 2, 28}, {2000, 2, 29},
               {2026, 4, 30}, {2026, 9, 30}, {2026, 12, 31}, {1, 1, 31},    {9999, 12, 31}};
  for (const Case& c : cases) {
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
}

TEST(CalendarDate, WeekdaysMondayFirst) {
  struct Case {
    int year, month, day, weekday;
  } cases[] = {{2024, 1, 1, 0}, {2026, 12, 22, 1}, {2026, 3, 1, 6},
               {2000, 1, 1, 5}, {2000, 2, 29, 1},  {1970, 1, 1, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(WeekdayOf(c.year, c.month, c.day), c.weekday)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(CalendarDate, MonthArithmeticCrossesYears) {
  struct Case {
    // AddMonths changes year and month in place. March 2026 less 25 months is February 2024; the
    // step from year 0 to -1 needs division that rounds down, or the month would leave 1 to 12.
    int year, month, delta, toYear, toMonth;
  } cases[] = {{2026, 12, 1, 2027, 1}, {2026, 1, -1, 2025, 12}, {2026, 3, -25, 2024, 2},
               {2026, 3, 24, 2028, 3}, {2026, 6, 0, 2026, 6},   {0, 1, -1, -1, 12}};
  for (const Case& c : cases) {
    int year = c.year, month = c.month;
    AddMonths(year, month, c.delta);
    EXPECT_EQ(year, c.toYear) << c.year << "-" << c.month << " + " << c.delta;
    EXPECT_EQ(month, c.toMonth) << c.year << "-" << c.month << " + " << c.delta;
  }
}

TEST(CalendarDate, GermanNames) {
  EXPECT_EQ(GermanMonthName(1), "Januar");
  EXPECT_EQ(GermanMonthName(3), "März");
  EXPECT_EQ(GermanMonthName(12), "Dezember");
  EXPECT_EQ(GermanMonthName(0), "");
  EXPECT_EQ(GermanMonthName(13), "");
  TDate today = SystemToday();
  // The real clock is read here, so only a lower bound can be checked.
  EXPECT_GE(today.Year, 2000);
  EXPECT_EQ(kGermanWeekdayHeader, "Mo Di Mi Do Fr Sa So");
}

}  // namespace
