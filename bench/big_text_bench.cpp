// The editor on big texts: loading 10 MB and 100 MB with the first screen, a key in the middle
// of the text, a key at the end of a line of a million characters, going to a line near the
// end against the jump to the end, and a search near the end of 100 MB.
// Targets: a key at the end of the long line < 1 ms; a key mid-file < 10 us; search >= 1 GB/s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/bench_screen.h"
#include "tv/editors/file_editor.h"
#include "tv/editors/text_search.h"
#include "tv/platform/key_codes.h"

namespace {

// LaTeX-like text of about mb megabytes with umlauts; "Zielwort" stands once near the end.
std::string LatexText(size_t mb) {
  std::string t;
  t.reserve(mb * 1'000'000 + 1000);
  for (int section = 0; t.size() < mb * 1'000'000; ++section) {
    t += "\\section{Abschnitt " + std::to_string(section) + "}\n";
    for (int line = 0; line < 30; ++line)
      t += "Dies ist ein Satz mit $x^2 + y_{i}$ und einem \\emph{Wort} f\xC3\xBCr die "
           "Pr\xC3\xBC"
           "fung der Zeile.\n";
  }
  t += "Am Ende steht das Zielwort.\n";
  return t;
}

// The file of a text, written once per run.
const std::string& FileOf(const std::string& name, const std::string& text) {
  static std::string paths[3];
  static int used = 0;
  std::string path = (std::filesystem::temp_directory_path() / name).string();
  for (int i = 0; i < used; ++i)
    if (paths[i] == path) return paths[i];
  std::ofstream(path, std::ios::binary) << text;
  paths[used] = path;
  return paths[used++];
}

const std::string& Text10() {
  static const std::string t = LatexText(10);
  return t;
}
const std::string& Text100() {
  static const std::string t = LatexText(100);
  return t;
}
// A short text with one line of a million characters in its middle.
const std::string& LongLineText() {
  static const std::string t = "Anfang\n" + std::string(1'000'000, 'x') + "\nEnde\n";
  return t;
}

void BM_LoadAndFirstScreen(benchmark::State& state) {
  const std::string& text = state.range(0) == 10 ? Text10() : Text100();
  const std::string& path = FileOf("zolt_big_" + std::to_string(state.range(0)) + ".tex", text);
  for (auto _ : state) {
    BenchScreen screen(120, 40);
    screen.OpenFile(path);
    screen.Render();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadAndFirstScreen)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_KeyMidFile(benchmark::State& state) {
  BenchScreen screen(120, 40);
  TFileEditor* editor = screen.OpenFile(FileOf("zolt_big_10.tex", Text10()));
  editor->SetCurPtr(editor->LineStart(editor->BufLen() / 2) + 20, 0);
  editor->TrackCursor(true);
  screen.Render();
  int n = 0;
  for (auto _ : state) {
    screen.TypeLetter(n++);
    screen.Render();
  }
}
BENCHMARK(BM_KeyMidFile)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_KeyAtTheEndOfALongLine(benchmark::State& state) {
  BenchScreen screen(120, 40);
  TFileEditor* editor = screen.OpenFile(FileOf("zolt_long_line.tex", LongLineText()));
  editor->SetCurPtr(editor->Buffer.LineEndAt(8), 0);
  editor->TrackCursor(false);
  screen.Render();
  int n = 0;
  for (auto _ : state) {
    screen.TypeLetter(n++);
    screen.Render();
  }
}
BENCHMARK(BM_KeyAtTheEndOfALongLine)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The jump to a line near the end (what Go to line does once the number is known) and the
// jump to the end of the text (Ctrl+Q C), in 100 MB.
void BM_GoToLineNearTheEnd(benchmark::State& state) {
  BenchScreen screen(120, 40);
  TFileEditor* editor = screen.OpenFile(FileOf("zolt_big_100.tex", Text100()));
  const size_t line = editor->LineCount() - 100;
  for (auto _ : state) {
    editor->SetCurPtr(editor->Buffer.LineStart(line), 0);
    editor->TrackCursor(true);
    screen.Render();
    editor->SetCurPtr(0, 0);
    editor->TrackCursor(false);
    screen.Render();
  }
}
BENCHMARK(BM_GoToLineNearTheEnd)->Unit(benchmark::kMicrosecond);

void BM_EndOfTextAndBack(benchmark::State& state) {
  BenchScreen screen(120, 40);
  screen.OpenFile(FileOf("zolt_big_100.tex", Text100()));
  for (auto _ : state) {
    screen.Key(kbCtrlPgDn);
    screen.Render();
    screen.Key(kbCtrlPgUp);
    screen.Render();
  }
}
BENCHMARK(BM_EndOfTextAndBack)->Unit(benchmark::kMicrosecond);

void BM_SearchNearTheEnd(benchmark::State& state) {
  TextBuffer text;
  text.Load(Text100());
  text.Insert(text.Length() / 3, "");  // the gap inside the text, as after an edit
  text.Insert(text.Length() / 3, " ");
  const TextSearch search(text, "zielwort", state.range(0) != 0, false);
  for (auto _ : state) benchmark::DoNotOptimize(search.FindNext(text, 0));
  if (!search.FindNext(text, 0) && state.range(0) == 0) state.SkipWithError("not found");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.Length()));
}
BENCHMARK(BM_SearchNearTheEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
