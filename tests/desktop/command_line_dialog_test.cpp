// Command-line arguments that open the file dialog: a directory (trailing '/') and masks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tex_app.h"
#include "base/help_contexts.h"
#include "editor/tex_edit_window.h"
#include "settings/recent_files.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/platform/key_codes.h"
#include "ui/nav_file_dialog.h"

namespace {

// The program with its built resource file, whose "FileOpenDialog" the command line runs, and a
// current directory with texte/a.tex and texte/b.tex.
class CommandLineDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(z_.WorkDir() / "texte");
    TZoltApp::WriteFile(z_.WorkDir() / "texte" / "a.tex", "A");
    TZoltApp::WriteFile(z_.WorkDir() / "texte" / "b.tex", "B");
  }

  static TFileDialog* RunningFileDialog() {
    return dynamic_cast<TFileDialog*>(TProgram::Desktop->Current);
  }
  static std::vector<std::string> OpenTitles() {
    std::vector<std::string> titles;
    for (TView* v : TProgram::Desktop->Subviews())
      if (auto* w = dynamic_cast<TTeXEditWindow*>(v); w && w != ClipWindow)
        titles.push_back(w->GetTitle(0));
    return titles;
  }

  TZoltApp z_;
};

TEST_F(CommandLineDialog, DirectoryAndMasksOpenTheFileDialog) {
  struct Case {
    const char* argument;
    const char* wildCard;
  };
  TTexApp& app = z_.Start();
  const std::string texte = (z_.WorkDir() / "texte").string() + "/";
  for (const Case& c :
       {Case{"texte/", "*.*"}, Case{"texte/*.tex", "*.tex"}, Case{"texte/?.tex", "?.tex"}}) {
    SCOPED_TRACE(c.argument);
    z_.H().Post([&] { app.OpenCommandLineFile(c.argument); });
    // The resource file's dialog, not one made up by the program.
    auto* dialog = dynamic_cast<TNavFileDialog*>(RunningFileDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title, "Datei öffnen");
    EXPECT_EQ(dialog->HelpCtx, hcFileOpenDialog);
    EXPECT_EQ(dialog->Directory, texte);
    EXPECT_EQ(dialog->WildCard, c.wildCard);
    z_.H().Keys({kbEsc});  // cancelled: nothing opens
    EXPECT_TRUE(z_.H().PostedDone());
    EXPECT_TRUE(OpenTitles().empty());
  }
}

TEST_F(CommandLineDialog, TheChosenFileOpensFromTheCommandLine) {
  // The dialog runs while the application is being built; its keys are queued beforehand.
  z_.H().Terminal().PushText("b.tex");
  z_.H().Terminal().PushKey(kbEnter);
  z_.Start({"texte/*.tex", "texte/a.tex"});
  const std::string b = (z_.WorkDir() / "texte" / "b.tex").string();
  const std::string a = (z_.WorkDir() / "texte" / "a.tex").string();
  EXPECT_EQ(OpenTitles(), (std::vector<std::string>{a, b}));  // in argument order
  EXPECT_EQ(RecentFileName(0), a);
  EXPECT_EQ(RecentFileName(1), b);
}

TEST_F(CommandLineDialog, ACancelledDialogOpensNothing) {
  z_.H().Terminal().PushKey(kbEsc);
  z_.Start({"texte/"});
  EXPECT_TRUE(OpenTitles().empty());
  EXPECT_EQ(RecentFileName(0), "");
}

}  // namespace
