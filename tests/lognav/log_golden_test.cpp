// Steps through the logs that the installed TeX Live writes for the documents in
// tests/golden/lognav/<case>/, in the real application. The case's files are copied into the
// harness's current directory, pdflatex runs there (wrapping the log at 79 bytes; with
// max_print_line raised; with the line lengths the launcher sets), the program starts on diss.tex,
// and the commands of <case>/steps are given one after the other. After each step the focused
// window, its cursor's line or selection, the log cursor's line, the windows opened by the step and
// the arrangement are written down; for every log that must equal <case>/expected.
// ZOLT_UPDATE_GOLDEN=1 writes <case>/expected instead.
//
// steps: one command a line: first, previous, next, last (108 to 111), show (119); or a
// setting for the steps after it: "stops" followed by the box warnings stopped at (overfull,
// underfull), "arrange on|off", "main <file>" (the main TeX file).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/commands.h"
#include "editor/tex_edit_window.h"
#include "settings/settings.h"
#include "tests/lognav/tex_run.h"
#include "tests/support/zolt_app.h"
#include "tests/tv/editors/temp_dir.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(ZOLT_SOURCE_DIR) / "tests/golden/lognav";

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kGoldenDir))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<TTeXEditWindow*> EditorWindows() {
  std::vector<TTeXEditWindow*> windows;
  for (TView* view : TProgram::Desktop->Subviews())
    if (auto* window = dynamic_cast<TTeXEditWindow*>(view); window && (window->State & sfVisible))
      windows.push_back(window);
  return windows;
}

std::string Bounds(const TView& view) {
  const TRect r = view.GetBounds();
  return std::to_string(r.a.x) + "," + std::to_string(r.a.y) + "-" + std::to_string(r.b.x) + "," +
         std::to_string(r.b.y);
}

// What the user sees after a step, in one line.
class StepReport {
 public:
  explicit StepReport(fs::path dir) : dir_(std::move(dir)) {}

  std::string Name(TTeXEditWindow& window) const {
    const std::string title = window.GetTitle(0);
    const std::string prefix = dir_.string() + "/";
    return title.starts_with(prefix) ? title.substr(prefix.size()) : title;
  }

  std::string Describe(const std::vector<TTeXEditWindow*>& before) const {
    std::ostringstream out;
    auto* focused = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    TTeXEditWindow* log = nullptr;
    std::vector<std::string> opened;
    for (TTeXEditWindow* window : EditorWindows()) {
      if (Name(*window).ends_with(".log")) log = window;
      if (std::find(before.begin(), before.end(), window) == before.end())
        opened.push_back(Name(*window));
    }
    if (focused && focused != log) out << Cursor(*focused) << "; ";
    if (log) out << "log \"" << CursorLine(*log) << "\"; ";
    if (!opened.empty()) {
      std::sort(opened.begin(), opened.end());
      out << "opened";
      for (const std::string& name : opened) out << ' ' << name;
      out << "; ";
    }
    if (focused && log && focused != log)
      out << "windows " << Bounds(*focused) << " " << Bounds(*log);
    else if (focused)
      out << "focus " << Name(*focused);
    return out.str();
  }

 private:
  // The window's name and its cursor's line, or the lines it has selected.
  std::string Cursor(TTeXEditWindow& window) const {
    TFileEditor& e = *window.Editor;
    std::string text = Name(window);
    if (!e.HasSelection()) return text + " line " + std::to_string(e.CurPos.y + 1);
    const size_t first = e.Buffer.LineOf(e.SelStart), last = e.Buffer.LineOf(e.SelEnd);
    const bool whole = e.LineStart(e.SelStart) == e.SelStart && e.LineEnd(e.SelEnd) == e.SelEnd;
    text += " selected " + std::string(whole ? "lines " : "from line ") +
            std::to_string(first + 1) + "-" + std::to_string(last + 1);
    if (e.CurPtr != e.SelStart) text += ", cursor at the end";
    return text;
  }
  // The log cursor's line; the first line (TeX's banner with the date) by that name.
  static std::string CursorLine(TTeXEditWindow& window) {
    TFileEditor& e = *window.Editor;
    if (e.CurPos.y == 0 && e.CurPtr == 0) return "(first line)";
    std::string line = e.GetText(e.LineStart(e.CurPtr), e.LineEnd(e.CurPtr));
    if (e.CurPtr != e.LineStart(e.CurPtr)) line += " (cursor inside the line)";
    return line;
  }

  fs::path dir_;
};

// Runs the steps in the application on the log in dir; one line per step.
std::string WalkLogInApp(TZoltApp& z, std::istream& steps) {
  z.Start({"diss"});
  const StepReport report(z.WorkDir());
  std::ostringstream out;
  std::string command;
  while (std::getline(steps, command)) {
    if (command.starts_with("stops")) {
      z.H().Post([&] {
        Settings.StopAtOverfull = command.find("overfull") != std::string::npos;
        Settings.StopAtUnderfull = command.find("underfull") != std::string::npos;
        EditorOptions options = EditorOptionsOf(Settings);
        Message(TProgram::Application, evBroadcast, cmEditorOptionsChanged, &options);
      });
      out << command << '\n';
      continue;
    }
    if (command.starts_with("arrange")) {
      z.H().Post([&] {
        Settings.ArrangeLogWindows = command.ends_with("on");
        EditorOptions options = EditorOptionsOf(Settings);
        Message(TProgram::Application, evBroadcast, cmEditorOptionsChanged, &options);
      });
      out << command << '\n';
      continue;
    }
    if (command.starts_with("main ")) {
      Settings.MainTexFile = (z.WorkDir() / command.substr(5)).string();
      out << command << '\n';
      continue;
    }
    const uint16_t number = command == "first"      ? cmFirstError
                            : command == "previous" ? cmPrevError
                            : command == "next"     ? cmNextError
                            : command == "last"     ? cmLastError
                                                    : cmShowLog;
    const std::vector<TTeXEditWindow*> before = EditorWindows();
    z.Command(number);
    out << command << ": " << report.Describe(before) << '\n';
  }
  z.Quit();
  return out.str();
}

class LogGolden : public testing::TestWithParam<std::string> {};

TEST_P(LogGolden, StepsLandOnTheReportedFileAndLine) {
  ASSERT_TRUE(HavePdfLatex()) << "pdflatex is needed: install TeX Live (scripts/deps.sh)";
  const fs::path source = kGoldenDir / GetParam();
  const std::string expected = ReadFileBytes((source / "expected").string());
  // TeX's own line lengths, the log's wrap raised, and what the launcher sets.
  const TexLineLengths runs[] = {{}, {10000, 0, 0}, {10000, 254, 238}};
  for (const TexLineLengths& lengths : runs) {
    SCOPED_TRACE("max_print_line " + std::to_string(lengths.maxPrintLine) + ", error_line " +
                 std::to_string(lengths.errorLine));
    TZoltApp z;
    const fs::path dir = z.WorkDir();
    for (const auto& entry : fs::directory_iterator(source)) {
      const std::string name = entry.path().filename().string();
      if (name != "steps" && name != "expected")
        fs::copy(entry.path(), dir / name, fs::copy_options::recursive);
    }
    ASSERT_FALSE(RunPdfLatex(dir, "diss.tex", lengths).empty()) << "pdflatex wrote no log";
    std::ifstream steps(source / "steps");
    const std::string actual = WalkLogInApp(z, steps);
    if (std::getenv("ZOLT_UPDATE_GOLDEN") && lengths.maxPrintLine == 0) {
      std::ofstream(source / "expected", std::ios::binary) << actual;
      continue;
    }
    EXPECT_EQ(actual, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LogGolden, testing::ValuesIn(CaseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
