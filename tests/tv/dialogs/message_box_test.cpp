// Message boxes and the input box in a running application: titles by kind, buttons by flag,
// parameters, line breaks, placement, the buttons' commands, and the validators' error box.
#include <gtest/gtest.h>

#include "tests/tv/dialogs/dialog_fixture.h"
#include "tv/dialogs/input_box.h"
#include "tv/dialogs/message_box.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/nav/button.h"
#include "tv/nav/input_line.h"
#include "tv/platform/key_codes.h"

namespace {

using dialogs_test::DialogFixture;

// Runs message boxes and input boxes modally, answers them with simulated keys and clicks, and
// checks the screen rows and the returned command. Show and Open post the call and return once the
// box waits for input, so a test can inspect the box before it presses a key. done_ turns true
// after the box has closed, and result_ belongs to that box only from then on. The texts live in
// the fixture because the modal call is still using them after the starting function has returned.
class MessageBoxTest : public DialogFixture {
 protected:
  // Starts MessageBox on the program thread; returns when the box waits for input.
  void Show(std::string text, std::vector<TFormatParam> params, uint16_t options) {
    text_ = std::move(text);
    params_ = std::move(params);
    done_ = false;
    h_.Post([this, options] {
      result_ = MessageBox(text_, params_, options);
      done_ = true;
    });
  }
  // The running box is the desktop's current view, so this is the box only while one is open;
  // afterwards it is whatever lies below.
  TView* Box() { return TProgram::Desktop->Current; }
  std::string BoxText() {
    std::string all;
    for (int y = 0; y < Box()->Size.y; ++y) all += RowOf(Box(), y) + "\n";
    return all;
  }
  std::string text_;
  std::vector<TFormatParam> params_;
};

TEST_F(MessageBoxTest, ConfirmationWithParameterAndLineBreak) {
  std::string name = "diss.tex";
  Show("Datei %s fehlt.\rNeu anlegen?", {name}, mfConfirmation | mfYesNoCancel);
  ASSERT_NE(dynamic_cast<TNavDialog*>(Box()), nullptr);
  EXPECT_EQ(Box()->Size, TPoint(40, 9));
  // (80 - 40) / 2 = 20 and (23 - 9) / 2 = 7.
  EXPECT_EQ(Box()->Origin, TPoint(20, 7)) << "centred on the 80 x 23 desktop";
  EXPECT_NE(RowOf(Box(), 0).find(" Bestätigung "), std::string::npos);
  EXPECT_EQ(DisplayCol(RowOf(Box(), 2), "Datei diss.tex fehlt."), 3);
  EXPECT_EQ(DisplayCol(RowOf(Box(), 3), "Neu anlegen?"), 3);
  // The buttons start three rows from the end: 9 - 3 = 6.
  std::string buttons = RowOf(Box(), 6);
  EXPECT_NE(buttons.find("Ja"), std::string::npos) << buttons;
  EXPECT_LT(buttons.find("Ja"), buttons.find("Nein"));
  EXPECT_LT(buttons.find("Nein"), buttons.find("Abbruch"));
  h_.Keys({kbAltN});
  EXPECT_TRUE(done_);
  EXPECT_EQ(result_, cmNo);
}

TEST_F(MessageBoxTest, ButtonsAnswerWithTheirCommands) {
  struct {
    std::vector<uint16_t> keys;
    uint16_t result;
  } cases[] = {
      {{kbEnter}, cmYes},          // the first button has the focus
      {{kbRight, kbEnter}, cmNo},  // Right walks to the next button
      {{kbTab, kbTab, kbEnter}, cmCancel},
      {{kbEsc}, cmCancel},
      {{kbAltJ}, cmYes},
  };
  for (const auto& c : cases) {
    // An answer closes the box, so each case opens a new one with the focus back on the first
    // button.
    Show("Frage?", {}, mfConfirmation | mfYesNoCancel);
    for (uint16_t key : c.keys) h_.Keys({key});
    EXPECT_TRUE(done_);
    EXPECT_EQ(result_, c.result) << "after " << c.keys.size() << " keys";
  }
  // A click on the OK button.
  Show("Fertig.", {}, mfInformation | mfOKButton);
  std::string row = RowOf(Box(), 6);
  // The row is UTF-8 and its frame characters take several bytes, so a byte offset from find would
  // click too far to the right; DisplayCol counts characters.
  ClickIn(Box(), static_cast<int>(DisplayCol(row, "OK")), 6);
  EXPECT_TRUE(done_);
  EXPECT_EQ(result_, cmOK);
}

TEST_F(MessageBoxTest, TitleByKindAndOnlyTheButtonsAskedFor) {
  struct {
    uint16_t options;
    const char* title;
    std::vector<const char*> buttons;
  } cases[] = {
      {mfWarning | mfOKButton, "Warnung", {"OK"}},
      {mfError | mfOKButton, "Fehler", {"OK"}},
      {mfInformation | mfOKCancel, "Information", {"OK", "Abbruch"}},
      {mfConfirmation | mfYesButton | mfNoButton, "Bestätigung", {"Ja", "Nein"}},
  };
  for (const auto& c : cases) {
    Show("Text", {}, c.options);
    EXPECT_NE(RowOf(Box(), 0).find(std::string(" ") + c.title + " "), std::string::npos) << c.title;
    auto* dialog = static_cast<TGroup*>(Box());
    int count = 0;
    // Counting the button views finds a surplus button, which the search for the expected texts
    // would not notice.
    for (TView* v : dialog->Subviews()) count += dynamic_cast<TNavButton*>(v) != nullptr;
    EXPECT_EQ(count, static_cast<int>(c.buttons.size())) << c.title;
    for (const char* b : c.buttons)
      EXPECT_NE(RowOf(Box(), 6).find(b), std::string::npos) << c.title << " " << b;
    // Esc ends a box even when it has no cancel button, and the box must be gone before the next
    // one is shown.
    h_.Keys({kbEsc});
    EXPECT_TRUE(done_);
  }
}

TEST_F(MessageBoxTest, RectVersionTakesTheBoundsGiven) {
  done_ = false;
  h_.Post([this] {
    result_ = MessageBoxRect(TRect(4, 2, 44, 9), "Hier.", mfWarning | mfOKButton);
    done_ = true;
  });
  // The box must still be open here, otherwise Box() would give some other view and the checks
  // below would mean nothing.
  ASSERT_FALSE(done_);
  EXPECT_EQ(Box()->GetBounds(), TRect(4, 2, 44, 9));
  EXPECT_NE(RowOf(Box(), 0).find(" Warnung "), std::string::npos);
  EXPECT_EQ(DisplayCol(RowOf(Box(), 2), "Hier."), 3);
  // Given a height of 7, the buttons are in row 7 - 3 = 4.
  EXPECT_NE(RowOf(Box(), 4).find("OK"), std::string::npos) << "buttons three rows from the end";
  h_.Keys({kbEnter});
  EXPECT_TRUE(done_);
  EXPECT_EQ(result_, cmOK);
}

TEST_F(MessageBoxTest, FocusMarksLeaveTheButtonTextWhole) {
  Show("Frage?", {}, mfConfirmation | mfYesNoCancel);
  h_.Keys({kbTab, kbTab});  // the focus on "Abbruch", the longest text
  std::string buttons = RowOf(Box(), 6);
  size_t text = buttons.find("Abbruch");
  ASSERT_NE(text, std::string::npos) << buttons;  // not cut by a mark
  // rfind looks back from the text for the nearest mark on its left. Without one it returns npos,
  // the largest value, so the comparison fails then too.
  EXPECT_LT(buttons.rfind("\u25BA", text), text) << buttons;
  EXPECT_NE(buttons.find("\u25C4", text), std::string::npos) << buttons;
  h_.Keys({kbEsc});
  EXPECT_TRUE(done_);
}

TEST_F(MessageBoxTest, LongTextMakesTheBoxHigherAndWraps) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "Wort" + std::to_string(i) + " ";
  Show(text, {}, mfError | mfOKButton);
  EXPECT_GT(Box()->Size.y, 9);
  EXPECT_EQ(Box()->Size.x, 40);
  std::string all = BoxText();
  // Finding the last word shows that the box grew enough and no rows were cut off at the bottom.
  EXPECT_NE(all.find("Wort39"), std::string::npos) << all;
  h_.Keys({kbEnter});
  EXPECT_EQ(result_, cmOK);
}

TEST_F(MessageBoxTest, RangeValidatorShowsGermanErrorBox) {
  auto* d = new TNavDialog(TRect(5, 2, 45, 10), "Zahl");
  auto* line =
      new TNavInputLine(TRect(2, 2, 10, 3), 4, std::make_unique<TRangeValidator>(50, 9999));
  line->Options |= ofValidate;
  d->Insert(line);
  // A second line gives Tab somewhere to go; the first is validated only when the focus tries to
  // leave it.
  d->Insert(new TNavInputLine(TRect(2, 4, 10, 5), 4));
  d->SelectNext(true);
  Run(d);
  h_.Type("12");
  h_.Keys({kbTab});  // validated when left
  // 12 is below 50, so the error box opens on top and becomes the desktop's current view in place
  // of the dialog.
  ASSERT_NE(Box(), d) << "the error box runs";
  EXPECT_NE(RowOf(Box(), 0).find(" Fehler "), std::string::npos);
  EXPECT_NE(BoxText().find("Wert nicht im Bereich 50 bis 9999."), std::string::npos) << BoxText();
  h_.Keys({kbEnter});
  EXPECT_EQ(Box(), d);
  // The refused value keeps the focus where it was, so the user can correct it.
  EXPECT_EQ(d->Current, line);
  // End puts the cursor behind "12" with nothing selected, so the typed 0 makes 120, which is in
  // the range and lets Tab leave.
  h_.Keys({kbEnd});
  h_.Type("0");
  h_.Keys({kbTab});
  EXPECT_NE(d->Current, line);
}

TEST(MessageBoxWithoutProgram, GivesCancel) {
  // No application runs in this test, so no box can be shown; the answer is cmCancel, and the
  // input box leaves the caller's text alone.
  EXPECT_EQ(MessageBox("x", mfOKButton), cmCancel);
  std::string text = "alt";
  EXPECT_EQ(InputBox("Titel", "Text", text, 10), cmCancel);
  EXPECT_EQ(text, "alt");
}

class InputBoxTest : public DialogFixture {
 protected:
  void Open(std::string initial, int maxLen) {
    text_ = std::move(initial);
    done_ = false;
    // InputBox changes text_ itself, and only when it is closed with OK.
    h_.Post([this, maxLen] {
      result_ = InputBox("Suchen", "~T~ext:", text_, maxLen);
      done_ = true;
    });
  }
  std::string text_;
};

TEST_F(InputBoxTest, TypedTextReplacesTheOldOnOk) {
  Open("alt", 5);
  TView* box = TProgram::Desktop->Current;
  EXPECT_EQ(box->Size, TPoint(60, 8));
  EXPECT_NE(RowOf(box, 0).find(" Suchen "), std::string::npos);
  EXPECT_NE(RowOf(box, 2).find("Text:"), std::string::npos);
  EXPECT_NE(RowOf(box, 2).find("alt"), std::string::npos);
  // The first letter replaces the selected "alt"; "neuer" then fills the 5 bytes and the remaining
  // characters are refused.
  h_.Type("neuer Text");  // the old text was selected; at most 5 bytes
  h_.Keys({kbEnter});
  EXPECT_TRUE(done_);
  EXPECT_EQ(result_, cmOK);
  EXPECT_EQ(text_, "neuer");
}

TEST_F(InputBoxTest, CancelKeepsTheText) {
  Open("alt", 10);
  h_.Type("neu");
  h_.Keys({kbEsc});
  EXPECT_TRUE(done_);
  EXPECT_EQ(result_, cmCancel);
  // The typed "neu" existed only in the box's own line and is dropped with it.
  EXPECT_EQ(text_, "alt");
}

}  // namespace
