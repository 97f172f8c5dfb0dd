// One step to the next message (command 110) through a 5 MB TeX log whose only message is an
// error at its very end: the scan forward over the whole log, and the search back through
// TeX's parentheses to the main file opened at the top. Target: < 10 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "lognav/log_step.h"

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
    t += "! Undefined control sequence.\nl.4711 Hello \\undefined\n"
         "                           world\nThe control sequence at the end of the top line\n\n";
    return t;
  }();
  return log;
}

void BM_NextErrorThroughFiveMegabytes(benchmark::State& state) {
  const std::string& log = LongLog();
  const FileExists exists = [](const std::string& name) { return name == "diss.tex"; };
  for (auto _ : state) {
    LogStep step = PlanLogStep(LogStepKind::Next, log, 0, LogStops{true, true}, exists);
    benchmark::DoNotOptimize(step);
    if (step.source.name != "diss.tex" || step.errorLine != 4711) state.SkipWithError("wrong step");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(log.size()));
}
BENCHMARK(BM_NextErrorThroughFiveMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace
