// One step to the next message (command 110) through a 5 MB TeX log whose only message is an
// error at its very end: the scan forward over the whole log, the search back through TeX's
// parentheses to the main file opened at the top, and the windows: the log window and the
// source window found, arranged and scrolled, the source cursor put on the line.
// Target: < 10 ms for the step in the windows (NextErrorInTheWindows); NextErrorOnTheText is
// the part of it that works on the log's text alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor/tex_edit_window.h"
#include "lognav/log_navigation.h"
#include "lognav/log_step.h"
#include "settings/editor_options.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/platform/headless_terminal.h"
#include "tv/views/screen.h"

namespace {

// About 5 MB of what TeX writes while it loads packages and sets pages: file openings and
// closings, font information with parenthesised continuation lines, page numbers; no error
// and no box warning until the one error at the end.
const std::string& LongLog() {
  static const std::string log = [] {
    std::string t =
        "This is pdfTeX, Version 3.141592653-2.6-1.40.24 (TeX Live 2022/Debian)\n"
        "entering extended mode\n**diss.tex\n(./diss.tex\nLaTeX2e <2022-11-01> patch level 1\n";
    t.reserve(5'300'000);
    for (int page = 1; t.size() < 5'000'000; ++page) {
      t += "(/usr/share/texlive/texmf-dist/tex/latex/base/size10.clo\n"
           "File: size10.clo 2022/07/02 v1.4n Standard LaTeX file (size option)\n)\n";
      for (int k = 0; k < 20; ++k) {
        t += "LaTeX Font Info:    External font `cmex10' loaded for size\n"
             "(Font)              <7> on input line " +
             std::to_string(page * 20 + k) + ".\n";
      }
      t += "\\openout1 = `diss.aux'.\n\n [" + std::to_string(page) + "]\n";
    }
    t += "! Undefined control sequence.\nl.3 Hello \\undefined\n"
         "                           world\nThe control sequence at the end of the top line\n\n";
    return t;
  }();
  return log;
}

void BM_NextErrorOnTheText(benchmark::State& state) {
  const std::string& log = LongLog();
  const FileExists exists = [](const std::string& name) { return name == "diss.tex"; };
  for (auto _ : state) {
    LogStep step = PlanLogStep(LogStepKind::Next, log, 0, LogStops{true, true}, exists);
    benchmark::DoNotOptimize(step);
    if (step.source.name != "diss.tex" || step.errorLine != 3) state.SkipWithError("wrong step");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(log.size()));
}
BENCHMARK(BM_NextErrorOnTheText)->Unit(benchmark::kMillisecond);

// The program's windows on the headless screen: diss.tex and the log in a temporary current
// directory, the log window behind the source window as after a run.
void BM_NextErrorInTheWindows(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zolt-lognav-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "diss.log", std::ios::binary) << LongLog();
  std::ofstream(dir / "diss.tex", std::ios::binary)
      << "\\documentclass{article}\n\\begin{document}\n"
         "Hello \\undefined world\n\\end{document}\n";
  const std::filesystem::path oldDir = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  THeadlessTerminal terminal(80, 25);
  TScreen::Attach(&terminal);
  {
    TApplication app;
    app.InitViews();
    TDesktop* desktop = TProgram::Desktop;
    auto* log = new TTeXEditWindow(desktop->GetExtent(), "diss.log", 2);
    desktop->Insert(log);
    auto* source = new TTeXEditWindow(desktop->GetExtent(), "diss.tex", 1);
    desktop->Insert(source);
    const EditorOptions options;
    for (auto _ : state) {
      state.PauseTiming();
      log->Editor->SetCurPtr(0, 0);
      source->Editor->SetCurPtr(0, 0);
      source->Select();
      state.ResumeTiming();
      StepThroughLog(LogStepKind::Next, *log, options, "");
      if (source->Editor->CurPos.y != 2) state.SkipWithError("wrong step");
    }
  }
  TScreen::Detach();
  std::filesystem::current_path(oldDir);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NextErrorInTheWindows)->Unit(benchmark::kMillisecond);

}  // namespace
