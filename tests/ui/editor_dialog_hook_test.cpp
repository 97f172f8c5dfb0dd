// The program's answers to the editors' questions: numbered messages in the right kind of box,
// the resource dialogs, and the replace prompt placed clear of the cursor.
#include "ui/editor_dialog_hook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tex_app.h"
#include "base/commands.h"
#include "base/help_contexts.h"
#include "editor/tex_edit_window.h"
#include "settings/recent_files.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/dialogs/dialog.h"
#include "tv/editors/editor_dialog.h"
#include "tv/filedlg/file_dialog.h"
#include "tv/platform/key_codes.h"
#include "ui/show_message.h"

namespace {

TDialog* RunningDialog() {
  return dynamic_cast<TDialog*>(TProgram::Desktop->Current);
}

// The screen inside the running dialog, its rows joined by blanks.
std::string DialogText(TZoltApp& z) {
  TDialog* d = RunningDialog();
  if (!d) return {};
  std::string text;
  for (int y = 0; y < d->Size.y; ++y) text += z.H().Row(1 + d->Origin.y + y) + " ";
  return text;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(EditorDialogHook, MessagesInTheirKindOfBox) {
  struct Case {
    int code;
    bool withName;
    const char* title;
    const char* text;
    bool question;  // Yes, No and Cancel instead of OK
  };
  const Case cases[] = {
      {edOutOfMemory, false, "Fehler", "Nicht genügend Speicher", false},
      {edReadError, true, "Fehler", "gelesen werden.", false},
      {edWriteError, true, "Fehler", "geschrieben werden.", false},
      {edCreateError, true, "Fehler", "angelegt werden.", false},
      {edSaveModify, true, "Information", "wurde verändert.", true},
      {edSaveUntitled, false, "Information", "Der unbenannte Text", true},
      {edSearchFailed, false, "Fehler", "nicht gefunden.", false},
  };
  TZoltApp z;
  z.Start();
  std::string name = "kap%s.tex";  // a '%' in a name is no format
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (uint16_t key : {kbEnter, kbEsc}) {
      uint16_t result = 0;
      z.H().Post([&] { result = TexEditorDialog(c.code, c.withName ? &name : nullptr); });
      ASSERT_NE(RunningDialog(), nullptr);
      EXPECT_EQ(RunningDialog()->Title, c.title);
      const std::string text = DialogText(z);
      EXPECT_TRUE(Has(text, c.text)) << text;
      if (c.withName) {
        EXPECT_TRUE(Has(text, "kap%s.tex")) << text;
      }
      EXPECT_EQ(Has(text, "Ja") && Has(text, "Nein") && Has(text, "Abbruch"), c.question) << text;
      EXPECT_EQ(Has(text, "OK"), !c.question) << text;
      z.H().Keys({key});
      EXPECT_TRUE(z.H().PostedDone());
      const uint16_t first = c.question ? cmYes : cmOK;
      EXPECT_EQ(result, key == kbEnter ? first : cmCancel);
    }
  }
}

TEST(EditorDialogHook, TheControlsBoxesGoThroughTheProgramsRoutine) {
  TZoltApp z;
  z.Start();
  EXPECT_EQ(GetControlMessageBox(), &ProgramTextBox);
  uint16_t result = 0;
  z.H().Post([&] { result = ControlMessageBox("100% %s fertig", mfInformation | mfOKButton); });
  ASSERT_NE(RunningDialog(), nullptr);
  EXPECT_EQ(RunningDialog()->Title, "Information");
  EXPECT_TRUE(Has(DialogText(z), "100% %s fertig")) << DialogText(z);
  z.H().Keys({kbEnter});
  EXPECT_EQ(result, cmOK);
}

TEST(EditorDialogHook, ResourceDialogsThatAreMissingGiveCancel) {
  TZoltApp z;
  z.Start();
  TFindDialogRec find("x", 0);
  TReplaceDialogRec replace("x", "y", 0);
  std::string name = "neu.tex";
  uint16_t results[3] = {};
  z.H().Post([&] {
    // Whatever the resource file holds, an unknown name shows nothing and cancels.
    results[0] = TexEditorDialog(edFind, &find);
    results[1] = TexEditorDialog(edReplace, &replace);
    results[2] = TexEditorDialog(edSaveAs, &name);
  });
  if (z.H().PostedDone()) {
    for (uint16_t r : results) EXPECT_EQ(r, cmCancel);
    EXPECT_EQ(name, "neu.tex");
  } else {
    // The resource file has these dialogs: each one runs; Esc cancels it.
    for (int i = 0; i < 3 && !z.H().PostedDone(); ++i) z.H().Keys({kbEsc});
    EXPECT_TRUE(z.H().PostedDone());
    for (uint16_t r : results) EXPECT_EQ(r, cmCancel);
  }
}

// An untitled text saved the user's way: the editor asks the hook (code 6), which runs the
// resource file's "SaveAsDialog" on the name; the chosen name is saved and becomes a recent
// file by the title update that follows. Cancelled, the text keeps its state.
TEST(EditorDialogHook, SaveAsRunsTheResourceDialogOnTheFileName) {
  TZoltApp z;
  z.Start();
  z.Command(cmNew);
  auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetTitle(0), "OhneName");
  z.H().Type("Neuer Text");

  z.Command(cmSave);
  auto* dialog = dynamic_cast<TFileDialog*>(TProgram::Desktop->Current);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->HelpCtx, hcSaveAsDialog);
  z.H().Keys({kbEsc});
  EXPECT_EQ(TProgram::Desktop->Current, window);
  EXPECT_TRUE(window->Editor->Modified);
  EXPECT_EQ(window->GetTitle(0), "OhneName");

  z.Command(cmSave);
  ASSERT_NE(dynamic_cast<TFileDialog*>(TProgram::Desktop->Current), nullptr);
  z.H().Type("neu.tex");
  z.H().Keys({kbEnter});
  const std::string saved = (z.WorkDir() / "neu.tex").string();
  EXPECT_EQ(TProgram::Desktop->Current, window);
  EXPECT_EQ(TZoltApp::ReadFile(saved), "Neuer Text");
  EXPECT_FALSE(window->Editor->Modified);
  EXPECT_EQ(window->GetTitle(0), saved);
  EXPECT_EQ(RecentFileName(0), saved);
}

TEST(ReplacePromptBounds, AboveTheCursorOrAtTheBottom) {
  // A desktop of 80 x 23 at row 1 of the screen: the box first takes rows 1 to 8, i.e. screen
  // rows 2 to 9; a cursor on screen row 10 or above moves it down to end at desktop row 21.
  const TPoint size{80, 23}, origin{0, 1};
  struct Case {
    int cursorRow;
    TRect bounds;
  };
  const Case cases[] = {
      {2, TRect(20, 14, 60, 21)},
      {10, TRect(20, 14, 60, 21)},
      {11, TRect(20, 1, 60, 8)},
      {22, TRect(20, 1, 60, 8)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplacePromptBounds(size, origin, {5, c.cursorRow}), c.bounds) << c.cursorRow;
  EXPECT_EQ(ReplacePromptBounds({132, 48}, {0, 1}, {0, 40}), TRect(46, 1, 86, 8));
}

TEST(EditorDialogHook, ReplacePromptIsPlacedClearOfTheCursor) {
  TZoltApp z;
  z.Start();
  for (int row : {3, 15}) {
    SCOPED_TRACE(row);
    TPoint cursor{10, row};
    uint16_t result = 0;
    z.H().Post([&] { result = TexEditorDialog(edReplacePrompt, &cursor); });
    ASSERT_NE(RunningDialog(), nullptr);
    EXPECT_EQ(RunningDialog()->GetBounds(),
              ReplacePromptBounds(TProgram::Desktop->Size, {0, 1}, cursor));
    EXPECT_TRUE(Has(DialogText(z), "Diese Fundstelle ersetzen?"));
    z.H().Keys({kbRight, kbEnter});  // "Nein"
    EXPECT_EQ(result, cmNo);
  }
}

TEST(EditorDialogHook, UnreadableFileOnTheCommandLineShowsTheReadErrorAndNoWindow) {
  TZoltApp z;
  TTexApp& app = z.Start();
  std::filesystem::create_directory(z.WorkDir() / "kapitel.tex");  // no text can be read
  z.H().Post([&] { app.OpenCommandLineFile("kapitel.tex"); });
  ASSERT_NE(RunningDialog(), nullptr);
  EXPECT_EQ(RunningDialog()->Title, "Fehler");
  const std::string text = DialogText(z);
  EXPECT_TRUE(Has(text, "gelesen werden.")) << text;
  EXPECT_TRUE(Has(text, "kapitel.tex")) << text;
  z.H().Keys({kbEnter});
  EXPECT_TRUE(z.H().PostedDone());
  for (TView* v : TProgram::Desktop->Subviews()) {
    auto* w = dynamic_cast<TTeXEditWindow*>(v);
    EXPECT_TRUE(!w || w == ClipWindow) << w->GetTitle(0);
  }
  EXPECT_EQ(RecentFileName(0), "");
}

}  // namespace
