// The logical screen: the size a screen mode sets, clipped to the terminal, the palette the
// mode chooses, and where the cursor shows.
#include "tv/views/screen.h"

#include <gtest/gtest.h>

#include "tests/support/headless_app.h"
#include "tv/app/app_palette.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/menus/status_line.h"
#include "tv/views/window.h"

namespace {

class ScreenModeTest : public ::testing::Test {
 protected:
  // The mode is program-wide; the next program starts following the terminal again.
  static void Reset() {
    TScreen::ScreenMode = smFollowTerminal;
    TProgram::AppPalette = apColor;
  }
  // Runs after a failed test too, so a changed mode cannot leak into the next one.
  void TearDown() override { Reset(); }
};

// The expected size is the smaller of mode and terminal, taken separately for width and height.
// Mode 0x55 asks for 132x25, so a 100x30 terminal gives 100x25; smCO80 with smFont8x8 asks for
// 80x50 and gets 80x30 there.
TEST_F(ScreenModeTest, AModeTakesItsSizeClippedToTheTerminalAndChoosesThePalette) {
  struct {
    uint16_t mode;
    TPoint terminal;
    TPoint screen;
    int palette;
  } cases[] = {
      {smFollowTerminal, {150, 60}, {150, 60}, apColor},
      {smCO80, {150, 60}, {80, 25}, apColor},
      {smCO80 | smFont8x8, {150, 60}, {80, 50}, apColor},
      {smBW80, {150, 60}, {80, 25}, apBlackWhite},
      {smMono, {150, 60}, {80, 25}, apMonochrome},
      {0x41, {150, 60}, {132, 25}, apColor},
      {0x54, {150, 60}, {132, 43}, apColor},
      {0x55 | smFont8x8, {150, 60}, {132, 50}, apColor},
      {smCO80 | smFont8x8, {100, 30}, {80, 30}, apColor},  // clipped to the terminal
      {0x55, {100, 30}, {100, 25}, apColor},
  };
  for (auto c : cases) {
    THarness h(c.terminal.x, c.terminal.y);
    auto* app = new TApplication;
    h.Start(app);
    // The checks below read the result at once, so they rely on the posted function having run
    // when Post returns.
    h.Post([&] { app->SetScreenMode(c.mode); });
    SCOPED_TRACE(testing::Message() << "mode 0x" << std::hex << c.mode);
    EXPECT_EQ(app->Size, c.screen);
    EXPECT_EQ(TScreen::ScreenMode, c.mode);
    EXPECT_EQ(TProgram::AppPalette, c.palette);
    EXPECT_EQ(app->GetPalette(), TProgram::Palettes[c.palette]);
    EXPECT_EQ(TProgram::StatusLine->Origin.y, c.screen.y - 1) << "status line on the last row";
    // Two rows are not the desktop's: the status line at the bottom and the row above the desktop.
    // An 80x25 screen leaves 80x23, with the status line on row 24.
    EXPECT_EQ(TProgram::Desktop->Size, TPoint(c.screen.x, c.screen.y - 2));
    EXPECT_NE(h.Row(c.screen.y - 1).find("Alt+X"), std::string::npos);
    // Without this the next case would start in the mode and palette of this one.
    Reset();
  }
}

TEST_F(ScreenModeTest, AFixedModeStaysWhenTheTerminalGrowsAndFollowingComesBack) {
  THarness h(100, 30);
  auto* app = new TApplication;
  h.Start(app);
  EXPECT_EQ(app->Size, TPoint(100, 30)) << "the program starts following the terminal";
  h.Post([&] { app->SetScreenMode(smCO80 | smFont8x8); });
  EXPECT_EQ(app->Size, TPoint(80, 30));
  h.Resize(120, 60);
  // The full 80x50 comes back, so the size is worked out from the mode again and not from the
  // earlier clipped 80x30.
  EXPECT_EQ(app->Size, TPoint(80, 50));
  h.Resize(60, 20);
  EXPECT_EQ(app->Size, TPoint(60, 20));
  h.Post([&] { app->SetScreenMode(smFollowTerminal); });
  h.Resize(90, 35);
  EXPECT_EQ(app->Size, TPoint(90, 35));
}

// A selectable view that shows the cursor.
class TCursorView : public TView {
 public:
  explicit TCursorView(const TRect& r) : TView(r) {
    Options |= ofSelectable;
    ShowCursor();
  }
};

TEST(ScreenCursor, ShowsAtTheFocusedViewsCursorWhenTheCellIsItsOwn) {
  THarness h(80, 25);
  auto* app = new TApplication;
  // The window goes into TProgram::Desktop before Start, so the views have to exist by then.
  app->InitViews();
  auto* w = new TWindow(TRect(5, 3, 45, 12), "Cursor", 0);
  auto* view = new TCursorView(TRect(1, 1, 30, 2));
  w->Insert(view);
  // Inserted after the view and therefore in front of it, hiding the view's columns 0 to 4.
  auto* cover = new TView(TRect(1, 1, 6, 2));  // in front of the view's first cells
  w->Insert(cover);
  TProgram::Desktop->Insert(w);
  view->Select();
  h.Start(app);
  // Desktop row 1, window at (5, 3), view at (1, 1) of it.
  h.Post([&] { view->SetCursor(10, 0); });
  // The origins add up: x is 5 + 1 + 10 = 16, y is 1 + 3 + 1 + 0 = 5.
  EXPECT_EQ(h.Terminal().CursorPos(), TPoint(16, 5));
  EXPECT_EQ(h.Terminal().CursorShape(), TCursorShape::Underline);
  h.Post([&] { view->BlockCursor(); });
  EXPECT_EQ(h.Terminal().CursorShape(), TCursorShape::Block);
  h.Post([&] { view->SetCursor(2, 0); });
  EXPECT_EQ(h.Terminal().CursorShape(), TCursorShape::Hidden) << "the cell is covered";
  // The view is 29 columns wide, so column 40 lies beyond its right edge.
  h.Post([&] { view->SetCursor(40, 0); });
  EXPECT_EQ(h.Terminal().CursorShape(), TCursorShape::Hidden) << "outside the view";
  h.Post([&] {
    // Back on an uncovered cell first, so that only HideCursor can account for the hidden cursor.
    view->SetCursor(10, 0);
    view->HideCursor();
  });
  EXPECT_EQ(h.Terminal().CursorShape(), TCursorShape::Hidden);
  h.Post([&] { view->ShowCursor(); });
  // The block shape set earlier outlasts hiding and showing.
  EXPECT_EQ(h.Terminal().CursorShape(), TCursorShape::Block);
  // Another window in front takes the focus: the view's cursor goes.
  h.Post([&] { TProgram::Desktop->Insert(new TWindow(TRect(0, 0, 30, 8), "Vorn", 0)); });
  // The new window spans screen columns 0 to 29 and rows 1 to 8, so it also covers the cursor's
  // cell at (16, 5).
  EXPECT_EQ(h.Terminal().CursorShape(), TCursorShape::Hidden);
}

}  // namespace
