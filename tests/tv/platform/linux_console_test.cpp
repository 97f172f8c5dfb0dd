/*
 * Checks the conversion of keyboard repeat settings into milliseconds, and that the console calls
 * report failure or no modifiers for a descriptor that is not a console.
 */
#include "tv/platform/linux_console.h"

#include <gtest/gtest.h>

namespace {

TEST(TypematicTiming, DelayAndRateIndicesInMilliseconds) {
  struct Case {
    uint8_t delay, rate;
    int delayMs, periodMs;
  };
  const Case cases[] = {
      {0, 0, 250, 33},  // 30 repeats a second, the fastest
      {1, 4, 500, 48},  // 20.7 a second
      {2, 8, 750, 67},  // 15
      {3, 12, 1000, 100}, {3, 20, 1000, 200}, {3, 31, 1000, 500},  // 2 a second, the slowest
  };
  for (const Case& c : cases) {
    TTypematicTiming t;
    ASSERT_TRUE(TypematicTiming(c.delay, c.rate, t));
    EXPECT_EQ(t.delayMs, c.delayMs);
    EXPECT_EQ(t.periodMs, c.periodMs);
  }
  TTypematicTiming t;
  // The first values out of range: delay goes from 0 to 3, rate from 0 to 31.
  EXPECT_FALSE(TypematicTiming(4, 0, t));
  EXPECT_FALSE(TypematicTiming(0, 32, t));
  // The period grows with every rate step.
  int last = 0;
  for (uint8_t rate = 0; rate < 32; ++rate) {
    ASSERT_TRUE(TypematicTiming(0, rate, t));
    // Strictly greater, so two equal neighbouring periods fail as well.
    EXPECT_GT(t.periodMs, last);
    last = t.periodMs;
  }
}

TEST(LinuxConsole, AnythingElseIsNoConsole) {
  // -1 is no open descriptor at all.
  EXPECT_FALSE(linux_console::IsConsole(-1));
  EXPECT_EQ(linux_console::ShiftState(-1), 0);
  EXPECT_FALSE(linux_console::StartTone(-1, 440, 10));
  EXPECT_FALSE(linux_console::SetRepeat(-1, 250, 33));
}

}  // namespace
