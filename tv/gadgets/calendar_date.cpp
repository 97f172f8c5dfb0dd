/*
 * Supplies the calendar's date arithmetic: the local day comes from the C library, while month
 * lengths and weekdays come from chrono and so follow the Gregorian leap year rule.
 */
#include "tv/gadgets/calendar_date.h"

#include <chrono>
#include <ctime>

TDate SystemToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // On failure the caller gets TDate's default, 1 January 1970.
  if (!localtime_r(&now, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string_view GermanMonthName(int month) {
  static constexpr std::string_view kNames[12] = {"Januar",    "Februar", "März",     "April",
                                                  "Mai",       "Juni",    "Juli",     "August",
                                                  "September", "Oktober", "November", "Dezember"};
  return (month >= 1 && month <= 12) ? kNames[month - 1] : std::string_view();
}

int DaysInMonth(int year, int month) {
  using namespace std::chrono;
  auto last =
      year_month_day_last(std::chrono::year(year) / std::chrono::month(month) / std::chrono::last);
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

int WeekdayOf(int year, int month, int day) {
  using namespace std::chrono;
  weekday wd{sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day))};
  // The ISO numbering runs from 1 for Monday to 7 for Sunday.
  return static_cast<int>(wd.iso_encoding()) - 1;
}

void AddMonths(int& year, int& month, int delta) {
  // Counts months in one number: November 2024 plus 3 is 24298 + 3 = 24301, which splits into year
  // 2025 and month 2.
  int index = year * 12 + (month - 1) + delta;
  // Floor division keeps negative years right.
  year = index >= 0 ? index / 12 : -((-index + 11) / 12);
  month = index - year * 12 + 1;
}
