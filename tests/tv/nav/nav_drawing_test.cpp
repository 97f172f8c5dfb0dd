// How the navigating controls look: the dialog palettes, the button marks, the radio buttons'
// entries and columns, the label's palette, and the size limits.
#include <gtest/gtest.h>

#include "tests/tv/dialogs/dialog_fixture.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/nav/button.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/history.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/nav/list_viewer.h"
#include "tv/nav/radio_buttons.h"
#include "tv/nav/scroll_bar.h"
#include "tv/platform/key_codes.h"

namespace {

using dialogs_test::DialogFixture;

struct PaletteCase {
  bool modal;
  bool nav;
  int16_t kind;
  int entry;  // application palette entry of the active frame
};

class DialogPaletteTest : public DialogFixture,
                          public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(DialogPaletteTest, FrameColourFollowsPaletteRule) {
  const PaletteCase& c = GetParam();
  TDialog* d = c.nav ? new TNavDialog(TRect(5, 3, 45, 12), "Farbe")
                     : new TDialog(TRect(5, 3, 45, 12), "Farbe");
  d->Palette = c.kind;
  d->Insert(new TStaticText(TRect(2, 2, 20, 3), "Text"));
  if (c.modal) {
    Run(d);
  } else {
    Show(d);
  }
  // Frame palette entry 3 (active frame) is the dialog's entry 2.
  EXPECT_EQ(AttrOf(d, 0, 0), AppColor(c.entry));
  // Static text is the dialog's entry 6.
  EXPECT_EQ(AttrOf(d, 2, 2), AppColor(c.entry + 4));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DialogPaletteTest,
    ::testing::Values(PaletteCase{true, true, dpBlueDialog, 97},  // modal: always cyan
                      PaletteCase{true, true, dpGrayDialog, 97},
                      PaletteCase{false, true, dpBlueDialog, 65},  // else as the field says
                      PaletteCase{false, true, dpGrayDialog, 33},
                      PaletteCase{false, true, dpCyanDialog, 97},
                      PaletteCase{true, false, dpGrayDialog, 33},  // the framework's dialog
                      PaletteCase{true, false, dpBlueDialog, 65}));

class NavDrawingTest : public DialogFixture {
 protected:
  // The attribute of entry k of a modal (cyan) dialog's palette.
  static uint8_t Cyan(int k) { return AppColor(95 + k); }
};

TEST_F(NavDrawingTest, ButtonsShowDefaultAndFocusMarks) {
  auto* d = new TNavDialog(TRect(5, 3, 45, 12), "Knöpfe");
  auto* ok = new TNavButton(TRect(2, 2, 14, 4), "O~K~", cmOK, bfDefault);
  auto* cancel = new TNavButton(TRect(16, 2, 28, 4), "Abbruch", cmCancel, bfNormal);
  d->Insert(ok);
  d->Insert(cancel);  // the last inserted has the focus
  Run(d);
  ASSERT_EQ(d->Current, cancel);
  EXPECT_EQ(RowOf(ok, 0), " >   OK   <▄");
  EXPECT_EQ(RowOf(ok, 1), "  ▀▀▀▀▀▀▀▀▀▀");
  EXPECT_EQ(RowOf(cancel, 0), " ►Abbruch ◄▄");
  // ">" in the button's entry 2 (default text), the triangles in entry 3 (selected text):
  // the dialog's entries 11 and 12.
  EXPECT_EQ(AttrOf(ok, 1), Cyan(11));
  EXPECT_EQ(AttrOf(cancel, 1), Cyan(12));
  h_.Keys({kbShiftTab});  // the focus marks cover the default marks
  EXPECT_EQ(RowOf(ok, 0), " ►   OK   ◄▄");
  EXPECT_EQ(RowOf(cancel, 0), "  Abbruch  ▄");
}

TEST_F(NavDrawingTest, RadioButtonEntriesAndColumns) {
  auto* d = new TNavDialog(TRect(5, 3, 45, 12), "Radio");
  auto* radio = new TNavRadioButtons(TRect(2, 2, 22, 4), {"~E~ins", "Zwei", "Drei"});
  radio->SetButtonState(0x2, false);  // "Zwei" disabled
  d->Insert(radio);
  Run(d);
  // The second column begins at the widest entry of the first (5 + 4).
  EXPECT_EQ(RowOf(radio, 0), " (•) Eins ( ) Drei  ");
  EXPECT_EQ(RowOf(radio, 1), " - - Zwei           ");
  EXPECT_EQ(radio->FindSel({10, 0}), 2);
  // The current item of the focused cluster in pair 2 (entry 2 text, entry 4 hot key: the
  // dialog's 17 and 18), the others in pair 1 (the dialog's 16 and 18).
  EXPECT_EQ(AttrOf(radio, 5), Cyan(18));
  EXPECT_EQ(AttrOf(radio, 6), Cyan(17));
  EXPECT_EQ(AttrOf(radio, 14), Cyan(16));
  h_.Post([radio] {
    radio->Value = 1;
    radio->DrawView();
  });
  EXPECT_EQ(RowOf(radio, 1), " -•- Zwei           ");
  EXPECT_EQ(RowOf(radio, 0), " ( ) Eins ( ) Drei  ");
}

TEST_F(NavDrawingTest, LabelLightsWithItsLinkAndTakesItsPaletteWhenSelected) {
  auto* d = new TNavDialog(TRect(5, 3, 45, 12), "Etikett");
  auto* first = new TNavInputLine(TRect(12, 2, 30, 3), 10);
  auto* second = new TNavInputLine(TRect(12, 4, 30, 5), 10);
  auto* label = new TNavLabel(TRect(2, 4, 11, 5), "~Z~weite", second);
  d->Insert(first);
  d->Insert(second);
  d->Insert(label);
  d->SelectNext(true);
  Run(d);
  EXPECT_EQ(AttrOf(label, 1), Cyan(9)) << "the hot key";
  EXPECT_EQ(AttrOf(label, 2), Cyan(7));
  ClickIn(label, 3);
  EXPECT_EQ(d->Current, second);
  EXPECT_EQ(AttrOf(label, 2), Cyan(8)) << "lit while its link has the focus";
  h_.Keys({kbShiftTab});
  EXPECT_EQ(AttrOf(label, 2), Cyan(7));
  h_.Keys({kbAltZ});
  EXPECT_EQ(d->Current, second);
  // A selected label uses the entries 9 to 12 of the dialog.
  label->State |= sfSelected;
  EXPECT_EQ(label->GetPalette(), std::string_view("\x09\x0A\x0B\x0C", 4));
  label->State &= ~sfSelected;
  EXPECT_EQ(label->GetPalette(), std::string_view("\x07\x08\x09\x09", 4));
}

TEST(NavSizeLimits, AsTheClassesDemand) {
  TGroup owner(TRect(0, 0, 60, 20));
  auto limits = [&owner](TView* v) {
    owner.Insert(v);
    TPoint min, max;
    v->SizeLimits(min, max);
    owner.Destroy(v);
    return std::pair{min, max};
  };
  struct Case {
    const char* name;
    TView* view;
    TPoint min, max;
  } cases[] = {
      {"vertical bar", new TNavScrollBar(TRect(0, 0, 1, 10)), {1, 3}, {1, 20}},
      {"horizontal bar", new TNavScrollBar(TRect(0, 0, 10, 1)), {3, 1}, {60, 1}},
      {"label", new TNavLabel(TRect(0, 0, 10, 1), "~N~ame", nullptr), {6, 1}, {60, 20}},
      {"empty label", new TNavLabel(TRect(0, 0, 10, 1), "", nullptr), {1, 1}, {60, 20}},
      {"history", new TNavHistory(TRect(0, 0, 3, 1), nullptr, 1), {3, 1}, {60, 20}},
      {"button", new TNavButton(TRect(0, 0, 10, 2), "x", cmOK, 0), {1, 1}, {60, 20}},
      {"list", new TNavListViewer(TRect(0, 0, 10, 5), 1, nullptr, nullptr), {1, 1}, {60, 20}},
      {"check boxes", new TNavCheckBoxes(TRect(0, 0, 10, 2), {"a"}), {1, 1}, {60, 20}},
      {"radio", new TNavRadioButtons(TRect(0, 0, 10, 2), {"a"}), {1, 1}, {60, 20}},
      {"input line", new TNavInputLine(TRect(0, 0, 10, 1), 5), {0, 0}, {60, 20}},
  };
  for (const Case& c : cases) {
    auto [min, max] = limits(c.view);
    EXPECT_EQ(min, c.min) << c.name;
    EXPECT_EQ(max, c.max) << c.name;
  }
}

}  // namespace
