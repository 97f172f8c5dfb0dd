// The keyboard walk of the navigating controls, driven through real keys and clicks in a
// running application: Enter, the cursor keys at the edges of fields and lists, the history
// probe, NavFlags, the input line's clipboard keys and the leave broadcast.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/tv/dialogs/dialog_fixture.h"
#include "tv/dialogs/history_window.h"
#include "tv/dialogs/list_box.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/nav/button.h"
#include "tv/nav/history.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/objects/history_list.h"
#include "tv/objects/string_collection.h"
#include "tv/platform/key_codes.h"

namespace {

using dialogs_test::DialogFixture;
using dialogs_test::TFakeClipboard;
using dialogs_test::TMessageLog;

// A form: two input lines, a list box between them and an OK button.
struct TForm {
  TNavDialog* Dialog = nullptr;
  TNavInputLine* First = nullptr;
  TListBox* List = nullptr;
  TNavInputLine* Second = nullptr;
  TNavButton* Ok = nullptr;
  TStringCollection Items;
};

void BuildForm(TForm& f, bool withDefault, int items) {
  f.Dialog = new TNavDialog(TRect(10, 2, 60, 20), "Formular");
  f.First = new TNavInputLine(TRect(3, 2, 20, 3), 10);
  f.Dialog->Insert(f.First);
  f.List = new TListBox(TRect(3, 4, 20, 8), 1, nullptr);
  f.Dialog->Insert(f.List);
  f.Second = new TNavInputLine(TRect(3, 9, 20, 10), 10);
  f.Dialog->Insert(f.Second);
  f.Ok = new TNavButton(TRect(3, 12, 15, 14), "O~K~", cmOK, withDefault ? bfDefault : bfNormal);
  f.Dialog->Insert(f.Ok);
  for (int i = 0; i < items; ++i) f.Items.InsertString("Eintrag " + std::to_string(i));
  TListBoxRec rec{&f.Items, 0};
  f.List->SetData(&rec);
  f.Dialog->SelectNext(true);
}

class NavControlsTest : public DialogFixture {
 protected:
  TView* Current() { return form_.Dialog->Current; }
  TForm form_;
};

TEST_F(NavControlsTest, EnterWalksWithoutDefaultButton) {
  BuildForm(form_, false, 3);
  Run(form_.Dialog);
  ASSERT_EQ(Current(), form_.First);
  h_.Keys({kbEnter});
  EXPECT_EQ(Current(), form_.List);
  h_.Keys({kbTab, kbEnter});  // from the second line to the button
  EXPECT_EQ(Current(), form_.Ok);
  EXPECT_FALSE(done_);
  h_.Keys({kbEnter});  // the focused button is the default now
  EXPECT_TRUE(done_);
  EXPECT_EQ(result_, cmOK);
}

TEST_F(NavControlsTest, EnterClosesThroughDefaultButton) {
  BuildForm(form_, true, 3);
  Run(form_.Dialog);
  h_.Type("abc");
  h_.Keys({kbEnter});
  EXPECT_TRUE(done_);
  EXPECT_EQ(result_, cmOK);
  EXPECT_EQ(form_.First->Data, "abc");
}

TEST_F(NavControlsTest, DownOpensHistoryOrWalks) {
  BuildForm(form_, true, 3);
  auto* history = new TNavHistory(TRect(20, 2, 23, 3), form_.First, 7);
  form_.Dialog->Insert(history);
  ClearHistory();
  HistoryAdd(7, "alt");
  HistoryAdd(7, "neu");
  Run(form_.Dialog);
  ASSERT_EQ(Current(), form_.First);
  h_.Keys({kbDown});
  auto* window = dynamic_cast<THistoryWindow*>(Current());
  ASSERT_NE(window, nullptr) << "Down should open the history list";
  EXPECT_NE(h_.Text().find("neu"), std::string::npos);
  h_.Keys({kbEnter});  // the entry before the newest is focused
  EXPECT_EQ(Current(), form_.First);
  EXPECT_EQ(form_.First->Data, "alt");
  EXPECT_FALSE(done_);

  // The second line has no history: Down walks on to the button.
  h_.Keys({kbTab, kbTab});
  ASSERT_EQ(Current(), form_.Second);
  h_.Keys({kbDown});
  EXPECT_EQ(Current(), form_.Ok);
}

TEST_F(NavControlsTest, LeftAndUpAtTheEdgesOfInputLines) {
  BuildForm(form_, true, 3);
  uint8_t rec[11] = {3, 'a', 'b', 'c'};
  form_.Second->SetData(rec);
  Run(form_.Dialog);
  h_.Keys({kbTab, kbTab});
  ASSERT_EQ(Current(), form_.Second);
  // The whole text is selected: Left only moves the cursor.
  h_.Keys({kbLeft});
  EXPECT_EQ(Current(), form_.Second);
  EXPECT_EQ(form_.Second->CurPos, 2);
  h_.Keys({kbHome, kbLeft});
  EXPECT_EQ(Current(), form_.List);
  h_.Keys({kbShiftTab});
  ASSERT_EQ(Current(), form_.First);
  h_.Keys({kbLeft});  // empty line: to the previous control (round to the button)
  EXPECT_EQ(Current(), form_.Ok);
  h_.Keys({kbTab, kbTab, kbTab});
  ASSERT_EQ(Current(), form_.Second);
  h_.Keys({kbUp});  // Up always walks back
  EXPECT_EQ(Current(), form_.List);
  h_.Keys({kbTab, kbEnd, kbRight});  // Right after the last character walks on
  EXPECT_EQ(Current(), form_.Ok);
}

TEST_F(NavControlsTest, ListWalksOnlyAtItsEnds) {
  BuildForm(form_, true, 3);
  Run(form_.Dialog);
  h_.Keys({kbTab});
  ASSERT_EQ(Current(), form_.List);
  h_.Keys({kbDown, kbDown});
  EXPECT_EQ(form_.List->Focused, 2);
  EXPECT_EQ(Current(), form_.List);
  h_.Keys({kbUp});
  EXPECT_EQ(form_.List->Focused, 1);
  EXPECT_EQ(Current(), form_.List);
  h_.Keys({kbUp, kbUp});  // on item 0, Up leaves
  EXPECT_EQ(Current(), form_.First);
  h_.Keys({kbTab, kbCtrlPgDn, kbRight});  // Right on the last item walks on
  EXPECT_EQ(Current(), form_.Second);
}

TEST_F(NavControlsTest, EmptyListWalksBackButNotOn) {
  BuildForm(form_, true, 0);
  Run(form_.Dialog);
  struct {
    uint16_t key;
    bool leaves;
  } cases[] = {{kbDown, false}, {kbRight, false}, {kbUp, true}, {kbLeft, true}};
  for (auto c : cases) {
    h_.Post([this] { form_.List->Focus(); });
    ASSERT_EQ(Current(), form_.List);
    h_.Keys({c.key});
    EXPECT_EQ(Current(), c.leaves ? static_cast<TView*>(form_.First) : form_.List)
        << "key " << std::hex << c.key;
  }
  EXPECT_NE(RowOf(form_.List).find("<leer>"), std::string::npos);
}

TEST_F(NavControlsTest, NavFlagsBitTwoSwitchesRulesOffButKeepsClipboardKeys) {
  BuildForm(form_, false, 3);
  form_.First->NavFlags = nfNoNavigation;
  TFakeClipboard clipboard;
  clipboard.Text = "Text";
  SetClipboardAccess(&clipboard);
  Run(form_.Dialog);
  for (uint16_t key : {kbEnter, kbDown, kbUp, kbLeft, kbRight, kbCtrlEnter}) {
    h_.Keys({key});
    EXPECT_EQ(Current(), form_.First) << "key " << std::hex << key;
  }
  h_.Keys({kbShiftIns});
  EXPECT_EQ(form_.First->Data, "Text");
  // A click still focuses the button, but only through the framework's rule.
  form_.Ok->NavFlags = nfNoNavigation;
  ClickIn(form_.Ok, 4, 0);
  EXPECT_TRUE(done_);
}

struct ClipboardCase {
  const char* name;
  const char* initial;   // text of the line (max 8 bytes), selected when focused
  uint16_t before;       // key pressed first (0: none, the whole text stays selected)
  uint16_t key;          // the clipboard key
  const char* clipText;  // clipboard content
  const char* data;      // the line afterwards
  const char* copied;    // what the clipboard got ("" for nothing)
};

class ClipboardKeysTest : public DialogFixture,
                          public ::testing::WithParamInterface<ClipboardCase> {};

TEST_P(ClipboardKeysTest, ActOnSelectionAndClipboard) {
  const ClipboardCase& c = GetParam();
  TFakeClipboard clipboard;
  clipboard.Text = c.clipText;
  SetClipboardAccess(&clipboard);
  auto* d = new TNavDialog(TRect(5, 2, 45, 10), "Ablage");
  auto* line = new TNavInputLine(TRect(2, 2, 30, 3), 8);
  d->Insert(line);
  uint8_t rec[9] = {};
  rec[0] = static_cast<uint8_t>(std::strlen(c.initial));
  std::memcpy(rec + 1, c.initial, rec[0]);
  line->SetData(rec);
  Run(d);
  if (c.before) h_.Keys({c.before});
  h_.Keys({c.key});
  EXPECT_EQ(line->Data, c.data);
  EXPECT_EQ(clipboard.Selection, c.copied);
  EXPECT_EQ(line->CurPos, static_cast<int>(line->Data.size()))
      << "the cursor stays behind what was inserted, or where the deletion began";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ClipboardKeysTest,
    ::testing::Values(
        ClipboardCase{"PasteFirstLineOnly", "", 0, kbShiftIns, "erste\r\nzweite", "erste", ""},
        ClipboardCase{"PasteStopsAtLineFeed", "", 0, kbShiftIns, "ab\ncd", "ab", ""},
        ClipboardCase{"PasteReplacesSelection", "alt", 0, kbShiftIns, "neu", "neu", ""},
        ClipboardCase{"PasteCutAtMaxLen", "", 0, kbShiftIns, "0123456789", "01234567", ""},
        ClipboardCase{"PasteIntoFullLineNothing", "12345678", kbEnd, kbShiftIns, "xyz", "12345678",
                      ""},
        ClipboardCase{"CopyKeepsText", "abc", 0, kbCtrlIns, "", "abc", "abc"},
        ClipboardCase{"CutCopiesAndDeletes", "abc", 0, kbShiftDel, "", "", "abc"},
        ClipboardCase{"DeleteDoesNotCopy", "abc", 0, kbCtrlDel, "", "", ""},
        ClipboardCase{"CopyWithoutSelectionNothing", "abc", kbEnd, kbCtrlIns, "", "abc", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavControlsTest, ClipboardKeysNeedAClipboard) {
  BuildForm(form_, false, 3);
  Run(form_.Dialog);
  h_.Type("abc");
  h_.Keys({kbShiftDel, kbShiftIns});
  EXPECT_EQ(form_.First->Data, "abc");
}

TEST_F(NavControlsTest, PasteIsDrawnAndScrollsToTheCursor) {
  TFakeClipboard clipboard;
  clipboard.Text = "0123456789ABCDEFGHIJ";
  SetClipboardAccess(&clipboard);
  auto* d = new TNavDialog(TRect(5, 2, 45, 10), "Ablage");
  auto* line = new TNavInputLine(TRect(2, 2, 12, 3), 30);
  d->Insert(line);
  Run(d);
  h_.Keys({kbShiftIns});
  EXPECT_EQ(line->Data, "0123456789ABCDEFGHIJ");
  EXPECT_EQ(RowOf(line), "◄CDEFGHIJ ") << "the line shows its end with the cursor";
}

TEST_F(NavControlsTest, ShiftArrowsAfterAPasteSelectFromTheCursor) {
  TFakeClipboard clipboard;
  clipboard.Text = "12qqq";
  SetClipboardAccess(&clipboard);
  auto* d = new TNavDialog(TRect(5, 2, 45, 10), "Gehe zur");
  auto* line = new TNavInputLine(TRect(2, 2, 12, 3), 8);
  d->Insert(line);
  Run(d);
  h_.Keys({kbShiftIns});
  ASSERT_EQ(line->Data, "12qqq");
  h_.Key(kbLeft, 0, kb::LeftShift);
  EXPECT_EQ(line->SelStart, 4);
  EXPECT_EQ(line->SelEnd, 5);  // the last "q", not "12qq" from the field's start
  // After a deletion too.
  h_.Keys({kbCtrlDel});
  ASSERT_EQ(line->Data, "12qq");
  h_.Key(kbLeft, 0, kb::LeftShift);
  EXPECT_EQ(line->SelStart, 3);
  EXPECT_EQ(line->SelEnd, 4);
}

// A dialog that records the leave broadcasts it hears and who had the focus then.
class TLeaveDialog : public TNavDialog {
 public:
  using TNavDialog::TNavDialog;
  struct TSeen {
    void* info;
    TView* current;
  };
  std::vector<TSeen> Seen;
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Message.Command == 700)
      Seen.push_back({event.Message.InfoPtr, Current});
    TNavDialog::HandleEvent(event);
  }
};

class LeaveBroadcastTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    RecordMessages();
    dialog_ = new TLeaveDialog(TRect(5, 2, 55, 16), "Verlassen");
    number_ = new TNavInputLine(TRect(3, 2, 10, 3), 3, std::make_unique<TRangeValidator>(1, 9));
    number_->Options |= ofValidate;
    number_->LeaveCommand = 700;
    dialog_->Insert(number_);
    other_ = new TNavInputLine(TRect(3, 4, 20, 5), 10);
    dialog_->Insert(other_);
    button_ = new TNavButton(TRect(3, 6, 15, 8), "~W~eiter", 701, bfNormal);
    button_->LeaveCommand = 700;
    dialog_->Insert(button_);
    dialog_->SelectNext(true);
    Run(dialog_);
  }
  TLeaveDialog* dialog_ = nullptr;
  TNavInputLine* number_ = nullptr;
  TNavInputLine* other_ = nullptr;
  TNavButton* button_ = nullptr;
};

TEST_F(LeaveBroadcastTest, SentAfterValidBeforeTheFocusMoves) {
  h_.Type("5");
  h_.Keys({kbTab});
  ASSERT_EQ(dialog_->Seen.size(), 1u);
  EXPECT_EQ(dialog_->Seen[0].info, number_);
  EXPECT_EQ(dialog_->Seen[0].current, number_) << "broadcast before the focus moved";
  EXPECT_EQ(dialog_->Current, other_);
  EXPECT_TRUE(TMessageLog::Texts.empty());
}

TEST_F(LeaveBroadcastTest, NotSentWhenValidationFails) {
  h_.Type("0");  // typed, but out of the range 1..9
  h_.Keys({kbTab});
  EXPECT_TRUE(dialog_->Seen.empty());
  EXPECT_EQ(dialog_->Current, number_);
  ASSERT_EQ(TMessageLog::Texts.size(), 1u) << "the error shows once";
  EXPECT_EQ(TMessageLog::Texts[0], "Wert nicht im Bereich 1 bis 9.");
  EXPECT_EQ(TMessageLog::Options[0], mfError | mfOKButton);
  // A click elsewhere is refused the same way.
  ClickIn(other_, 2);
  EXPECT_TRUE(dialog_->Seen.empty());
  EXPECT_EQ(dialog_->Current, number_);
  EXPECT_EQ(TMessageLog::Texts.size(), 2u);
}

TEST_F(LeaveBroadcastTest, MousePressElsewhereAndButtonWalk) {
  h_.Type("7");
  ClickIn(other_, 2);
  ASSERT_EQ(dialog_->Seen.size(), 1u);
  EXPECT_EQ(dialog_->Seen[0].current, number_);
  EXPECT_EQ(dialog_->Current, other_);
  // The button announces its leave when Down (a Tab for it) walks on.
  h_.Keys({kbTab});
  ASSERT_EQ(dialog_->Current, button_);
  h_.Keys({kbDown});
  ASSERT_EQ(dialog_->Seen.size(), 2u) << "once, though the button sees the key three times";
  EXPECT_EQ(dialog_->Seen[1].info, button_);
  EXPECT_EQ(dialog_->Current, number_);
}

TEST_F(LeaveBroadcastTest, FlagBitFourSuppressesIt) {
  number_->NavFlags = nfNoLeaveBroadcast;
  h_.Type("5");
  h_.Keys({kbTab});
  EXPECT_TRUE(dialog_->Seen.empty());
  EXPECT_EQ(dialog_->Current, other_);
}

}  // namespace
