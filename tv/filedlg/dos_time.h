// Packed DOS time stamps, as the file dialogs keep them for each listed file: the date in the
// high word (bits 15-9 year - 1980, 8-5 month, 4-0 day), the time in the low word (bits 15-11
// hour, 10-5 minute, 4-0 seconds / 2).
#pragma once

#include <cstdint>
#include <ctime>

// A time stamp taken apart; every field 0 for the packed value 0.
struct TDosDateTime {
  int Year = 0;  // 1980..2107, or 0 when the date bits are 0
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// Packs the fields; out-of-range fields are masked to their bits.
uint32_t PackDosTime(const TDosDateTime& t);
// The fields of a packed stamp. A stamp whose date bits are all 0 gives year 0, month 0, day 0.
TDosDateTime UnpackDosTime(uint32_t packed);
// The packed local time of a host time value. DOS stamps cannot hold dates before 1980 or
// after 2107: such times give 1 January 1980, 00:00:00 or 31 December 2107, 23:59:58.
uint32_t DosTimeFromHost(std::time_t t);
