// The log commands in the real application on logs the tests write themselves: where the log
// window and the source window come from, what a step leaves alone, the views' scroll
// positions, and the failures.
#include "lognav/log_navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/commands.h"
#include "base/file_names.h"
#include "editor/tex_edit_window.h"
#include "settings/editor_options.h"
#include "settings/settings.h"
#include "tests/lognav/log_text.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/platform/key_codes.h"

namespace {

std::vector<TTeXEditWindow*> EditorWindows() {
  std::vector<TTeXEditWindow*> windows;
  for (TView* view : TProgram::Desktop->Subviews())
    if (auto* window = dynamic_cast<TTeXEditWindow*>(view); window && (window->State & sfVisible))
      windows.push_back(window);
  return windows;
}

TTeXEditWindow* Window(std::string_view name) {
  for (TTeXEditWindow* window : EditorWindows())
    if (NameWithExt(window->GetTitle(0)) == name) return window;
  return nullptr;
}

TTeXEditWindow* Focused() {
  return dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
}

// Source lines "Zeile 1" to "Zeile n".
std::string SourceLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "Zeile " + std::to_string(i) + "\n";
  return text;
}

// A log of `lines` lines (filler) with an error of source line `sourceLine` on log line `at`.
std::string LogWithErrorAt(size_t at, int sourceLine, size_t lines = 100) {
  std::vector<std::string> text(lines);
  for (size_t k = 0; k < lines; ++k) text[k] = "LaTeX Font Info: filler " + std::to_string(k);
  text[0] = "This is pdfTeX";
  text[1] = "(./diss.tex";
  if (at < lines) {
    text[at - 1] = "! Undefined control sequence.";
    text[at] = "l." + std::to_string(sourceLine) + " \\foo";
  }
  std::string log;
  for (const std::string& line : text) log += line + "\n";
  return log;
}

class LogNavigation : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view bytes) {
    TZoltApp::WriteFile(z.WorkDir() / name, bytes);
  }
  TZoltApp z;
};

TEST_F(LogNavigation, TheLogFollowsTheMainFileElseTheWindowsOwnFile) {
  // The main file lies in a subdirectory; TeX ran in the current directory and wrote the log
  // there.
  std::filesystem::create_directory(z.WorkDir() / "sub");
  Write("diss.log", LogOf({"This is pdfTeX", "! Undefined control sequence.", "l.3 \\foo", ""}));
  Write("kap1.log", "This is pdfTeX\n");
  Write("sub/diss.tex", SourceLines(5));
  Write("kap1.tex", SourceLines(5));
  z.Start({"kap1"});
  z.Command(cmShowLog);
  ASSERT_NE(Window("kap1.log"), nullptr);
  EXPECT_EQ(Focused(), Window("kap1.log"));  // opened in front
  EXPECT_EQ(Window("diss.log"), nullptr);

  z.H().Post([&] { Window("kap1.tex")->Select(); });
  Settings.MainTexFile = (z.WorkDir() / "sub/diss.tex").string();
  z.Command(cmShowLog);
  EXPECT_EQ(Focused(), Window("diss.log"));
  // The message outside every file of the log goes to the main file, opened by its whole name.
  z.Command(cmNextError);
  ASSERT_NE(Window("diss.tex"), nullptr);
  EXPECT_EQ(Window("diss.tex")->GetTitle(0), (z.WorkDir() / "sub/diss.tex").string());
  EXPECT_EQ(Focused(), Window("diss.tex"));
  EXPECT_EQ(Window("diss.tex")->Editor->CurPos.y, 2);
  // A window that exists is found again rather than opened twice, and brought to the front.
  z.H().Post([&] { Window("kap1.log")->Select(); });
  const size_t windows = EditorWindows().size();
  z.Command(cmShowLog);
  EXPECT_EQ(EditorWindows().size(), windows);
  EXPECT_EQ(Focused(), Window("diss.log"));
}

TEST_F(LogNavigation, ALogOfUpperCaseNameIsTakenWhenThereIsNoOther) {
  Write("diss.LOG", LogWithErrorAt(10, 3));
  Write("diss.tex", SourceLines(5));
  z.Start({"diss"});
  z.Command(cmFirstError);
  EXPECT_NE(Window("diss.LOG"), nullptr);
  EXPECT_EQ(Window("diss.tex")->Editor->CurPos.y, 2);
}

TEST_F(LogNavigation, WithoutLogFileAnEmptyLogWindowOpensAndNothingElseHappens) {
  Write("diss.tex", SourceLines(30));
  z.Start({"diss"});
  TTeXEditWindow* source = Window("diss.tex");
  z.H().Post([&] { source->GoToPosition({2, 20}); });
  const TRect bounds = source->GetBounds();
  z.Command(cmNextError);
  TTeXEditWindow* log = Window("diss.log");
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->Editor->BufLen(), 0u);
  EXPECT_EQ(source->Editor->CurPos, (TPoint{2, 20}));
  EXPECT_EQ(source->GetBounds(), bounds);
}

TEST_F(LogNavigation, WithoutMessageTheLogCursorStaysWhereTheCommandPutIt) {
  const std::string log = LogOf({"This is pdfTeX", "(./diss.tex", "no message here", "[1]", ")"});
  Write("diss.log", log);
  Write("diss.tex", SourceLines(5));
  z.Start({"diss"});
  TTeXEditWindow* source = Window("diss.tex");
  z.Command(cmShowLog);
  TTeXEditWindow* logWindow = Window("diss.log");
  struct Case {
    uint16_t command;
    size_t from;  // log line the cursor starts on
    size_t to;    // and stands on afterwards
  };
  const Case cases[] = {
      {cmFirstError, 3, 0}, {cmLastError, 1, 4}, {cmPrevError, 3, 2},
      {cmPrevError, 0, 0},  {cmNextError, 2, 2}, {cmNextError, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.command) + " from line " + std::to_string(c.from));
    z.H().Post([&] {
      logWindow->Editor->SetCurPtr(LineOffset(log, c.from), 0);
      logWindow->Select();
    });
    z.Command(c.command);
    EXPECT_EQ(logWindow->Editor->CurPtr, LineOffset(log, c.to));
    EXPECT_EQ(Focused(), logWindow);
    EXPECT_EQ(source->Editor->CurPos.y, 0);
  }
}

TEST_F(LogNavigation, WithoutSourceWindowTheLogIsShownAndNothingElseTouched) {
  // No "(" before the message and no main file: the message belongs to no window.
  Write("diss.log", LogOf({"This is pdfTeX", "! Undefined control sequence.", "l.7 \\foo", ""}));
  Write("diss.tex", SourceLines(10));
  z.Start({"diss"});
  TTeXEditWindow* source = Window("diss.tex");
  const TRect bounds = source->GetBounds();
  z.Command(cmNextError);
  TTeXEditWindow* log = Window("diss.log");
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->Editor->CurPos.y, 2);
  EXPECT_EQ(Focused(), log);
  EXPECT_EQ(source->Editor->CurPos.y, 0);
  EXPECT_EQ(source->GetBounds(), bounds);
  EXPECT_EQ(EditorWindows().size(), 2u);
}

TEST_F(LogNavigation, ViewsShowTheMessageAndTheReportedLine) {
  Write("diss.tex", SourceLines(100));
  z.Start({"diss"});
  struct Case {
    size_t logLine;  // of the error
    int sourceLine;  // it reports
    int logTop;      // the log view's first line afterwards
    int sourceTop;   // the source view's
  };
  // Desktop 23 rows: the source window 15 (13 text rows), the log window 8 (6 text rows).
  const Case cases[] = {
      {60, 50, 60 - 4, 49 - 12},  // the cursor's line second-to-last and last
      {3, 5, 1, 0},               // within the first screen: one line down, and the top
      {4, 13, 1, 0},              // the source line just the last one of the first screen
      {6, 14, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logLine);
    Write("diss.log", LogWithErrorAt(c.logLine, c.sourceLine));
    z.H().Post([&] {
      if (TTeXEditWindow* old = Window("diss.log")) old->Close();
      Window("diss.tex")->Select();
    });
    z.Command(cmFirstError);
    TTeXEditWindow* log = Window("diss.log");
    TTeXEditWindow* source = Window("diss.tex");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Editor->CurPos, (TPoint{0, static_cast<int>(c.logLine)}));
    EXPECT_EQ(log->Editor->Delta, (TPoint{0, c.logTop}));
    EXPECT_EQ(source->Editor->CurPos.y, c.sourceLine - 1);
    EXPECT_EQ(source->Editor->Delta, (TPoint{0, c.sourceTop}));
    EXPECT_EQ(source->GetBounds(), TRect(0, 0, 80, 15));
    EXPECT_EQ(log->GetBounds(), TRect(0, 15, 80, 23));
  }
}

TEST_F(LogNavigation, TheJumpKeepsTheColumnAsTheCursorKeysLeaveIt) {
  // From column 5 of line 1 over the short line 2: column 2 on line 3, as Down twice leaves it.
  Write("diss.log", LogWithErrorAt(10, 3));
  Write("diss.tex", "abcdefgh\nab\nabcdefgh\nabcdefgh\n");
  z.Start({"diss"});
  z.H().Post([] { Window("diss.tex")->GoToPosition({5, 0}); });
  z.Command(cmNextError);
  EXPECT_EQ(Window("diss.tex")->Editor->CurPos, (TPoint{2, 2}));
  // And back up from line 4, column 7: line 3 keeps it.
  z.H().Post([] {
    Window("diss.tex")->GoToPosition({7, 3});
    Window("diss.tex")->Select();
  });
  z.Command(cmFirstError);
  EXPECT_EQ(Window("diss.tex")->Editor->CurPos, (TPoint{7, 2}));
}

TEST_F(LogNavigation, ABoxWarningSelectsItsLinesAndPutsItsLineAtTheLogsTop) {
  std::string log = LogWithErrorAt(200, 1, 60);
  log += "Overfull \\hbox (1.0pt too wide) in paragraph at lines 40--42\n[]\\OT1/cmr/m/n/10 x\n\n";
  log += LogWithErrorAt(200, 1, 20);
  Write("diss.log", log);
  Write("diss.tex", SourceLines(100));
  z.Start({"diss"});
  z.Command(cmFirstError);
  TTeXEditWindow* logWindow = Window("diss.log");
  TTeXEditWindow* source = Window("diss.tex");
  EXPECT_EQ(logWindow->Editor->CurPos.y, 60);
  EXPECT_EQ(logWindow->Editor->Delta.y, 60);
  TFileEditor& e = *source->Editor;
  EXPECT_EQ(e.GetText(e.SelStart, e.SelEnd), "Zeile 40\nZeile 41\nZeile 42");
  EXPECT_EQ(e.CurPtr, e.SelStart);
  EXPECT_TRUE(e.CursorVisible());
  EXPECT_EQ(Focused(), source);
}

TEST_F(LogNavigation, ArrangingCanBeTurnedOff) {
  Write("diss.log", LogWithErrorAt(10, 3));
  Write("diss.tex", SourceLines(5));
  z.Start({"diss"});
  z.H().Post([] {
    Settings.ArrangeLogWindows = false;
    EditorOptions options = EditorOptionsOf(Settings);
    Message(TProgram::Application, evBroadcast, cmEditorOptionsChanged, &options);
  });
  z.Command(cmNextError);
  EXPECT_EQ(Window("diss.tex")->Editor->CurPos.y, 2);
  EXPECT_EQ(Window("diss.tex")->GetBounds(), TProgram::Desktop->GetExtent());
  EXPECT_EQ(Window("diss.log")->GetBounds(), TProgram::Desktop->GetExtent());
}

TEST_F(LogNavigation, FirstPreviousAndNextActOnlyInTheFocusedWindowLastAlways) {
  Write("diss.log", LogWithErrorAt(10, 3));
  Write("diss.tex", SourceLines(5));
  Write("other.tex", SourceLines(5));
  z.Start({"diss", "other"});
  TTeXEditWindow* behind = Window("diss.tex");
  ASSERT_NE(Focused(), behind);
  for (uint16_t command : {cmFirstError, cmPrevError, cmNextError, cmLastError}) {
    SCOPED_TRACE(command);
    void* claimed = nullptr;
    z.H().Post([&] { claimed = Message(behind, evCommand, command, nullptr); });
    EXPECT_EQ(claimed != nullptr, command == cmLastError);
  }
  // Only the last one opened the log and stepped.
  ASSERT_NE(Window("diss.log"), nullptr);
  EXPECT_EQ(Window("diss.log")->Editor->CurPos.y, 10);
}

TEST_F(LogNavigation, AnUnreadableLogIsReportedAndNothingHappens) {
  std::filesystem::create_directory(z.WorkDir() / "diss.log");  // a log that cannot be read
  Write("diss.tex", SourceLines(5));
  z.Start({"diss"});
  z.Command(cmNextError);
  const std::string screen = z.H().Text();
  // A log that is no regular file is refused with that reason.
  EXPECT_NE(screen.find("diss.log ist"), std::string::npos) << screen;
  EXPECT_NE(screen.find("keine gewöhnliche Datei"), std::string::npos) << screen;
  z.H().Keys({kbEnter});
  EXPECT_EQ(Window("diss.log"), nullptr);
  EXPECT_EQ(EditorWindows().size(), 1u);
  EXPECT_EQ(Focused(), Window("diss.tex"));
}

}  // namespace
