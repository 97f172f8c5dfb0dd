// The input dialogs built at run time, and the go-to-line prompt of the editor window that
// uses the one-field dialog.
#include "ui/input_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "base/commands.h"
#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/dialogs/dialog.h"
#include "tv/editors/file_editor.h"
#include "tv/nav/input_line.h"
#include "tv/platform/key_codes.h"

namespace {

// The dialog that runs modally on the desktop now.
TDialog* RunningDialog() {
  // The cast gives null when the desktop's current view is not a dialog, such as the editor
  // window, so null serves the tests as the sign that a dialog has ended.
  return dynamic_cast<TDialog*>(TProgram::Desktop->Current);
}

TNavInputLine* FocusedLine() {
  TDialog* d = RunningDialog();
  // Null covers two cases: no dialog is running, or the focus is on a view that is not an input
  // line.
  return d ? dynamic_cast<TNavInputLine*>(d->Current) : nullptr;
}

// Opens a text of six lines, the last without a line end, and puts the cursor at column 3 of the
// second line. Points count from 0, so a jump to any line start and an unwanted move both show.
class GoToLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text;
    for (int i = 1; i <= 5; ++i) text += "Zeile " + std::to_string(i) + "\n";
    text += "Ende";
    TZoltApp::WriteFile(z_.WorkDir() / "text.tex", text);
    z_.Start({"text.tex"});
    window_ = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window_, nullptr);
    z_.H().Post([this] { window_->GoToPosition({3, 1}); });
  }
  // Asks to go to the line typed; Esc instead of Enter when cancel.
  void GoTo(const std::string& typed, bool cancel = false) {
    // The fatal assertions here leave only this helper, not the calling test, which goes on to its
    // own checks.
    z_.Command(cmGotoLine);
    ASSERT_NE(RunningDialog(), nullptr);
    if (!typed.empty()) z_.H().Type(typed);
    z_.H().Keys({cancel ? kbEsc : kbEnter});
    ASSERT_EQ(RunningDialog(), nullptr);
  }
  TPoint Cursor() const { return window_->Editor->CurPos; }

  TZoltApp z_;
  TTeXEditWindow* window_ = nullptr;
};

TEST_F(GoToLineTest, ThePromptAndItsLayout) {
  z_.Command(cmGotoLine);
  TDialog* dialog = RunningDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Title, "Gehe zur");
  // Label "Zeile:" (L = 6), five characters: (1, 1)-(L + 5 + 10, 8), centred on the desktop.
  EXPECT_EQ(dialog->Size, TPoint(20, 7));
  EXPECT_EQ(dialog->Origin, TPoint((80 - 20) / 2, (23 - 7) / 2));
  EXPECT_EQ(dialog->HelpCtx, 686);
  TNavInputLine* line = FocusedLine();
  ASSERT_NE(line, nullptr);
  // The line is two cells wider than its text: 5 + 2 = 7 here, 40 + 2 = 42 in the nine-field
  // dialog.
  EXPECT_EQ(line->GetBounds(), TRect(10, 2, 17, 3));
  EXPECT_EQ(line->MaxLen, 5);
  EXPECT_EQ(line->HelpCtx, 686);
  EXPECT_EQ(line->Data, "");
  // Screen rows count from the menu row, hence the added 1: the origin's y is 8, so the label is
  // on row 11 and the button on row 13.
  const std::string labelRow = z_.H().Row(1 + dialog->Origin.y + 2);
  EXPECT_NE(labelRow.find("Zeile:"), std::string::npos) << labelRow;
  const std::string buttonRow = z_.H().Row(1 + dialog->Origin.y + 4);
  EXPECT_NE(buttonRow.find("OK"), std::string::npos) << buttonRow;
  z_.H().Keys({kbEsc});
}

TEST_F(GoToLineTest, GoesToTheLineStart) {
  GoTo("4");
  EXPECT_EQ(Cursor(), TPoint(0, 3));
  GoTo("  2");  // leading blanks are skipped
  EXPECT_EQ(Cursor(), TPoint(0, 1));
}

TEST_F(GoToLineTest, ZeroEmptyALetterAndCancelLeaveTheCursor) {
  // No entry moves the cursor, so all rounds share one start. "1a" must be refused whole: read as
  // 1 it would give (0, 0).
  for (const char* typed : {"0", "", "a", "1a", "-2"}) {
    SCOPED_TRACE(typed);
    GoTo(typed);
    EXPECT_EQ(Cursor(), TPoint(3, 1));
  }
  GoTo("5", true);
  EXPECT_EQ(Cursor(), TPoint(3, 1));
}

TEST_F(GoToLineTest, BeyondTheEndEndsOnTheLastLine) {
  // Five digits fill the field; the text's last line has index 5.
  GoTo("99999");
  EXPECT_EQ(Cursor().y, 5);
}

TEST(InputDialogs, NineFieldsOfTheProgramCalls) {
  TZoltApp z;
  z.Start();
  std::array<std::string, 9> values{};
  values[0] = "tex %fn";
  std::array<TInputField, 9> fields;
  const char* labels[9] = {
      "TeX-Compiler        :", "2.Compiler Menütitel:", "2.Compiler Aufruf   :",
      "3.Compiler Menütitel:", "3.Compiler Aufruf   :", "4.Compiler Menütitel:",
      "4.Compiler Aufruf   :", "Previewer           :", "DVI-Druckprogram    :"};
  // Indexes 1, 3 and 5, the menu titles, take 24 characters and the others 200; the bound of 7
  // keeps the Previewer field among the long ones. Help contexts run from 655 to 663.
  for (size_t i = 0; i < 9; ++i)
    fields[i] = {labels[i], &values[i], i % 2 == 1 && i < 7 ? 24u : 200u,
                 static_cast<uint16_t>(655 + i)};
  bool confirmed = false;
  // The posted call stays inside the modal dialog while the test sends keys, so confirmed gets its
  // result only when the dialog ends.
  z.H().Post([&] { confirmed = InputDialog9("TeX-Programaufrufe", fields, 654); });
  TDialog* dialog = RunningDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Size, TPoint(70, 15));  // (1, 1)-(71, 16): L = 22, w = 40
  TNavInputLine* first = FocusedLine();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetBounds(), TRect(25, 2, 67, 3));
  EXPECT_EQ(first->Data, "tex %fn");
  EXPECT_EQ(first->HelpCtx, 655);
  // End comes first so that the Backspaces take "%fn" off the tail; the blank left behind must
  // reach the variable untrimmed.
  z.H().Keys({kbEnd, kbBack, kbBack, kbBack});  // "tex "
  z.H().Keys({kbTab});
  z.H().Type("xetex");
  z.H().Keys({kbEnter});
  // Enter in a line of a dialog with a default button ends it through OK.
  EXPECT_TRUE(z.H().PostedDone());
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(values[0], "tex ");
  EXPECT_EQ(values[1], "xetex");
  EXPECT_EQ(values[2], "");
}

TEST(InputDialogs, CancelKeepsTheVariables) {
  TZoltApp z;
  z.Start();
  std::string copies = "/nf";
  std::array<TInputField, 6> fields;
  // Five of the six fields keep a null Value, so the confirmed run below also covers fields
  // without a variable.
  for (auto& f : fields) f = {"Option:", nullptr, 9, 666};
  fields[0].Value = &copies;
  // Starts as true, so that false after Esc proves the call returned it.
  bool confirmed = true;
  z.H().Post([&] { confirmed = InputDialog6("TeX-Druckparameter :", fields, 661); });
  ASSERT_NE(RunningDialog(), nullptr);
  // The height is the number of fields plus 6: 7 for one, 12 for six, 15 for nine.
  EXPECT_EQ(RunningDialog()->Size.y, 12);  // (1, 1)-(…, 13)
  z.H().Keys({kbEnd, kbBack});
  z.H().Keys({kbEsc});
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(copies, "/nf");
  // Confirmed, the shortened text replaces the whole old one.
  z.H().Post([&] { confirmed = InputDialog6("TeX-Druckparameter :", fields, 661); });
  // One Backspace gives "/n" only if the field opens with "/nf" again; an edit kept from the
  // cancelled run would leave "/".
  z.H().Keys({kbEnd, kbBack, kbEnter});
  EXPECT_TRUE(confirmed);
  EXPECT_EQ(copies, "/n");
}

}  // namespace
