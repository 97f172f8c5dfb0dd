/*
 * Runs a calendar window on the headless terminal with the current day fixed at 15 March 2026, so
 * that titles, day rows and the marked day are known in advance. Keys and clicks on the markers
 * move the shown month, and the tests read the result from screen cells, colours and the view's
 * own fields. Two open windows and a stream copy show that the month belongs to each view.
 */
#include "tv/gadgets/calendar_window.h"

#include <gtest/gtest.h>

#include "tests/tv/gadgets/gadget_app.h"
#include "tv/gadgets/calendar_view.h"
#include "tv/platform/key_codes.h"

namespace {

// A calendar window at desktop (1, 1): its frame's top row is screen row 2, the calendar's
// title row screen row 3 from column 3 on.
class CalendarWindowTest : public GadgetTest {
 protected:
  void SetUp() override {
    GadgetTest::SetUp();
    // Set before the window opens, so that it starts in March 2026 whatever the real date is.
    TCalendarView::Today = [] { return TDate{2026, 3, 15}; };
    Start();
    window_ = Open(new TCalendarWindow({1, 1}));
  }
  void TearDown() override {
    GadgetTest::TearDown();
    // Today is static and would carry over into later tests. It is reset after the base class has
    // stopped the program that uses it.
    TCalendarView::Today = nullptr;
  }
  // 13 cells hold the longest title used here, "Dezember 2025".
  std::string Title() { return Cells(h_, 3, 3, 13); }
  // Screen position of the calendar cell (x, y).
  static TPoint At(int x, int y) { return {3 + x, 3 + y}; }

  TCalendarWindow* window_ = nullptr;
};

TEST_F(CalendarWindowTest, ShowsTheMonthOfTodayWithTodayMarked) {
  EXPECT_NE(h_.Row(2).find(" Kalender "), std::string::npos) << h_.Row(2);
  EXPECT_EQ(Cells(h_, 3, 3, 20), "März 2026        ▲ ▼");
  EXPECT_EQ(Cells(h_, 3, 4, 20), "Mo Di Mi Do Fr Sa So");
  EXPECT_EQ(Cells(h_, 3, 5, 20), "                   1");  // the 1st is a Sunday
  EXPECT_EQ(Cells(h_, 3, 7, 20), " 9 10 11 12 13 14 15");
  EXPECT_EQ(Cells(h_, 3, 10, 20), "30 31               ");
  // The 15th (Sunday, third week) in the other colour, the 14th beside it not.
  TPoint fifteenth = At(18, 4), fourteenth = At(15, 4);
  // Days are three columns apart, so Sunday starts at 6 * 3 = 18; the title and weekday rows come
  // first, so the third week is row 4.
  EXPECT_NE(h_.Attr(fifteenth.x, fifteenth.y), h_.Attr(fourteenth.x, fourteenth.y));
  EXPECT_EQ(h_.Attr(fifteenth.x, fifteenth.y), h_.Attr(fifteenth.x + 1, fifteenth.y));
}

TEST_F(CalendarWindowTest, KeysMoveByMonthAcrossYears) {
  struct Step {
    uint16_t key;
    const char* text;  // typed instead of the key when set
    const char* title;
  } steps[] = {
      {kbUp, nullptr, "April 2026"},
      {0, "+", "Mai 2026"},
      {kbPgUp, nullptr, "Juni 2026"},
      {kbDown, nullptr, "Mai 2026"},
      {0, "-", "April 2026"},
      {kbPgDn, nullptr, "März 2026"},
      {kbPgDn, nullptr, "Februar 2026"},
      {kbPgDn, nullptr, "Januar 2026"},
      {kbDown, nullptr, "Dezember 2025"},
      {kbUp, nullptr, "Januar 2026"},
  };
  for (const Step& s : steps) {
    if (s.text) {
      h_.Type(s.text);
    } else {
      h_.Keys({s.key});
    }
    // Only the title's own length is compared, since blanks follow the shorter ones.
    EXPECT_EQ(Title().substr(0, std::string(s.title).size()), s.title);
  }
  EXPECT_EQ(window_->Calendar->Year, 2026);
  EXPECT_EQ(window_->Calendar->Month, 1);
}

TEST_F(CalendarWindowTest, TodayIsMarkedOnlyInItsMonth) {
  TPoint fifteenth = At(18, 4);
  // Taken while March is shown; after the key no cell carries this colour to compare with.
  uint8_t marked = h_.Attr(fifteenth.x, fifteenth.y);
  h_.Keys({kbUp});  // April 2026: the 19th is on that place, unmarked
  EXPECT_EQ(Cells(h_, fifteenth.x, fifteenth.y, 2), "19");
  EXPECT_NE(h_.Attr(fifteenth.x, fifteenth.y), marked);
  // Rows 2 to 7 are the six week rows below the title and the weekday names.
  for (int y = 2; y < 8; ++y) {
    for (int x = 0; x < 20; ++x) {
      EXPECT_NE(h_.Attr(At(x, y).x, At(x, y).y), marked) << x << "," << y;
    }
  }
}

TEST_F(CalendarWindowTest, ClicksOnTheMarkersMoveByMonth) {
  TPoint next = At(TCalendarView::kNextColumn, 0), prev = At(TCalendarView::kPrevColumn, 0);
  h_.Click(next.x, next.y);
  h_.Click(next.x, next.y);
  EXPECT_EQ(Title().substr(0, 8), "Mai 2026");
  h_.Click(prev.x, prev.y);
  EXPECT_EQ(Title().substr(0, 10), "April 2026");
  h_.Click(At(10, 0).x, At(10, 0).y);  // the title itself: nothing
  h_.Click(At(10, 4).x, At(10, 4).y);  // a day: nothing
  EXPECT_EQ(Title().substr(0, 10), "April 2026");
}

TEST_F(CalendarWindowTest, SeveralWindowsKeepTheirOwnMonth) {
  auto* second = Open(new TCalendarWindow({30, 5}));
  h_.Keys({kbUp, kbUp});
  // The second window opened in March too; two steps in the focused one give May, and the first
  // stays.
  EXPECT_EQ(second->Calendar->Month, 5);
  EXPECT_EQ(window_->Calendar->Month, 3);
  EXPECT_EQ(TProgram::Desktop->Current, second);
  // Desktop (30, 5) puts the title at screen (32, 7), by the same offset of 2 as in the fixture.
  EXPECT_EQ(Cells(h_, 32, 7, 8), "Mai 2026");
}

TEST_F(CalendarWindowTest, StreamCopyComesBackEqual) {
  h_.Keys({kbUp, kbUp, kbUp, kbUp, kbUp, kbUp, kbUp, kbUp, kbUp, kbUp});  // Januar 2027
  // Moved off its opening place, so that the bounds check below proves the position was stored.
  h_.Post([this] { window_->MoveTo(10, 4); });
  std::string before = h_.Text();
  // window_ points to a destroyed window from here on; the rest uses the copy.
  TCalendarWindow* copy = ReplaceByCopy(window_);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->Calendar, nullptr);
  EXPECT_EQ(copy->Calendar->Year, 2027);
  EXPECT_EQ(copy->Calendar->Month, 1);
  EXPECT_EQ(copy->Title, "Kalender");
  EXPECT_EQ(copy->GetBounds(), TRect(10, 4, 34, 14));
  EXPECT_EQ(h_.Text(), before);
  // The copy works like the original.
  h_.Keys({kbDown});
  EXPECT_EQ(copy->Calendar->Month, 12);
}

}  // namespace
