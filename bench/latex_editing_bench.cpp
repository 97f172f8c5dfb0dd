// The LaTeX editor window's editing operations on large texts, beside the standard tools that do
// the same job, measured in the same run:
//   - Enter in the middle of a 10 MB text (the nesting-aware new line): < 0.1 ms;
//   - a typed key with AutoWrap on in a 10 MB text: < 0.1 ms;
//   - sorting 100,000 generated lines (cmSortLines on the whole text): at most 2 × `sort -f`
//     on the same lines (counter ratio_to_peer);
//   - formatting a 1 MB LaTeX text, all selected (cmFormatParagraphs): at most 2 × `fmt -w 78`
//     on the same text (counter ratio_to_peer).
// The peers run as processes on a file with the same bytes, with LC_ALL=C (their fastest
// order), output thrown away; their time is the median of five runs, start-up included.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/commands.h"
#include "bench/support/bench_screen.h"
#include "editor/sort_lines.h"
#include "editor/tex_edit_window.h"
#include "tv/platform/key_codes.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// About `size` bytes of LaTeX: sections, itemize lists, math and German paragraphs of lines a
// little shorter than the margin.
std::string LatexText(size_t size) {
  std::string t;
  t.reserve(size + 4096);
  t += "\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\\begin{document}\n";
  for (int section = 0; t.size() < size; ++section) {
    t += "\\section{Abschnitt " + std::to_string(section) + "}\n";
    for (int para = 0; para < 4; ++para) {
      for (int line = 0; line < 5; ++line) {
        t += "Dies ist ein Satz mit $x^2 + y_{i}$ und einem \\emph{Wort} f\xC3\xBCr die Zeile ";
        t += std::to_string(line) + ",\n";
      }
      t += "\n";
    }
    t += "\\begin{itemize}\n  \\item erstens\n  \\item zweitens \\"
         "cite{knuth}\n\\end{itemize}\n\n";
  }
  t += "\\end{document}\n";
  return t;
}

// 100,000 lines as a LaTeX author sorts them: mixed case, umlauts, commands.
std::string SortableLines() {
  static const char* const kWords[] = {"apfel",
                                       "Birne",
                                       "\xC3\x84pfel",
                                       "\xC3\xBC"
                                       "ber",
                                       "Zebra",
                                       "\\item",
                                       "\\section{",
                                       "stra\xC3\x9F"
                                       "e",
                                       "Stra\xC3\x9F"
                                       "e",
                                       "ABC",
                                       "abc",
                                       "$x^2$",
                                       "\\cite{knuth}",
                                       "M\xC3\xBC"
                                       "ller",
                                       "mueller",
                                       "\xC3\xB6l",
                                       "\\bibitem{a}",
                                       "Ordnung",
                                       "ordnung"};
  constexpr size_t kWordCount = sizeof kWords / sizeof kWords[0];
  std::string t;
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  for (int line = 0; line < 100000; ++line) {
    const int words = 1 + static_cast<int>(next() % 6);
    for (int w = 0; w < words; ++w) {
      if (w > 0) t += ' ';
      t += kWords[next() % kWordCount];
    }
    t += '\n';
  }
  return t;
}

fs::path WriteTemp(const std::string& name, const std::string& bytes) {
  fs::path path = fs::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Wall time of one run of the command (output to /dev/null), in milliseconds; -1 if it fails.
double RunPeer(const std::vector<std::string>& argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> env = {"LC_ALL=C", "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int status = 0;
  const bool ok = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0 &&
                  waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  return ok ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

double MedianPeerMs(const std::vector<std::string>& argv) {
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) times.push_back(RunPeer(argv));
  std::sort(times.begin(), times.end());
  return times[2];
}

// A headless 80 x 25 screen with a LaTeX editor window on a file.
class Screen : public BenchScreen {
 public:
  explicit Screen(const fs::path& file, EditorOptions options = {}) : BenchScreen(80, 25) {
    window_ = Show<TTeXEditWindow>(file.string(), 1);
    window_->SetOptions(options);
  }
  TTeXEditWindow& Window() { return *window_; }
  TTeXEditor& Editor() { return *window_->TeXEditor(); }

 private:
  TTeXEditWindow* window_ = nullptr;
};

const fs::path& TenMegabyteFile() {
  static const fs::path path = WriteTemp("zolt_latex_editing_10mb.tex", LatexText(10'000'000));
  return path;
}

// Enter at the end of a line inside an itemize list in the middle of the text, drawn after it.
void BM_EnterInTenMegabytes(benchmark::State& state) {
  Screen screen(TenMegabyteFile());
  TTeXEditor& editor = screen.Editor();
  size_t item = editor.GetText(0, editor.BufLen()).find("\\item zweitens", editor.BufLen() / 2);
  editor.SetCurPtr(editor.LineEnd(item), 0);
  editor.TrackCursor(true);
  for (auto _ : state) {
    screen.Key(kbEnter);
    screen.Render();
  }
}
BENCHMARK(BM_EnterInTenMegabytes)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Typing a sentence again and again into one line in the middle of the text with AutoWrap on,
// so that the line wraps every 78 columns; drawn after each key. The mean is the figure; the
// median and the slowest key are counters: a typed "{" looks for its partner through the rest
// of the text (the bracket highlight), which is the slowest key.
void BM_TypedKeyWithAutoWrapInTenMegabytes(benchmark::State& state) {
  Screen screen(TenMegabyteFile());
  TTeXEditor& editor = screen.Editor();
  editor.SetCurPtr(editor.LineStart(editor.BufLen() / 2), 0);
  editor.TrackCursor(true);
  const std::string sentence = "Ein Satz mit $a^2$ und \\emph{Wort}, der weiter geht. ";
  std::vector<double> times;
  size_t n = 0;
  for (auto _ : state) {
    const char ch = sentence[n++ % sentence.size()];
    const auto start = std::chrono::steady_clock::now();
    screen.Key(static_cast<uint8_t>(ch), static_cast<unsigned char>(ch));
    screen.Render();
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(us / 1e6);
    times.push_back(us);
  }
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times[times.size() / 2];
  state.counters["slowest_us"] = times.back();
  if (editor.CurPos.x > 80) state.SkipWithError("the line did not wrap");
}
BENCHMARK(BM_TypedKeyWithAutoWrapInTenMegabytes)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(5000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// cmSortLines over 100,000 lines, the whole text selected.
void BM_SortHundredThousandLines(benchmark::State& state) {
  const std::string lines = SortableLines();
  const fs::path file = WriteTemp("zolt_sort_lines.txt", lines);
  const double peerMs = MedianPeerMs({"sort", "-f", file.string()});
  Screen screen(file);
  TTeXEditor& editor = screen.Editor();
  double totalMs = 0;
  for (auto _ : state) {
    editor.SetText(lines);
    editor.SetSelect(0, editor.BufLen(), false);
    const auto start = std::chrono::steady_clock::now();
    screen.Command(cmSortLines);
    screen.Render();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(ms / 1000);
    totalMs += ms;
  }
  const double oursMs = totalMs / static_cast<double>(state.iterations());
  state.counters["peer_ms"] = peerMs;
  state.counters["ratio_to_peer"] = peerMs > 0 ? oursMs / peerMs : -1;
  if (editor.BufLen() != lines.size()) state.SkipWithError("the sort changed the text's length");
}
BENCHMARK(BM_SortHundredThousandLines)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

// cmFormatParagraphs over a 1 MB LaTeX text, all selected.
void BM_FormatOneMegabyte(benchmark::State& state) {
  const std::string text = LatexText(1'000'000);
  const fs::path file = WriteTemp("zolt_format_1mb.tex", text);
  const double peerMs = MedianPeerMs({"fmt", "-w", "78", file.string()});
  Screen screen(file);
  TTeXEditor& editor = screen.Editor();
  double totalMs = 0;
  for (auto _ : state) {
    editor.SetText(text);
    editor.SetSelect(0, editor.BufLen(), false);
    const auto start = std::chrono::steady_clock::now();
    screen.Command(cmFormatParagraphs);
    screen.Render();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(ms / 1000);
    totalMs += ms;
  }
  const double oursMs = totalMs / static_cast<double>(state.iterations());
  state.counters["peer_ms"] = peerMs;
  state.counters["ratio_to_peer"] = peerMs > 0 ? oursMs / peerMs : -1;
  if (editor.GetText(0, editor.BufLen()) == text) state.SkipWithError("nothing was formatted");
}
BENCHMARK(BM_FormatOneMegabyte)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
