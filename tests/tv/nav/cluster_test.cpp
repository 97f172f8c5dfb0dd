// Check boxes and radio buttons, the framework's and the navigating ones, through keys and
// clicks in a running dialog.
#include <gtest/gtest.h>

#include "tests/tv/dialogs/dialog_fixture.h"
#include "tv/controls/check_boxes.h"
#include "tv/controls/radio_buttons.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/nav/button.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/input_line.h"
#include "tv/nav/radio_buttons.h"
#include "tv/platform/key_codes.h"

namespace {

using dialogs_test::DialogFixture;

// A cluster between two input lines, optionally with a default button.
class ClusterTest : public DialogFixture {
 protected:
  // Inserting the cluster between the two lines makes before_ and after_ its neighbours for Tab
  // and for walking out at either end. The cluster is selected before Run, so the first key of a
  // test reaches it. A test that needs other flags or disabled items sets them before calling
  // this.
  template <class T>
  T* Open(T* cluster, bool withDefault = false) {
    auto* d = new TNavDialog(TRect(5, 2, 60, 16), "Auswahl");
    before_ = new TNavInputLine(TRect(2, 2, 20, 3), 10);
    d->Insert(before_);
    d->Insert(cluster);
    after_ = new TNavInputLine(TRect(2, 9, 20, 10), 10);
    d->Insert(after_);
    if (withDefault) d->Insert(new TNavButton(TRect(30, 10, 42, 12), "O~K~", cmOK, bfDefault));
    cluster->Select();
    dialog_ = d;
    Run(d);
    return cluster;
  }
  // Usable only after Open, which sets dialog_.
  TView* Current() { return dialog_->Current; }
  TNavDialog* dialog_ = nullptr;
  TNavInputLine* before_ = nullptr;
  TNavInputLine* after_ = nullptr;
};

// The tildes enclose the hot key letter, so Alt+Z belongs to item 1.
const std::vector<std::string> kItems = {"~E~rstes", "~Z~weites", "~D~rittes"};

// Value holds one bit for each item: item 0 gives 1, items 0 and 2 give 1 + 4 = 5, and the click
// on item 1 adds 2 for 7. Alt+Z then clears that bit again, back to 5, and brings the focus to the
// boxes.
TEST_F(ClusterTest, CheckBoxesToggleBySpaceHotKeyAndClick) {
  auto* boxes = Open(new TCheckBoxes(TRect(2, 4, 30, 7), kItems));
  h_.Type(" ");
  EXPECT_EQ(boxes->Value, 1u);
  h_.Keys({kbDown, kbDown});
  h_.Type(" ");
  EXPECT_EQ(boxes->Value, 5u);
  EXPECT_EQ(RowOf(boxes, 2).substr(0, 13), " [X] Drittes ");
  ClickIn(boxes, 3, 1);
  EXPECT_EQ(boxes->Value, 7u);
  h_.Keys({kbTab});  // hot keys act from another control too
  ASSERT_EQ(Current(), after_);
  h_.Keys({kbAltZ});
  EXPECT_EQ(boxes->Value, 5u);
  EXPECT_EQ(Current(), boxes);
  uint16_t data = 0;
  boxes->GetData(&data);
  EXPECT_EQ(data, 5);
}

TEST_F(ClusterTest, FrameworkRadioButtonsFollowTheCursor) {
  // For radio buttons Value is the index of the marked item, not a set of bits. Down from item 1
  // goes to 2 and then round to 0, marking each on the way.
  auto* radio = Open(new TRadioButtons(TRect(2, 4, 30, 7), kItems));
  h_.Keys({kbDown});
  EXPECT_EQ(radio->Value, 1u);
  h_.Keys({kbDown, kbDown});  // wraps round
  EXPECT_EQ(radio->Value, 0u);
  EXPECT_EQ(Current(), radio);
}

TEST_F(ClusterTest, NavigatingRadioButtonsMarkOnlyByPress) {
  // Here Sel, the cursor, and Value, the marked item, move apart: arrows change Sel alone, while
  // Insert or Space copies the choice into Value.
  auto* radio = Open(new TNavRadioButtons(TRect(2, 4, 30, 7), kItems));
  h_.Keys({kbDown});
  EXPECT_EQ(radio->Sel, 1);
  EXPECT_EQ(radio->Value, 0u) << "moving does not mark";
  h_.Keys({kbIns});
  EXPECT_EQ(radio->Value, 1u);
  h_.Keys({kbDown});
  h_.Type(" ");
  EXPECT_EQ(radio->Value, 2u);
  h_.Keys({kbDown});  // on the last item: walks on
  EXPECT_EQ(Current(), after_);
  // Home moves within the cluster and does not leave it, as the assertion on the current view
  // shows.
  h_.Keys({kbShiftTab, kbHome});
  ASSERT_EQ(Current(), radio);
  h_.Keys({kbUp, kbUp, kbUp});  // up to item 0, then out
  EXPECT_EQ(Current(), before_);
  ClickIn(radio, 3, 1);
  EXPECT_EQ(radio->Value, 1u);
  EXPECT_EQ(Current(), radio) << "the first click focuses and acts";
  h_.Keys({kbEnter});  // no default button: Enter walks on
  EXPECT_EQ(Current(), after_);
}

TEST_F(ClusterTest, NavigatingRadioButtonsEnterClosesThroughDefault) {
  // With a default button in the dialog the same Enter no longer walks to the next view; it ends
  // the dialog with the button's command.
  Open(new TNavRadioButtons(TRect(2, 4, 30, 7), kItems), true);
  h_.Keys({kbEnter});
  EXPECT_TRUE(done_);
  EXPECT_EQ(result_, cmOK);
}

TEST_F(ClusterTest, NavigatingRadioButtonsWithRulesOffKeepTheClusterKeys) {
  auto* radio = new TNavRadioButtons(TRect(2, 4, 30, 7), kItems);
  // Set before Open so that the rule is in force from the first key.
  radio->NavFlags = nfNoNavigation;
  Open(radio);
  // From item 0 the cursor goes to item 2, where the navigating cluster would have left for
  // before_.
  h_.Keys({kbUp});  // wraps round as in the framework's cluster
  EXPECT_EQ(Current(), radio);
  EXPECT_EQ(radio->Sel, 2);
  h_.Keys({kbIns});
  EXPECT_EQ(radio->Value, 0u) << "Insert is a navigating key";
}

TEST_F(ClusterTest, NavigatingCheckBoxesWalkAtTheirEnds) {
  auto* boxes = Open(new TNavCheckBoxes(TRect(2, 4, 30, 7), kItems));
  h_.Keys({kbUp});
  EXPECT_EQ(Current(), before_);
  // Tab returns to the boxes with the cursor still on item 0, so two Downs reach item 2, the last
  // one.
  h_.Keys({kbTab, kbDown, kbDown});
  ASSERT_EQ(Current(), boxes);
  EXPECT_EQ(boxes->Sel, 2);
  h_.Keys({kbDown});
  EXPECT_EQ(Current(), after_);
  h_.Keys({kbShiftTab, kbEnter});
  EXPECT_EQ(Current(), after_) << "Enter walks without a default button";
}

TEST_F(ClusterTest, DisabledItemsAreSkipped) {
  auto* boxes = new TNavCheckBoxes(TRect(2, 4, 30, 7), kItems);
  // The first argument is a mask of items, not an index: 0x2 is bit 1, the item "Zweites".
  boxes->SetButtonState(0x2, false);
  Open(boxes);
  // The cursor jumps from 0 to 2 in one step.
  h_.Keys({kbDown});
  EXPECT_EQ(boxes->Sel, 2);
  ClickIn(boxes, 3, 1);
  EXPECT_EQ(boxes->Value, 0u);
  // Alt+Z names the same disabled item, so the hot key is refused just as the click is.
  h_.Keys({kbAltZ});
  EXPECT_EQ(boxes->Value, 0u);
}

}  // namespace
