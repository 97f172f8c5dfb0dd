#include "tv/gadgets/clock_view.h"

#include <gtest/gtest.h>

#include "tests/tv/gadgets/gadget_app.h"
#include "tv/views/screen.h"

namespace {

TEST(ClockViewFormat, TwoDigitsEachAndSystemTimeInRange) {
  EXPECT_EQ(TClockView::Format({0, 0, 0}), "00:00:00");
  EXPECT_EQ(TClockView::Format({9, 5, 7}), "09:05:07");
  EXPECT_EQ(TClockView::Format({23, 59, 59}), "23:59:59");
  TClockTime now = TClockView::SystemTime();
  EXPECT_GE(now.Hour, 0);
  EXPECT_LE(now.Hour, 23);
  EXPECT_LE(now.Second, 60);
}

class ClockViewTest : public GadgetTest {
 protected:
  void SetUp() override {
    GadgetTest::SetUp();
    // The program's place: the last nine columns of the menu bar's row.
    app_->Clock = new TClockView(TRect(71, 0, 80, 1), [this] { return now_; });
    app_->Insert(app_->Clock);
    Start();
  }
  TClockTime now_{12, 34, 56};
};

TEST_F(ClockViewTest, ShowsTimeTopRightAndRedrawsOnlyWhenTheSecondChanges) {
  EXPECT_EQ(Cells(h_, 71, 0, 9), " 12:34:56");
  // Same second: Idle finds nothing to draw.
  int presents = h_.Terminal().PresentCount();
  h_.Wait(200);
  h_.Wait(200);
  EXPECT_EQ(h_.Terminal().PresentCount(), presents);
  now_.Second = 57;
  h_.Wait(200);
  EXPECT_EQ(Cells(h_, 71, 0, 9), " 12:34:57");
  EXPECT_GT(h_.Terminal().PresentCount(), presents);
}

// A new second draws the clock alone: a mark left in the desktop's cells stays until the next
// full redraw, which draws it over.
TEST_F(ClockViewTest, ATickDrawsTheClockOnly) {
  h_.Post([] { TScreen::Buffer().At(5, 5).Ch = U'#'; });
  now_.Second = 57;
  h_.Wait(200);
  EXPECT_EQ(Cells(h_, 71, 0, 9), " 12:34:57");
  EXPECT_EQ(h_.Terminal().Char(5, 5), U'#');
  h_.Post([] { TScreen::Invalidate(); });
  EXPECT_NE(h_.Terminal().Char(5, 5), U'#');
}

TEST_F(ClockViewTest, StreamCopyKeepsPlaceAndShowsTheTime) {
  h_.Post([this] {
    std::unique_ptr<TClockView> copy = StreamCopy<TClockView>(*app_->Clock);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetBounds(), app_->Clock->GetBounds());
    copy->SetTimeSource([this] { return now_; });
    EXPECT_EQ(copy->Text(), "12:34:56");
  });
}

}  // namespace
