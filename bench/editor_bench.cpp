// The editor on a generated 10 MB LaTeX text: loading and drawing the first screen, typing in
// the middle, going to the last line and back, and replacing a word that occurs 100,000 times.
// Targets: load + first screen < 100 ms, keystroke < 0.1 ms median, replace-all < 1 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/support/bench_screen.h"
#include "tv/editors/file_editor.h"
#include "tv/platform/key_codes.h"

namespace {

constexpr int kOccurrences = 100000;
const char kWord[] = "Zoltwort";

// About 10 MB of LaTeX: sections, itemize lists, math and paragraphs; kWord occurs exactly
// kOccurrences times.
const std::string& LatexText() {
  static const std::string text = [] {
    std::string t;
    t.reserve(10'600'000);
    t += "\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\\begin{document}\n";
    int words = 0;
    for (int section = 0; t.size() < 10'000'000; ++section) {
      t += "\\section{Abschnitt " + std::to_string(section) + "}\n";
      for (int para = 0; para < 6; ++para) {
        for (int line = 0; line < 5; ++line) {
          t += "Dies ist ein Satz mit $x^2 + y_{i}$ und einem \\emph{Wort} f\xC3\xBCr die ";
          if (words < kOccurrences) {
            t += kWord;
            ++words;
          } else {
            t += "Probe";
          }
          t += " Zeile.\n";
        }
        t += "\n";
      }
      t += "\\begin{itemize}\n  \\item erstens\n  \\item zweitens\n\\end{itemize}\n\n";
    }
    t += "\\end{document}\n";
    return t;
  }();
  return text;
}

const std::string& TextFile() {
  static const std::string name = [] {
    std::string path = (std::filesystem::temp_directory_path() / "zolt_editor_bench.tex").string();
    std::ofstream(path, std::ios::binary) << LatexText();
    return path;
  }();
  return name;
}

void BM_LoadAndFirstScreen(benchmark::State& state) {
  TextFile();
  for (auto _ : state) {
    BenchScreen screen(80, 25);
    screen.OpenFile(TextFile());
    screen.Render();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(LatexText().size()));
}
BENCHMARK(BM_LoadAndFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

// One typed character in the middle of the text, with the screen drawn after it; 10,000
// keystrokes per repetition.
void BM_KeystrokeInTheMiddle(benchmark::State& state) {
  BenchScreen screen(80, 25);
  TFileEditor* editor = screen.OpenFile(TextFile());
  editor->SetCurPtr(editor->LineStart(editor->BufLen() / 2), 0);
  editor->TrackCursor(true);
  int n = 0;
  for (auto _ : state) {
    screen.TypeLetter(n++);
    screen.Render();
  }
}
BENCHMARK(BM_KeystrokeInTheMiddle)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LastLineAndBack(benchmark::State& state) {
  BenchScreen screen(80, 25);
  TFileEditor* editor = screen.OpenFile(TextFile());
  for (auto _ : state) {
    screen.Key(kbCtrlPgDn);
    screen.Render();
    screen.Key(kbCtrlPgUp);
    screen.Render();
  }
  benchmark::DoNotOptimize(editor->CurPtr);
}
BENCHMARK(BM_LastLineAndBack)->Unit(benchmark::kMicrosecond);

uint16_t AnswerReplaceAll(int dialog, void* info) {
  if (dialog != edReplace) return cmCancel;
  auto* rec = static_cast<TReplaceDialogRec*>(info);
  rec->Find.Set(kWord);
  rec->Replace.Set("Ersetzung");
  rec->Options = efReplaceAll | efCaseSensitive;
  return cmOK;
}

void BM_ReplaceAll(benchmark::State& state) {
  TEditorDialog previous = EditorDialog;
  EditorDialog = &AnswerReplaceAll;
  for (auto _ : state) {
    state.PauseTiming();
    auto screen = std::make_unique<BenchScreen>(80, 25);
    TFileEditor* editor = screen->OpenFile(TextFile());
    state.ResumeTiming();
    TEvent e;
    e.What = evCommand;
    e.Message.Command = cmReplace;
    editor->HandleEvent(e);
    screen->Render();
    state.PauseTiming();
    if (editor->GetText(0, editor->BufLen()).find(kWord) != std::string::npos) {
      state.SkipWithError("not every occurrence was replaced");
    }
    screen.reset();
    state.ResumeTiming();
  }
  EditorDialog = previous;
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
