/*
 * Converts between host time, separate fields and the packed stamp, with DosTimeFromHost clamping
 * the year before PackDosTime masks it.
 */
#include "tv/filedlg/dos_time.h"

uint32_t PackDosTime(const TDosDateTime& t) {
  // For 15 March 2024 this gives 44 << 9 | 3 << 5 | 15 = 0x586F.
  const uint32_t date = (static_cast<uint32_t>(t.Year - 1980) & 0x7F) << 9 |
                        (static_cast<uint32_t>(t.Month) & 0x0F) << 5 |
                        (static_cast<uint32_t>(t.Day) & 0x1F);
  const uint32_t time = (static_cast<uint32_t>(t.Hour) & 0x1F) << 11 |
                        (static_cast<uint32_t>(t.Minute) & 0x3F) << 5 |
                        (static_cast<uint32_t>(t.Second / 2) & 0x1F);
  return date << 16 | time;
}

TDosDateTime UnpackDosTime(uint32_t packed) {
  TDosDateTime t;
  const uint32_t date = packed >> 16, time = packed & 0xFFFF;
  // A zero date must not read as 1980, so Year keeps its default 0.
  if (date != 0) t.Year = static_cast<int>(date >> 9) + 1980;
  t.Month = static_cast<int>(date >> 5 & 0x0F);
  t.Day = static_cast<int>(date & 0x1F);
  t.Hour = static_cast<int>(time >> 11);
  t.Minute = static_cast<int>(time >> 5 & 0x3F);
  t.Second = static_cast<int>(time & 0x1F) * 2;
  return t;
}

uint32_t DosTimeFromHost(std::time_t value) {
  std::tm tm{};
  if (localtime_r(&value, &tm) == nullptr) return PackDosTime({1980, 1, 1, 0, 0, 0});
  const int year = tm.tm_year + 1900;
  if (year < 1980) return PackDosTime({1980, 1, 1, 0, 0, 0});
  // Unclamped, 2108 would give 128, which the 7-bit mask turns into 0, the year 1980.
  if (year > 2107) return PackDosTime({2107, 12, 31, 23, 59, 58});
  return PackDosTime({year, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec});
}
