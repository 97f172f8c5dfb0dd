// Running the tool chain's programs through the real application: each run command's line in
// Zolt-tmp.bat, the print dialog, saving before the run, a refused quit, no editor window, and
// the prepared settings file of the program directory.
#include "toolchain/program_run.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/commands.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "tests/support/zolt_app.h"
#include "toolchain/pending_command.h"
#include "tv/platform/key_codes.h"

namespace {

namespace fs = std::filesystem;

TTeXEditWindow* Open(TZoltApp& z, const std::string& name) {
  TTeXEditWindow* window = nullptr;
  z.H().Post([&] { window = OpenFileWindow(name, true); });
  return window;
}

// The templates of a TeX Live set-up.
void SetTeXLiveTemplates() {
  Settings.CompilerCall1 = "pdflatex -interaction=nonstopmode";
  Settings.CompilerCall[0] = "latex -interaction=nonstopmode";
  Settings.CompilerCall[1] = "latexmk -pdf";
  Settings.CompilerCall[2] = "biber";
  Settings.PreviewerCall = "zolt-preview";
  Settings.ToolCall[0] = "makeindex %hn";
  Settings.ToolCall[1] = "chktex -q %hs";
  Settings.ToolCall[2] = "cp %fs %hn-kopie.tex";
}

// After the program has ended by itself: the end steps and what they left in Zolt-tmp.bat
// ("<none>" when there is no such file).
std::string ExitFileAfterTheEnd(TZoltApp& z) {
  EXPECT_TRUE(z.H().Finished()) << z.H().Text();
  z.H().Stop();
  z.RunEndSteps();
  const fs::path batch = z.WorkDir() / "Zolt-tmp.bat";
  return fs::exists(batch) ? TZoltApp::ReadFile(batch) : "<none>";
}

// Every run command of the window of kap1.tex, by its key where the menu gives one.
TEST(ProgramRun, EachRunCommandLeavesItsLine) {
  struct Case {
    const char* what;
    uint16_t key;      // the menu's key, or 0
    uint16_t command;  // posted when there is no key
    bool mainFile;     // diss.tex is the main TeX file
    std::string expected;
  } cases[] = {
      {"compiler 1, no main file", kbF9, 0, false, "pdflatex -interaction=nonstopmode kap1\r\n"},
      {"compiler 1 on the main file", kbF9, 0, true, "pdflatex -interaction=nonstopmode diss\r\n"},
      {"compiler 2", 0, cmRunCompiler2, false, "latex -interaction=nonstopmode kap1\r\n"},
      {"compiler 3", 0, cmRunCompiler3, true, "latexmk -pdf diss\r\n"},
      {"compiler 4", 0, cmRunCompiler4, false, "biber kap1\r\n"},
      {"previewer", kbAltF9, 0, true, "zolt-preview diss\r\n"},
      {"compile and preview: two lines", kbCtrlF9, 0, true,
       "pdflatex -interaction=nonstopmode diss\r\nzolt-preview diss\r\n"},
      {"tool 1", 0, cmRunTool1, true, "makeindex diss\r\n"},
      {"tool 2", 0, cmRunTool2, false, "chktex -q kap1.tex\r\n"},
      {"tool 3: window and main file", 0, cmRunTool3, true, "cp kap1.tex diss-kopie.tex\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TZoltApp z;
    z.Start();
    SetTeXLiveTemplates();
    if (c.mainFile) Settings.MainTexFile = (z.WorkDir() / "diss.tex").string();
    Open(z, "kap1.tex");
    if (c.key) {
      z.H().Keys({c.key});
    } else {
      z.Command(c.command);
    }
    EXPECT_EQ(ExitFileAfterTheEnd(z), c.expected);
    EXPECT_TRUE(fs::exists(z.WorkDir() / "ZOLT.DSK"));  // the windows come back after the run
  }
}

TEST(ProgramRun, NamesArePassedAsOneShellWord) {
  TZoltApp z;
  z.Start();
  SetTeXLiveTemplates();
  Open(z, "mein $(text).tex");
  z.Command(cmRunTool2);
  EXPECT_EQ(ExitFileAfterTheEnd(z), "chktex -q 'mein $(text).tex'\r\n");
}

TEST(ProgramRun, PrintLines) {
  struct Case {
    bool dvipsOptions;  // else the default options
    const char *start, *end, *repetitions, *copies;
    uint16_t pages;
    std::string expected;
  } cases[] = {
      {false, "", "", "1", "1", 3, "dvips /np1 /nf1 diss"},
      {false, "3", "5", "1", "1", 2, "dvips /b3 /e5 /np1 /nf1 /do diss"},
      {true, "3", "", "2", "1", 1, "dvips -p3 -c2 -C1 -B diss"},
      {true, "", "", "", "", 0, "dvips diss"},
      {true, "", "12", "", "", 2, "dvips -l12 -A diss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ApplyDefaults();
    Settings.DviPrintCall = "dvips";
    if (c.dvipsOptions) {
      Settings.OptStartPage = "-p";
      Settings.OptEndPage = "-l";
      Settings.OptRepetitions = "-c";
      Settings.OptCopies = "-C";
      Settings.OptOddPages = "-A";
      Settings.OptEvenPages = "-B";
    }
    TPrintRequest& request = Settings.PrintRequest;
    request.StartPage = c.start;
    request.EndPage = c.end;
    request.Repetitions = c.repetitions;
    request.Copies = c.copies;
    request.PageSelection = c.pages;
    EXPECT_EQ(PrintCommandLine(Settings, "/tex/diss.tex"), c.expected);
  }
}

// TeX / DVI-Druck: the dialog on the stored print request, then the print line.
TEST(ProgramRun, ThePrintDialogGivesThePrintLine) {
  TZoltApp z;
  z.Start();
  Settings.DviPrintCall = "dvips";
  Open(z, "kap1.tex");
  z.H().Keys({kbAltT});
  z.H().Type("d");
  ASSERT_NE(z.H().Text().find("DVI-Datei drucken"), std::string::npos) << z.H().Text();
  z.H().Type("3");
  z.H().Keys({kbTab});
  z.H().Type("5");
  z.H().Keys({kbTab, kbTab, kbTab, kbDown, kbDown, kbSpace, kbEnter});
  EXPECT_EQ(ExitFileAfterTheEnd(z), "dvips /b3 /e5 /np1 /nf1 /do kap1\r\n");
  // The request is kept for the next print.
  EXPECT_EQ(Settings.PrintRequest.StartPage, "3");
  EXPECT_EQ(Settings.PrintRequest.PageSelection.Get(), 2);
}

TEST(ProgramRun, ACancelledPrintDialogChangesNothing) {
  TZoltApp z;
  z.Start();
  Settings.DviPrintCall = "dvips";
  TTeXEditWindow* window = Open(z, "kap1.tex");
  z.H().Type("Neu");
  z.Command(cmPrintDvi);
  z.H().Type("9");
  z.H().Keys({kbEsc});
  EXPECT_FALSE(z.H().Finished());
  EXPECT_EQ(PendingCommand, "");
  EXPECT_EQ(Settings.PrintRequest.StartPage, "");
  EXPECT_TRUE(window->Editor->Modified);  // nothing was saved
  EXPECT_FALSE(fs::exists(z.WorkDir() / "kap1.tex"));
  // The editor goes on as before.
  z.H().Type("!");
  EXPECT_NE(z.H().Text().find("Neu!"), std::string::npos) << z.H().Text();
}

// With SaveBeforeRun off a modified text is left as it is, and the quit for the run asks;
// refusing that quit keeps the editor and the pending command, which the next end writes.
TEST(ProgramRun, WithoutSavingTheQuitAsksAndARefusedQuitKeepsTheRun) {
  TZoltApp z;
  z.Start();
  SetTeXLiveTemplates();
  Settings.SaveBeforeRun = false;
  Open(z, "a.tex");
  z.H().Type("Neu");
  z.H().Keys({kbF9});
  const std::string question = z.H().Text();
  EXPECT_NE(question.find("a.tex"), std::string::npos) << question;
  EXPECT_NE(question.find("Abbruch"), std::string::npos) << question;
  z.H().Keys({kbEsc});
  EXPECT_FALSE(z.H().Finished());
  EXPECT_EQ(PendingCommand, "pdflatex -interaction=nonstopmode a");
  EXPECT_FALSE(fs::exists(z.WorkDir() / "a.tex"));
  EXPECT_TRUE(fs::exists(z.WorkDir() / "ZOLT.DSK"));  // saved before the quit was asked

  // Later the user ends the editor with Alt+X and answers No.
  z.H().Keys({kbAltX});
  z.H().Key(0, U'n');
  EXPECT_EQ(ExitFileAfterTheEnd(z), "pdflatex -interaction=nonstopmode a\r\n");
  EXPECT_FALSE(fs::exists(z.WorkDir() / "a.tex"));
}

// With SaveBeforeRun on every text is saved first; an untitled one gets its name in the
// Save As dialog, and the run is on that name.
TEST(ProgramRun, SavingFirstNamesAnUntitledText) {
  TZoltApp z;
  z.Start();
  SetTeXLiveTemplates();
  Open(z, "a.tex");
  z.H().Type("Text A");
  Open(z, "");
  z.H().Type("Text B");
  z.H().Keys({kbF9});
  ASSERT_FALSE(z.H().Finished());
  ASSERT_NE(z.H().Text().find("Speichern unter"), std::string::npos) << z.H().Text();
  z.H().Type("neu.tex");
  z.H().Keys({kbEnter});
  EXPECT_EQ(ExitFileAfterTheEnd(z), "pdflatex -interaction=nonstopmode neu\r\n");
  EXPECT_EQ(TZoltApp::ReadFile(z.WorkDir() / "a.tex"), "Text A");
  EXPECT_EQ(TZoltApp::ReadFile(z.WorkDir() / "neu.tex"), "Text B");
}

TEST(ProgramRun, WithoutAnEditorWindowTheRunCommandsDoNothing) {
  TZoltApp z;
  z.Start();
  SetTeXLiveTemplates();
  Settings.DviPrintCall = "dvips";
  for (uint16_t command :
       {cmRunCompiler, cmRunCompiler2, cmRunCompiler3, cmRunCompiler4, cmRunPreviewer,
        cmCompileAndPreview, cmPrintDvi, cmRunTool1, cmRunTool2, cmRunTool3}) {
    z.Command(command);
    EXPECT_FALSE(z.H().Finished()) << command;
  }
  z.H().Keys({kbF9, kbAltF9, kbCtrlF9});
  EXPECT_FALSE(z.H().Finished());
  EXPECT_EQ(PendingCommand, "");
  z.Quit();
  EXPECT_FALSE(fs::exists(z.WorkDir() / "Zolt-tmp.bat"));
}

// The settings file the build lays into the program directory.
TEST(PreparedSettings, TeXLiveTemplatesAndOtherwiseTheDefaults) {
  const std::string bytes = TZoltApp::ReadFile(fs::path(ZOLT_PROGRAM_DIR) / "ZOLT.INI");
  ASSERT_EQ(bytes.size(), kSettingsSize);
  TSettings prepared;
  std::memcpy(&prepared, bytes.data(), kSettingsSize);

  Settings = TSettings{};
  ApplyDefaults();
  TSettings& e = Settings;
  e.CompilerCall1 = "pdflatex -interaction=nonstopmode";
  e.CompilerCall[0] = "latex -interaction=nonstopmode";
  e.CompilerTitle[0] = "LaTeX (DVI)";
  e.CompilerCall[1] = "latexmk -pdf";
  e.CompilerTitle[1] = "latexmk";
  e.CompilerCall[2] = "biber";
  e.CompilerTitle[2] = "Biber";
  e.PreviewerCall = "zolt-preview";
  e.DviPrintCall = "dvips";
  e.OptStartPage = "-p";
  e.OptEndPage = "-l";
  e.OptRepetitions = "-c";
  e.OptCopies = "-C";
  e.OptOddPages = "-A";
  e.OptEvenPages = "-B";
  e.ToolCall[0] = "makeindex %hn";
  e.ToolCall[1] = "chktex -q %hs";
  e.ToolCall[2] = "latexmk -c %hn";
  // Padded to the common width of the menu: 31 characters.
  e.ToolTitle[0] = "MakeIndex" + std::string(22, ' ');
  e.ToolTitle[1] = "ChkTeX" + std::string(25, ' ');
  e.ToolTitle[2] = "Aufräumen" + std::string(22, ' ');
  EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(&e), kSettingsSize));
  EXPECT_FALSE(prepared.UseProgramDir);  // the settings are still saved in the current directory
}

// A new user: the program directory's prepared file is read, the menu shows the programs, F9
// runs pdflatex, and the settings are saved in the current directory.
TEST(PreparedSettings, ANewUserCompilesWithoutSettingUpAnything) {
  TZoltApp z;
  const fs::path programFile = z.ProgramDir() / "ZOLT.INI";
  fs::copy_file(fs::path(ZOLT_PROGRAM_DIR) / "ZOLT.INI", programFile);
  const std::string before = TZoltApp::ReadFile(programFile);
  z.Start();
  EXPECT_EQ(z.Messages(), "");
  Open(z, "kap1.tex");
  z.H().Keys({kbAltT});
  const std::string menu = z.H().Text();
  for (const char* entry : {"LaTeX (DVI)", "latexmk", "Biber", "MakeIndex", "ChkTeX", "Aufräumen"})
    EXPECT_NE(menu.find(entry), std::string::npos) << entry << "\n" << menu;
  z.H().Keys({kbEsc, kbEsc, kbF9});
  EXPECT_EQ(ExitFileAfterTheEnd(z), "pdflatex -interaction=nonstopmode kap1\r\n");
  EXPECT_EQ(TZoltApp::ReadFile(programFile), before);
  EXPECT_EQ(TZoltApp::ReadFile(z.WorkDir() / "ZOLT.INI").substr(256, 256), before.substr(256, 256));
}

}  // namespace
