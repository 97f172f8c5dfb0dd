// The shipped list umlaute-nach-utf8.sub (28 pairs) applied to a generated 10 MB text that
// holds 100,000 umlauts in quote form, and the text-block reader on a 10 MB file.
// Targets: the list < 2 s, reading the file < 100 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "textblocks/substitution_list.h"
#include "textblocks/text_block_file.h"
#include "tv/editors/editor.h"

namespace {

constexpr int kUmlauts = 100000;

// About 10 MB of German LaTeX written with quote forms for its umlauts.
const std::string& QuoteFormText() {
  static const std::string text = [] {
    std::string t;
    t.reserve(10'600'000);
    const char* forms[] = {"\"a", "\"o", "\"u", "\"A", "\"O", "\"U", "\"s"};
    int umlauts = 0;
    while (t.size() < 10'000'000) {
      t += "Dies ist ein Satz mit $x^2$ und einem \\emph{Wort} f";
      t += umlauts < kUmlauts ? forms[umlauts++ % 7] : "ue";
      t += "r die Probe einer langen Zeile im Text.\n";
    }
    return t;
  }();
  return text;
}

TextBlockList ShippedList() {
  TextBlockList pairs;
  ReadTextBlockFile(std::string(ZOLT_SOURCE_DIR) + "/resources/textblocks/umlaute-nach-utf8.sub",
                    pairs);
  return pairs;
}

void BM_ApplyShippedUmlautList(benchmark::State& state) {
  const TextBlockList pairs = ShippedList();
  TEditor editor(TRect(0, 0, 80, 23), nullptr, nullptr, nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    editor.SetText(QuoteFormText());
    state.ResumeTiming();
    ApplySubstitutions(editor, pairs, true);
  }
  if (editor.Buffer.Text().find('"') != std::string::npos) state.SkipWithError("quote left");
}
BENCHMARK(BM_ApplyShippedUmlautList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParseLargeTextBlockFile(benchmark::State& state) {
  std::string file;
  for (int i = 0; file.size() < 10'000'000; ++i) {
    file += "\"b" + std::to_string(i) +
            "\" \"\\begin{itemize}\r\n  \\item \"\"x\"\"\r\n\\end{itemize}\"\r\n";
  }
  for (auto _ : state) benchmark::DoNotOptimize(ParseTextBlocks(file));
}
BENCHMARK(BM_ParseLargeTextBlockFile)->Unit(benchmark::kMillisecond);

}  // namespace
