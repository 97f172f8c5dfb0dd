// Context help and help on the word in the running program: which page each request opens,
// the help file's search, message 9, requests during help, and the page shown last.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tex_app.h"
#include "base/commands.h"
#include "base/help_contexts.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "help/context_help.h"
#include "help/help_file_name.h"
#include "help/latex_help_context.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/editors/editor.h"
#include "tv/help/help_file.h"
#include "tv/help/help_source.h"
#include "tv/platform/key_codes.h"
#include "tv/windows/help_window.h"

namespace {

namespace fs = std::filesystem;

// The help windows on the desktop (a modal one is there while it runs).
int HelpWindowCount() {
  int count = 0;
  for (TView* v : TProgram::Desktop->Subviews())
    if (dynamic_cast<THelpWindow*>(v)) ++count;
  return count;
}

THelpWindow* ShownHelp() {
  for (TView* v : TProgram::Desktop->Subviews())
    if (auto* w = dynamic_cast<THelpWindow*>(v)) return w;
  return nullptr;
}

// The context the open help window shows, -1 when none is open.
int ShownContext() {
  THelpWindow* w = ShownHelp();
  return w && w->Viewer ? w->Viewer->Context() : -1;
}

// A LaTeX window on text with the cursor at the first occurrence of mark's position (the
// text is given without the mark "|").
TTeXEditWindow* EditAt(TZoltApp& z, std::string text) {
  const size_t cursor = text.find('|');
  text.erase(cursor, 1);
  TZoltApp::WriteFile(z.WorkDir() / "text.tex", text);
  TTeXEditWindow* window = nullptr;
  z.H().Post([&] {
    window = OpenFileWindow("text.tex", true);
    if (window) window->Editor->SetCurPtr(cursor, 0);
  });
  return window;
}

class HelpWindow : public ::testing::Test {
 protected:
  void SetUp() override { THelpViewer::LastHelpTopic = 0; }
  TZoltApp z;
};

TEST_F(HelpWindow, HelpOnTheWordOpensThePageOfTheCommandAtTheCursor) {
  z.Start();
  const struct {
    const char* Text;
    uint16_t Context;
    const char* Shows;
  } cases[] = {
      {"Text \\sec|tion*{Vorwort}", LatexHelpContext("section*"), "Abschnitt ohne Nummer"},
      {"\\tableof|contents", LatexHelpContext("tableofcontents"), "Inhaltsverzeichnis"},
      {"\\Sec|tion{A}", 0, kNoHelpText},  // letter case counts: no page
      {"a |\\ b", hcSingleCharacterCommands, "Einzeichenbefehle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    ASSERT_NE(EditAt(z, c.Text), nullptr);
    z.Command(cmHelpOnWord);
    EXPECT_EQ(ShownContext(), c.Context);
    EXPECT_NE(z.H().Text().find(c.Shows), std::string::npos) << z.H().Text();
    z.H().Keys({kbEsc});
    EXPECT_EQ(HelpWindowCount(), 0);
    z.H().Keys({kbAltF3});  // the text window
  }
  EXPECT_NE(LatexHelpContext("section*"), 0);
  // Without an editor window there is no word, and nothing opens.
  z.Command(cmHelpOnWord);
  EXPECT_EQ(HelpWindowCount(), 0);
  z.Quit();
}

TEST_F(HelpWindow, TheHilfeMenuOpensItsPagesAndAltF1ThePageShownLast) {
  z.Start();
  const struct {
    uint16_t Command;
    uint16_t Context;
  } cases[] = {
      {cmHelpSingleCharCommands, 49}, {cmHelpStructure, 44},
      {cmHelpEnvironments, 45},       {cmHelpFonts, 46},
      {cmHelpMathematics, 47},        {cmHelpSpecialChars, 48},
      {cmHelpEditorKeys, 653},        {cmHelpPageStyles, 38},
      {cmHelpContents, 33},
  };
  for (const auto& c : cases) {
    z.Command(c.Command);
    EXPECT_EQ(ShownContext(), c.Context) << c.Command;
    z.H().Keys({kbEsc});
  }
  // The page shown last: by both commands and by Alt+F1.
  z.Command(cmHelpStructure);
  z.H().Keys({kbEsc});
  for (uint16_t command : {cmHelpLastTopic, cmHelpAgain}) {
    z.Command(command);
    EXPECT_EQ(ShownContext(), 44) << command;
    z.H().Keys({kbEsc});
  }
  z.H().Keys({kbAltF1});
  EXPECT_EQ(ShownContext(), 44);
  z.H().Keys({kbEsc});
  z.Quit();
}

TEST_F(HelpWindow, RequestsDuringHelpAreLeftToTheHelpWindow) {
  z.Start();
  z.Command(cmHelpContents);
  ASSERT_EQ(ShownContext(), 33);
  // F1, the menu's pages and help on the word: still the one window, and HelpActive is set.
  EXPECT_TRUE(HelpActive);
  z.H().Keys({kbF1});
  z.Command(cmHelpFonts);
  EXPECT_EQ(HelpWindowCount(), 1);
  // The help window walks its references; Alt+F1 goes back inside it.
  z.H().Keys({kbTab, kbEnter});
  const int followed = ShownContext();
  EXPECT_NE(followed, 33);
  z.H().Keys({kbAltF1});
  EXPECT_EQ(ShownContext(), 33);
  z.H().Keys({kbEsc});
  EXPECT_EQ(HelpWindowCount(), 0);
  EXPECT_FALSE(HelpActive);
  z.Quit();
}

TEST_F(HelpWindow, F1InADialogShowsThatDialogsPage) {
  z.Start();
  z.Command(cmOpen);  // the file dialog of Datei|Öffnen
  z.H().Keys({kbF1});
  EXPECT_EQ(ShownContext(), hcFileOpenDialog);
  EXPECT_NE(z.H().Text().find("Dateien öffnen"), std::string::npos) << z.H().Text();
  z.H().Keys({kbEsc});  // the help window
  EXPECT_EQ(HelpWindowCount(), 0);
  z.H().Keys({kbEsc});  // the dialog
  // Where no view has a context of its own, the help key opens the contents, not the page
  // without help: on the empty desktop and in an editor window.
  z.H().Keys({kbF1});
  EXPECT_EQ(ShownContext(), hcHelpContents);
  z.H().Keys({kbEsc});
  z.H().Post([] { OpenFileWindow("text.tex", true); });
  z.H().Keys({kbF1});
  EXPECT_EQ(ShownContext(), hcHelpContents);
  z.H().Keys({kbEsc});
  // The menu's entry under the highlight names its own page.
  z.H().Keys({kbAltH});
  z.H().Keys({kbF1});
  EXPECT_EQ(ShownContext(), hcHelpWindow);  // the entry "Hilfe": the page on using help
  z.H().Keys({kbEsc, kbEsc, kbEsc});
  z.Quit();
}

TEST_F(HelpWindow, AMissingHelpFileGivesMessage9) {
  z.Start();
  fs::remove(z.ProgramDir() / "ZOLT.HLP");
  z.Command(cmHelpContents);
  EXPECT_EQ(HelpWindowCount(), 0);
  EXPECT_NE(z.H().Text().find("Die Hilfedatei ZOLT.HLP kann nicht"), std::string::npos)
      << z.H().Text();
  z.H().Keys({kbEnter});
  EXPECT_FALSE(HelpActive);
  z.Quit();
}

TEST_F(HelpWindow, TheCurrentDirectorysHelpFileComesFirst) {
  z.Start();
  THelpCompileResult own = CompileHelpSource(".topic Eigene = 33\nEine eigene Hilfe.\n", "h");
  ASSERT_TRUE(own.Ok());
  TZoltApp::WriteFile(z.WorkDir() / "ZOLT.HLP", own.Bytes);
  z.Command(cmHelpContents);
  EXPECT_NE(z.H().Text().find("Eine eigene Hilfe."), std::string::npos) << z.H().Text();
  z.H().Keys({kbEsc});
  z.Quit();
}

TEST(HelpFileName, CurrentDirectoryThenProgramDirectoryThenNothing) {
  TZoltApp z;  // its current directory is a fresh temporary one
  const fs::path program = z.ProgramDir();
  const std::string beside = (program / "ZOLT.HLP").string();
  ASSERT_TRUE(fs::exists(beside));
  EXPECT_EQ(HelpFileNameIn(program.string()), beside);
  EXPECT_EQ(HelpFileNameIn(program.string() + "/"), beside);
  TZoltApp::WriteFile(z.WorkDir() / "ZOLT.HLP", "x");
  EXPECT_EQ(HelpFileNameIn(program.string()), "ZOLT.HLP");
  fs::remove(z.WorkDir() / "ZOLT.HLP");
  fs::create_directory(z.WorkDir() / "ZOLT.HLP");  // a directory is no help file
  EXPECT_EQ(HelpFileNameIn((z.WorkDir() / "leer").string()), "");
  EXPECT_EQ(HelpFileNameIn(""), "");
}

}  // namespace
