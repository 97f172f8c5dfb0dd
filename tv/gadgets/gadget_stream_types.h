// Stream type ids of the accessories: the clock and memory displays, the calendar, the ASCII
// table, the puzzle and the calculator. They take 89..99; the numbers below stay free for the
// framework's own classes (the validators sit at 80..85).
#pragma once

#include <cstdint>

inline constexpr uint16_t kClockViewType = 89;
inline constexpr uint16_t kHeapViewType = 90;
inline constexpr uint16_t kCalendarViewType = 91;
inline constexpr uint16_t kCalendarWindowType = 92;
inline constexpr uint16_t kAsciiTableType = 93;
inline constexpr uint16_t kAsciiReportType = 94;
inline constexpr uint16_t kAsciiChartType = 95;
inline constexpr uint16_t kPuzzleViewType = 96;
inline constexpr uint16_t kPuzzleWindowType = 97;
// The calculator lives in tv/windows (it is a dialog) and registers itself there.
inline constexpr uint16_t kCalcDisplayType = 98;
inline constexpr uint16_t kCalculatorType = 99;
