/*
 * Checks the packing of calendar fields into a 32-bit DOS stamp, the way back, and the conversion
 * from host seconds, which clamps to the years a stamp can hold.
 */
#include "tv/filedlg/dos_time.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DosTime, PacksAndUnpacksFieldsInDosBitLayout) {
  const uint32_t packed = PackDosTime({1994, 3, 5, 14, 7, 31});
  // The year counts from 1980, so 1994 is stored as 14 above four bits of month and five of day.
  EXPECT_EQ(packed >> 16, (14u << 9) | (3u << 5) | 5u);       // date word
  EXPECT_EQ(packed & 0xFFFF, (14u << 11) | (7u << 5) | 15u);  // time word, seconds / 2
  const TDosDateTime t = UnpackDosTime(packed);
  EXPECT_EQ(t.Year, 1994);
  EXPECT_EQ(t.Month, 3);
  EXPECT_EQ(t.Day, 5);
  EXPECT_EQ(t.Hour, 14);
  EXPECT_EQ(t.Minute, 7);
  // Seconds are stored halved: 31 becomes 15 and comes back as 30.
  EXPECT_EQ(t.Second, 30);
}

TEST(DosTime, ZeroStampUnpacksToAllZero) {
  const TDosDateTime t = UnpackDosTime(0);
  EXPECT_EQ(t.Year, 0);
  EXPECT_EQ(t.Month, 0);
  EXPECT_EQ(t.Day, 0);
}

// Host times in local time; the test pins the zone so that the expected fields are fixed.
class DosTimeHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = getenv("TZ");
    hadTz_ = old != nullptr;
    // Copied into a string, because the setenv below may invalidate the pointer from getenv.
    if (old) oldTz_ = old;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    // An unset TZ and an empty one can mean different zones, so a variable that was absent is
    // removed again.
    if (hadTz_)
      setenv("TZ", oldTz_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  bool hadTz_ = false;
  std::string oldTz_;
};

TEST_F(DosTimeHost, ConvertsAndClampsToTheDosRange) {
  EXPECT_EQ(DosTimeFromHost(762876420), PackDosTime({1994, 3, 5, 14, 7, 0}));  // 1994-03-05 14:07
  EXPECT_EQ(DosTimeFromHost(0), PackDosTime({1980, 1, 1, 0, 0, 0}));           // 1970
  // Seven bits of year end at 1980 + 127 = 2107, and halved seconds make 58 the last one.
  EXPECT_EQ(DosTimeFromHost(4354819200), PackDosTime({2107, 12, 31, 23, 59, 58}));  // 2108
}

}  // namespace
