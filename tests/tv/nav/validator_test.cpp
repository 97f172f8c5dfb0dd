// The validators: which texts a range, an optional range and a filter validator accept, and
// the German error box of the range validator.
#include <gtest/gtest.h>

#include "tests/tv/dialogs/dialog_fixture.h"
#include "tv/controls/validator.h"
#include "tv/nav/optional_range_validator.h"

namespace {

using dialogs_test::TMessageLog;

// The two validators may differ in one point only: the optional one also takes the empty text. The
// plain range refuses "" because there is no number in it to compare.
TEST(Validators, RangeAndOptionalRange) {
  struct {
    long min, max;
    const char* text;
    bool range, optional;
  } cases[] = {
      {1, 999, "1", true, true},    {1, 999, "999", true, true},
      {1, 999, "0", false, false},  {1, 999, "1000", false, false},
      {1, 999, "", false, true},    {1, 999, "+5", true, true},
      {1, 999, "-5", false, false}, {-10, 10, "-10", true, true},
      {-10, 10, "-", false, false}, {1, 999, "5a", false, false},
      {1, 999, " 5", false, false}, {0, 0x7FFFFFFF, "99999999999", false, false},
  };
  // Both validators get the same limits from the row, so a failure in one expectation alone points
  // at that class. In the last row the number exceeds even a 32-bit maximum and must be refused,
  // not wrapped into the range.
  for (const auto& c : cases) {
    TRangeValidator range(c.min, c.max);
    OptionalRangeValidator optional(c.min, c.max);
    EXPECT_EQ(range.IsValid(c.text), c.range) << c.text;
    EXPECT_EQ(optional.IsValid(c.text), c.optional) << c.text;
  }
}

// IsValidInput is asked while a text is still growing, so it can't apply the limits yet. The sign
// is the exception: "-" is refused for 1..9, where no negative number could follow, and accepted
// for -9..9.
TEST(Validators, TypingChecksOnlyTheCharacters) {
  TRangeValidator positive(1, 9), signed_(-9, 9);
  std::string text = "";
  EXPECT_TRUE(positive.IsValidInput(text, false)) << "an empty field may be typed into";
  text = "-";
  EXPECT_FALSE(positive.IsValidInput(text, false));
  EXPECT_TRUE(signed_.IsValidInput(text, false));
  text = "12";
  EXPECT_TRUE(positive.IsValidInput(text, false)) << "out of range, but may still be typed";
  TFilterValidator filter("abc");
  EXPECT_TRUE(filter.IsValid("abba"));
  EXPECT_FALSE(filter.IsValid("abd"));
}

TEST(Validators, RangeErrorIsAGermanErrorBox) {
  SetControlMessageBox(&TMessageLog::Record);
  TRangeValidator range(50, 9999);
  EXPECT_TRUE(range.Validate("50"));
  EXPECT_TRUE(TMessageLog::Texts.empty());
  EXPECT_FALSE(range.Validate("49"));
  ASSERT_EQ(TMessageLog::Texts.size(), 1u);
  EXPECT_EQ(TMessageLog::Texts[0], "Wert nicht im Bereich 50 bis 9999.");
  EXPECT_EQ(TMessageLog::Options[0], mfError | mfOKButton);
  // The hook and the log are static, so both are put back for whatever runs next in this process.
  SetControlMessageBox(nullptr);
  TMessageLog::Texts.clear();
  TMessageLog::Options.clear();
  EXPECT_FALSE(range.Validate("x")) << "without a message box the answer stays";
}

}  // namespace
