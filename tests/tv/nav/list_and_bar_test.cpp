// List viewers, list boxes, sorted list boxes and navigating scroll bars in a running dialog:
// columns, the item-selected broadcast, type-ahead search, the scroll bar's value, steps and
// its changed broadcast, and the walk at a bar's edges.
#include <gtest/gtest.h>

#include "tests/tv/dialogs/dialog_fixture.h"
#include "tv/dialogs/list_box.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/dialogs/sorted_list_box.h"
#include "tv/nav/input_line.h"
#include "tv/nav/scroll_bar.h"
#include "tv/nav/window.h"
#include "tv/objects/string_collection.h"
#include "tv/platform/key_codes.h"

namespace {

using dialogs_test::DialogFixture;

// Records broadcasts with commands 53 and 56.
class TWatchDialog : public TNavDialog {
 public:
  using TNavDialog::TNavDialog;
  // Kept in order of arrival, each with the pointer the sender passed, so a test can check both
  // the command and its source.
  std::vector<std::pair<uint16_t, void*>> Heard;
  void HandleEvent(TEvent& event) override {
    // The event is noted but not cleared, so the dialog and its views still receive it.
    if (event.What == evBroadcast && (event.Message.Command == cmScrollBarChanged ||
                                      event.Message.Command == cmListItemSelected))
      Heard.emplace_back(event.Message.Command, event.Message.InfoPtr);
    TNavDialog::HandleEvent(event);
  }
};

// A test builds its dialog in two steps: NewDialog creates it with the first input line, the test
// inserts its own views, and Finish adds the last line and starts it. This keeps before_ and
// after_ at the two ends of the Tab order, which the walking tests depend on.
class ListAndBarTest : public DialogFixture {
 protected:
  TWatchDialog* NewDialog() {
    dialog_ = new TWatchDialog(TRect(2, 1, 70, 20), "Listen");
    before_ = new TNavInputLine(TRect(2, 1, 20, 2), 10);
    dialog_->Insert(before_);
    return dialog_;
  }
  void Finish(TView* focus) {
    after_ = new TNavInputLine(TRect(2, 17, 20, 18), 10);
    dialog_->Insert(after_);
    // The view passed in must already be in the dialog, and is selected before Run so that it gets
    // the first key.
    focus->Select();
    Run(dialog_);
  }
  TWatchDialog* dialog_ = nullptr;
  TNavInputLine* before_ = nullptr;
  TNavInputLine* after_ = nullptr;
  // The lists are given the address of this collection, so it is a member and not a local variable
  // of a helper.
  TStringCollection items_;
};

TEST_F(ListAndBarTest, ListBoxColumnsAndSelection) {
  NewDialog();
  for (const char* s : {"a1", "a2", "a3", "a4", "a5", "a6", "a7"}) items_.InsertString(s);
  auto* bar = new TNavScrollBar(TRect(40, 3, 41, 6));
  dialog_->Insert(bar);
  auto* list = new TListBox(TRect(2, 3, 32, 6), 2, bar);
  dialog_->Insert(list);
  // The record carries the collection and the focused index; 1 starts the list on "a2".
  TListBoxRec rec{&items_, 1};
  list->SetData(&rec);
  Finish(list);
  // Two columns of three rows: each 16 wide with a divider (the last one cut by the view).
  EXPECT_EQ(RowOf(list, 0), " a1            │ a4           ");
  EXPECT_EQ(RowOf(list, 2), " a3            │ a6           ");
  // A column is three rows high, so the focus goes from index 1 to 4.
  h_.Keys({kbRight});  // a column further
  EXPECT_EQ(list->Focused, 4);
  EXPECT_EQ(bar->Value, 4) << "the scroll bar follows the focus";
  // The page ends at the last of the seven items, index 6. The first item shown is then index 3,
  // which puts "a4" at the top left.
  h_.Keys({kbPgDn});
  EXPECT_EQ(list->Focused, 6);
  EXPECT_EQ(RowOf(list, 0), " a4            │ a7           ") << "scrolled by a column";
  h_.Type(" ");
  ASSERT_FALSE(dialog_->Heard.empty());
  EXPECT_EQ(dialog_->Heard.back(), std::make_pair(cmListItemSelected, static_cast<void*>(list)));
  TListBoxRec back;
  // Reading back gives the same collection pointer that SetData was given, with the index now
  // focused.
  list->GetData(&back);
  EXPECT_EQ(back.Items, &items_);
  EXPECT_EQ(back.Selection, 6);
  // A double click on an item selects it.
  dialog_->Heard.clear();
  // The list is still scrolled to index 3, so row 1 of the first column is item 4. Two clicks in a
  // row at the same place count as a double click.
  ClickIn(list, 3, 1);
  ClickIn(list, 3, 1);
  EXPECT_EQ(list->Focused, 4);
  ASSERT_FALSE(dialog_->Heard.empty());
  EXPECT_EQ(dialog_->Heard.back().first, cmListItemSelected);
}

TEST_F(ListAndBarTest, SortedListBoxSearchesAsYouType) {
  NewDialog();
  // The collection keeps its strings sorted, so "birnbaum" stands before "birne" whatever the
  // order of insertion. That is why typing "bi" stops at "birnbaum" first.
  for (const char* s : {"apfel", "banane", "birne", "birnbaum", "kirsche"}) items_.InsertString(s);
  // The list also works without a scroll bar.
  auto* list = new TSortedListBox(TRect(2, 3, 32, 9), 1, nullptr);
  dialog_->Insert(list);
  TListBoxRec rec{&items_, 0};
  list->SetData(&rec);
  Finish(list);
  h_.Type("b");
  EXPECT_EQ(list->GetText(list->Focused, 20), "banane");
  h_.Type("i");
  EXPECT_EQ(list->GetText(list->Focused, 20), "birnbaum");
  h_.Type("rne");
  EXPECT_EQ(list->GetText(list->Focused, 20), "birne");
  h_.Type("x");  // no item begins with "birnex": refused
  EXPECT_EQ(list->GetText(list->Focused, 20), "birne");
  h_.Keys({kbBack, kbBack, kbBack});
  h_.Type("n");  // "bir" + "n"
  EXPECT_EQ(list->GetText(list->Focused, 20), "birnbaum");
  h_.Keys({kbDown});  // moving starts a new search
  h_.Key(0x254B, U'K', kb::LeftShift);
  // The mask keeps the shift bits alone, so other modifier bits cannot upset the comparison.
  EXPECT_EQ(list->SearchShiftState & kb::Shift, kb::LeftShift)
      << "the shift state of the search's start, from the shift-state query";
  h_.Type("k");
  EXPECT_EQ(list->GetText(list->Focused, 20), "kirsche");
}

TEST_F(ListAndBarTest, HorizontalBarChangesValueAndWalksWithUpAndDown) {
  NewDialog();
  auto* bar = new TNavScrollBar(TRect(2, 5, 34, 6));
  // The arguments are the value, the minimum, the maximum, the page step and the arrow step.
  bar->SetParams(0, 0, 31, 8, 1);
  // The bar has to be selectable before Finish selects it, or it could not take the focus.
  bar->Options |= ofSelectable;
  dialog_->Insert(bar);
  Finish(bar);
  h_.Keys({kbRight, kbRight});
  EXPECT_EQ(bar->Value, 2);
  // Two steps give exactly two broadcasts, one for each change of the value.
  ASSERT_EQ(dialog_->Heard.size(), 2u);
  EXPECT_EQ(dialog_->Heard[0], std::make_pair(cmScrollBarChanged, static_cast<void*>(bar)));
  h_.Keys({kbEnd});
  EXPECT_EQ(bar->Value, 31);
  // Both characters take three bytes in UTF-8, so the last six bytes of the row are the thumb
  // right against the end arrow.
  EXPECT_EQ(RowOf(bar).substr(RowOf(bar).size() - 6), "■►") << RowOf(bar);
  // Up and Down run across a horizontal bar, so they leave it for a neighbour and do not touch the
  // value.
  h_.Keys({kbDown});
  EXPECT_EQ(dialog_->Current, after_);
  h_.Keys({kbShiftTab, kbUp});
  EXPECT_EQ(dialog_->Current, before_);
  // A click on the bar focuses it and moves the value at once.
  ClickIn(bar, 0);
  EXPECT_EQ(dialog_->Current, bar);
  // Column 0 is the left arrow, which takes one arrow step off the 31 that the bar kept while the
  // focus was elsewhere.
  EXPECT_EQ(bar->Value, 30);
}

TEST_F(ListAndBarTest, VerticalBarWalksWithLeftAndRight) {
  NewDialog();
  auto* bar = new TNavScrollBar(TRect(40, 3, 41, 12));
  bar->SetParams(3, 0, 10, 4, 1);
  bar->Options |= ofSelectable;
  dialog_->Insert(bar);
  Finish(bar);
  // The arrow step adds 1 and the page step 4: 3 + 1 + 4 = 8, still below the maximum of 10.
  h_.Keys({kbDown, kbPgDn});
  EXPECT_EQ(bar->Value, 8);
  // For a vertical bar the keys change roles: Left and Right are the ones that walk.
  h_.Keys({kbRight});
  EXPECT_EQ(dialog_->Current, after_);
  h_.Keys({kbShiftTab, kbLeft});
  EXPECT_EQ(dialog_->Current, before_);
}

TEST(NavWindow, AnswersItsCommandWhenAskedPlainlyOrWhenFocused) {
  // No application runs here. Message hands the event straight to the window and returns the view
  // that took it, or null if none did.
  TNavWindow w(TRect(0, 0, 30, 10), "Fenster", 1);
  w.WinCommand = 900;
  int other = 0;
  // A null pointer is the plain question, which the window answers even without the focus.
  EXPECT_EQ(Message(&w, evBroadcast, 900, nullptr), &w);
  EXPECT_EQ(Message(&w, evBroadcast, 900, &other), nullptr) << "not active and focused";
  EXPECT_EQ(Message(&w, evBroadcast, 901, nullptr), nullptr);
  // The state bits are set by hand because this window has no owner to give it the focus.
  w.State |= sfActive | sfFocused;
  EXPECT_EQ(Message(&w, evBroadcast, 900, &other), &w);
  // With navigation off the window stays silent even to the plain question, although it still
  // counts as active and focused.
  w.NavFlags = nfNoNavigation;
  EXPECT_EQ(Message(&w, evBroadcast, 900, nullptr), nullptr);
}

}  // namespace
