#include <gtest/gtest.h>

#include "tests/support/headless_app.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/menus/status_line.h"
#include "tv/platform/key_codes.h"
#include "tv/views/background.h"
#include "tv/views/window.h"

namespace {

TEvent CommandEvent(uint16_t command, void* info = nullptr) {
  TEvent e;
  e.What = evCommand;
  e.Message.Command = command;
  e.Message.InfoPtr = info;
  return e;
}

// An application with two overlapping windows, "Eins" behind "Zwei".
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = new TApplication;
    app_->InitViews();
    one_ = new TWindow(TRect(2, 2, 40, 12), "Eins", 1);
    two_ = new TWindow(TRect(10, 5, 50, 15), "Zwei", 2);
    TProgram::Desktop->Insert(one_);
    TProgram::Desktop->Insert(two_);
    h_.Start(app_);
  }
  void Command(uint16_t command) {
    h_.Post([command] {
      TEvent e = CommandEvent(command);
      TProgram::Application->PutEvent(e);
    });
  }

  THarness h_{80, 25};
  TApplication* app_ = nullptr;
  TWindow* one_ = nullptr;
  TWindow* two_ = nullptr;
};

TEST_F(DesktopTest, DrawsFramesWithTitlesAndNumbersFrontWindowActive) {
  // Desktop rows are offset by the menu bar row.
  std::string top = h_.Row(6);
  EXPECT_NE(top.find("╔"), std::string::npos) << top;  // the front window has a double frame
  EXPECT_NE(top.find(" Zwei "), std::string::npos) << top;
  EXPECT_NE(top.find("[■]"), std::string::npos) << top;
  EXPECT_NE(h_.Row(3).find("┌"), std::string::npos) << h_.Row(3);  // "Eins" inactive
  EXPECT_NE(h_.Row(3).find(" Eins "), std::string::npos);
  EXPECT_EQ(TProgram::Desktop->Current, two_);
}

TEST_F(DesktopTest, AltDigitSelectsWindowByNumber) {
  h_.Keys({kbAlt1});
  EXPECT_EQ(TProgram::Desktop->Current, one_);
  EXPECT_EQ(TProgram::Desktop->First(), one_);
  EXPECT_NE(h_.Row(3).find("╔"), std::string::npos) << h_.Row(3);
}

TEST_F(DesktopTest, NextAndPrevCycleThroughWindows) {
  Command(cmPrev);  // front window to the back
  EXPECT_EQ(TProgram::Desktop->Current, one_);
  Command(cmNext);  // the one at the back comes forward
  EXPECT_EQ(TProgram::Desktop->Current, two_);
  // A view that cannot be selected behind the windows is passed over.
  h_.Post([] {
    auto* box = new TView(TRect(0, 0, 5, 2));
    TProgram::Desktop->InsertBefore(box, TProgram::Desktop->Background);
  });
  Command(cmNext);
  EXPECT_EQ(TProgram::Desktop->Current, one_);
}

TEST_F(DesktopTest, KeyboardMoveAndResizeThroughResizeCommand) {
  Command(cmResize);
  h_.Keys({kbRight, kbRight, kbDown, kbEnter});
  EXPECT_EQ(two_->Origin, TPoint(12, 6));
  EXPECT_EQ(two_->Size, TPoint(40, 10));
  Command(cmResize);
  h_.Key(kbRight, 0, kb::LeftShift);  // Shift+arrow grows
  h_.Keys({kbEnter});
  EXPECT_EQ(two_->Size, TPoint(41, 10));
  Command(cmResize);
  h_.Keys({kbLeft, kbLeft, kbEsc});  // Esc puts it back
  EXPECT_EQ(two_->Origin, TPoint(12, 6));
}

TEST_F(DesktopTest, MouseDragsTitleBarAndCloseIconCloses) {
  // Title row of "Zwei" is screen row 6 (desktop starts at row 1).
  h_.Mouse(THeadlessTerminal::TMouseAction::Press, 20, 6);
  h_.Mouse(THeadlessTerminal::TMouseAction::Move, 25, 8);
  h_.Mouse(THeadlessTerminal::TMouseAction::Release, 25, 8);
  EXPECT_EQ(two_->Origin, TPoint(15, 7));
  // Close icon at columns 2..4 of the frame.
  h_.Click(two_->Origin.x + 3, two_->Origin.y + 1);
  EXPECT_EQ(TProgram::Desktop->Current, one_);
  EXPECT_EQ(TProgram::Desktop->IndexOf(two_), -1);
}

TEST_F(DesktopTest, MouseResizesAtTheCornerAndZoomsAtTheIcon) {
  // "Zwei" spans screen columns 10..49 and rows 6..15; the resize corner is its last two cells.
  h_.Mouse(THeadlessTerminal::TMouseAction::Press, 49, 15);
  h_.Mouse(THeadlessTerminal::TMouseAction::Move, 55, 18);
  h_.Mouse(THeadlessTerminal::TMouseAction::Release, 55, 18);
  EXPECT_EQ(two_->GetBounds(), TRect(10, 5, 56, 18));
  // Not smaller than the least window size.
  h_.Mouse(THeadlessTerminal::TMouseAction::Press, 55, 18);
  h_.Mouse(THeadlessTerminal::TMouseAction::Move, 0, 0);
  h_.Mouse(THeadlessTerminal::TMouseAction::Release, 0, 0);
  EXPECT_EQ(two_->Size, TWindow::MinWinSize);
  // The zoom icon "[↑]" sits five cells from the right edge of the title row.
  TPoint icon = two_->MakeGlobal({two_->Size.x - 4, 0});
  EXPECT_NE(h_.Row(icon.y).find("[↑]"), std::string::npos) << h_.Row(icon.y);
  h_.Click(icon.x, icon.y);
  EXPECT_EQ(two_->Size, TProgram::Desktop->Size);
  EXPECT_NE(h_.Row(1).find("[↕]"), std::string::npos) << "zoomed: the icon changes";
  h_.Click(two_->Size.x - 4, 1);
  EXPECT_EQ(two_->Size, TWindow::MinWinSize);
}

TEST_F(DesktopTest, CascadeStaggersTheTileableWindowsFrontOneLast) {
  one_->Options |= ofTileable;
  two_->Options |= ofTileable;
  Command(cmCascade);
  TRect d = TProgram::Desktop->GetExtent();
  EXPECT_EQ(one_->GetBounds(), d) << "the back window takes the whole desktop";
  EXPECT_EQ(two_->GetBounds(), TRect(1, 1, d.b.x, d.b.y)) << "the front one is one step in";
  EXPECT_EQ(TProgram::Desktop->Current, two_);
}

TEST_F(DesktopTest, ZoomFillsDesktopAndRestores) {
  Command(cmZoom);
  EXPECT_EQ(two_->Size, TProgram::Desktop->Size);
  Command(cmZoom);
  EXPECT_EQ(two_->GetBounds(), TRect(10, 5, 50, 15));
}

TEST_F(DesktopTest, TileArrangesWithoutOverlap) {
  one_->Options |= ofTileable;
  two_->Options |= ofTileable;
  Command(cmTile);
  TRect a = one_->GetBounds(), b = two_->GetBounds();
  EXPECT_TRUE(TRect(a).Intersect(b).Empty());
  EXPECT_EQ(a.Height(), TProgram::Desktop->Size.y);
}

TEST(ProgramResize, FollowsTerminalSize) {
  THarness h(80, 25);
  auto* app = new TApplication;
  h.Start(app);
  h.Resize(120, 40);
  EXPECT_EQ(app->Size, TPoint(120, 40));
  EXPECT_EQ(TProgram::Desktop->Size, TPoint(120, 38));
  EXPECT_EQ(TProgram::StatusLine->Origin.y, 39);
}

TEST(ProgramQuit, QuitCommandEndsRun) {
  THarness h(80, 25);
  h.Start(new TApplication);
  h.Post([] {
    TEvent e = CommandEvent(cmQuit);
    TProgram::Application->PutEvent(e);
  });
  EXPECT_TRUE(h.Finished());
}

// A status line read from a resource comes with the place it was made at.
class StatusAtRowFive : public TApplication {
 public:
  TStatusLine* InitStatusLine(const TRect& r) override {
    return new TStatusLine(TRect(0, 5, r.b.x, 6), new TStatusDef(0, 0xFFFF, nullptr));
  }
};

TEST(ProgramLayout, DesktopFillsTheRowsBetweenMenuBarAndStatusLine) {
  THarness h(100, 30);
  auto* app = new StatusAtRowFive;
  app->InitViews();
  h.Start(app);
  EXPECT_EQ(TProgram::Desktop->GetBounds(), TRect(0, 1, 100, 29));
}

}  // namespace

namespace {

// A modal view run in the desktop leaves exactly the window that was current selected.
// A modal view run inside a group leaves exactly the view that was current selected, also when
// that view is not the front-most one.
TEST_F(DesktopTest, ExecViewRestoresTheCurrentViewAlone) {
  auto* back = new TView(TRect(1, 1, 10, 2));
  auto* front = new TView(TRect(1, 3, 10, 4));
  back->Options |= ofSelectable;
  front->Options |= ofSelectable;
  bool done = false;
  TView* modal = nullptr;
  h_.Post([&] {
    two_->Insert(back);
    two_->Insert(front);
    back->Select();
    modal = new TWindow(TRect(5, 2, 30, 8), "Modal", 0);
    two_->ExecView(modal);
    delete modal;
    done = true;
  });
  EXPECT_FALSE(done);
  EXPECT_EQ(two_->Current, modal);
  h_.Post([&] { modal->EndModal(cmCancel); });
  ASSERT_TRUE(done);
  EXPECT_EQ(two_->Current, back);
  EXPECT_TRUE(back->GetState(sfSelected));
  EXPECT_FALSE(front->GetState(sfSelected));
}

}  // namespace

namespace {

// A window that does not grow with the desktop (a dialog, an accessory) keeps its size when
// the terminal becomes smaller for a while: once the terminal is large again, the window is
// whole again instead of staying cut to the small size.
TEST_F(DesktopTest, AFixedWindowKeepsItsSizeThroughATemporarilySmallTerminal) {
  auto* fixed = new TWindow(TRect(10, 3, 70, 20), "Fest", 0);
  fixed->GrowMode = 0;
  h_.Post([fixed] { TProgram::Desktop->Insert(fixed); });
  h_.Resize(40, 12);
  h_.Resize(80, 25);
  EXPECT_EQ(fixed->GetBounds(), TRect(10, 3, 70, 20));
}

}  // namespace
