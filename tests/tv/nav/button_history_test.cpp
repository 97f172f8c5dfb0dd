// Buttons (pressing by mouse, Space and hot key, broadcasting, following the command set) and
// the history list (choosing, cancelling, recording the line's text).
#include <gtest/gtest.h>

#include "tests/tv/dialogs/dialog_fixture.h"
#include "tv/controls/button.h"
#include "tv/dialogs/history_window.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/nav/button.h"
#include "tv/nav/history.h"
#include "tv/nav/input_line.h"
#include "tv/objects/history_list.h"
#include "tv/platform/key_codes.h"

namespace {

using dialogs_test::DialogFixture;

// Counts the commands and broadcasts 200 and 201 it hears.
class TCountDialog : public TNavDialog {
 public:
  using TNavDialog::TNavDialog;
  // Each test compares these counters with running totals, so a press that sends twice, or in the
  // wrong form, shows as a wrong number.
  int Commands = 0, Broadcasts = 0;
  void* LastInfo = nullptr;
  void HandleEvent(TEvent& event) override {
    // Both kinds of event for 200 and 201 end here: they are counted, cleared and not passed to
    // TNavDialog. Everything else goes on to the base class, which the dialog needs for keys,
    // focus and closing.
    if ((event.What == evCommand || event.What == evBroadcast) &&
        (event.Message.Command == 200 || event.Message.Command == 201)) {
      (event.What == evCommand ? Commands : Broadcasts)++;
      // The tests expect the button's own address here, which tells which of the two buttons was
      // pressed.
      LastInfo = event.Message.InfoPtr;
      ClearEvent(event);
      return;
    }
    TNavDialog::HandleEvent(event);
  }
};

// The dialog holds, in the order of insertion, an input line, a button that sends command 200 and
// one that broadcasts 201. The tests rely on that order when they press Tab.
class ButtonTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    dialog_ = new TCountDialog(TRect(5, 2, 60, 14), "Knöpfe");
    line_ = new TNavInputLine(TRect(2, 2, 20, 3), 10);
    dialog_->Insert(line_);
    plain_ = new TButton(TRect(2, 5, 14, 7), "~P~lain", 200, bfNormal);
    dialog_->Insert(plain_);
    broadcasting_ = new TButton(TRect(16, 5, 28, 7), "~R~uf", 201, bfBroadcast);
    dialog_->Insert(broadcasting_);
    // The focus starts on the input line, so the first Tab in a test lands on plain_.
    dialog_->SelectNext(true);
    Run(dialog_);
  }
  TCountDialog* dialog_ = nullptr;
  TNavInputLine* line_ = nullptr;
  TButton* plain_ = nullptr;
  TButton* broadcasting_ = nullptr;
};

TEST_F(ButtonTest, PressedByHotKeySpaceAndClick) {
  // The hot key presses the button without moving the focus to it. The Tab below shows this: it
  // reaches plain_, the view after the input line.
  h_.Keys({kbAltP});
  EXPECT_EQ(dialog_->Commands, 1);
  EXPECT_EQ(dialog_->LastInfo, plain_);
  h_.Keys({kbTab});
  ASSERT_EQ(dialog_->Current, plain_);
  h_.Type(" ");
  EXPECT_EQ(dialog_->Commands, 2);
  h_.Type("p");  // the plain letter, while a button has the focus
  EXPECT_EQ(dialog_->Commands, 3);
  ClickIn(broadcasting_, 3, 0);
  EXPECT_EQ(dialog_->Broadcasts, 1) << "bfBroadcast: a broadcast instead of a command";
  EXPECT_EQ(dialog_->Commands, 3);
  EXPECT_EQ(dialog_->LastInfo, broadcasting_);
}

TEST_F(ButtonTest, ReleasedOutsideDoesNotPress) {
  // The second point lies 30 columns right and 3 rows down from the button's corner, at (32, 8) in
  // the dialog. That misses the other button too, which covers columns 16 to 27 and rows 5 and 6.
  TPoint in = plain_->MakeGlobal({3, 0}), out = plain_->MakeGlobal({30, 3});
  h_.Mouse(THeadlessTerminal::TMouseAction::Press, in.x, in.y);
  EXPECT_NE(RowOf(plain_).find(" Plain"), std::string::npos) << "drawn pressed while held";
  h_.Mouse(THeadlessTerminal::TMouseAction::Move, out.x, out.y);
  h_.Mouse(THeadlessTerminal::TMouseAction::Release, out.x, out.y);
  EXPECT_EQ(dialog_->Commands, 0);
}

TEST_F(ButtonTest, DisabledWithItsCommand) {
  h_.Post([] { TView::DisableCommand(200); });
  h_.Wait(100);  // the idle pass announces the changed command set
  EXPECT_TRUE(plain_->State & sfDisabled);
  h_.Keys({kbAltP});
  EXPECT_EQ(dialog_->Commands, 0);
  // The button has to hear of the change again before the next key. The final count of 1 also
  // shows that the press made while it was disabled was dropped and not kept for later.
  h_.Post([] { TView::EnableCommand(200); });
  h_.Wait(100);
  h_.Keys({kbAltP});
  EXPECT_EQ(dialog_->Commands, 1);
}

// The history list is reached through free functions and the id 11, not through the dialog, so
// SetUp empties it before adding three entries from oldest to newest. The history button gets the
// input line and the same id, which ties the three together.
class HistoryButtonTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    ClearHistory();
    for (const char* s : {"eins", "zwei", "drei"}) HistoryAdd(11, s);
    dialog_ = new TNavDialog(TRect(5, 2, 60, 18), "Verlauf");
    line_ = new TNavInputLine(TRect(2, 2, 20, 3), 10);
    dialog_->Insert(line_);
    history_ = new TNavHistory(TRect(20, 2, 23, 3), line_, 11);
    dialog_->Insert(history_);
    auto* ok = new TNavButton(TRect(2, 12, 14, 14), "O~K~", cmOK, bfDefault);
    dialog_->Insert(ok);
    dialog_->SelectNext(true);
    Run(dialog_);
  }
  // While the list is open its window is the dialog's current view. With any other view current,
  // or none, the cast gives null, so the tests assert on the result before using it.
  THistoryWindow* Window() { return dynamic_cast<THistoryWindow*>(dialog_->Current); }
  TNavDialog* dialog_ = nullptr;
  TNavInputLine* line_ = nullptr;
  TNavHistory* history_ = nullptr;
};

TEST_F(HistoryButtonTest, ClickOpensNewestFirstAndEnterChooses) {
  EXPECT_EQ(RowOf(history_), "▐↓▌");
  ClickIn(history_, 1);
  ASSERT_NE(Window(), nullptr);
  // Below the line, one column wider on each side.
  EXPECT_EQ(Window()->GetBounds(), TRect(1, 1, 21, 9));
  // Row 0 is the frame, so row 1 shows the first entry. The line is still empty at the click, and
  // no empty entry appears ahead of "drei".
  EXPECT_TRUE(RowOf(Window(), 1).starts_with("║ drei  ")) << "the newest first";
  h_.Keys({kbUp, kbEnter});  // from "zwei" (focused) up to "drei"
  EXPECT_EQ(dialog_->Current, line_);
  EXPECT_EQ(line_->Data, "drei");
}

TEST_F(HistoryButtonTest, EscOrAClickOutsideCancels) {
  h_.Type("neu");
  // Down in the input line opens the list as a click on the history button does.
  h_.Keys({kbDown});
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(RowOf(Window(), 1).starts_with("║ neu  ")) << "the line's text was recorded";
  h_.Keys({kbEsc});
  EXPECT_EQ(dialog_->Current, line_);
  EXPECT_EQ(line_->Data, "neu");
  h_.Keys({kbDown});
  ASSERT_NE(Window(), nullptr);
  // The dialog ends at column 60 and row 18, so this click is outside the dialog as well as
  // outside the list.
  h_.Click(70, 20);
  EXPECT_EQ(dialog_->Current, line_);
  EXPECT_EQ(line_->Data, "neu");
  // Both ways of cancelling close only the list; the dialog itself goes on running.
  EXPECT_FALSE(done_);
}

TEST_F(HistoryButtonTest, LeavingTheLineRecordsItsText) {
  h_.Type("vier");
  h_.Keys({kbTab});
  // Entries are indexed from the oldest, the reverse of the order in the window. With three from
  // SetUp and this one, the newest is at index 3.
  EXPECT_EQ(HistoryStr(11, HistoryCount(11) - 1), "vier");
}

}  // namespace
