// The command check on a generated 1 MB LaTeX text with 1,000 definitions of its own: one key
// typed in front of them, with the text's index of definitions brought up to date and the word
// before the cursor looked up in a dictionary of 3,000 names and the text's definitions.
// Target: a key under 0.1 ms. A replace-all over a 10 MB text and the full scan of the text are
// measured beside it for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "dictionary/command_check.h"
#include "dictionary/command_dictionary.h"
#include "dictionary/defined_names.h"
#include "tv/editors/text_buffer.h"

namespace {

constexpr int kDefinitions = 1000;

// A command name for a number: its digits as letters.
std::string Letters(int n) {
  std::string letters;
  for (char digit : std::to_string(n)) letters += static_cast<char>('a' + (digit - '0'));
  return letters;
}

// About 1 MB: kDefinitions \newcommand lines in the preamble, then paragraphs that use them.
const std::string& LatexText() {
  static const std::string text = [] {
    std::string t = "\\documentclass{article}\n\\usepackage{amsmath}\n";
    for (int i = 0; i < kDefinitions; ++i)
      t += "\\newcommand{\\makro" + Letters(i) + "}{\\textbf{" + std::to_string(i) + "}}\n";
    t += "\\begin{document}\n";
    for (int section = 0; t.size() < 1'000'000; ++section) {
      t += "\\section{Abschnitt " + std::to_string(section) + "}\n";
      for (int line = 0; line < 20; ++line)
        t += "Ein Satz mit $x^2 + \\alpha$ und \\emph{Wort} und \\makroa{} im Text.\n";
      t += "\n";
    }
    t += "\\end{document}\n";
    return t;
  }();
  return text;
}

TCommandDictionary& Dictionary() {
  static TCommandDictionary* dictionary = [] {
    auto* d = new TCommandDictionary({}, {}, TCommandDictionary::Start::Empty);
    for (int i = 0; i < 3000; ++i) d->InsertString("name" + std::to_string(i));
    d->InsertString("emph");
    return d;
  }();
  return *dictionary;
}

// Types "\makrobcd " and deletes it again in front of the definitions, one key at a time;
// each key updates the index and the key that ends the word runs the check.
void BM_KeyWithCheck(benchmark::State& state) {
  TextBuffer text;
  text.Load(LatexText());
  DefinedNames names;
  names.Rebuild(text);
  const std::string typed = "\\makrobcd ";
  // In front of the definitions, so that every key moves all of them.
  const size_t at = text.NextLineStart(0);
  size_t keys = 0;
  bool allKnown = true;
  for (auto _ : state) {
    const size_t i = keys % (2 * typed.size());
    if (i < typed.size()) {
      const size_t pos = at + i;
      if (typed[i] == ' ')
        allKnown &= CheckCommandWord(text, pos, true, &Dictionary(), &names, [](std::string_view) {
                      return CheckAnswer::No;
                    }) == CheckResult::Known;
      text.Insert(pos, std::string_view(&typed[i], 1));
      names.Update(text, pos, 0, 1);
    } else {
      const size_t pos = at + 2 * typed.size() - i - 1;
      text.Erase(pos, 1);
      names.Update(text, pos, 1, 0);
    }
    ++keys;
  }
  if (!allKnown) state.SkipWithError("the defined name was not known");
}
BENCHMARK(BM_KeyWithCheck)->Unit(benchmark::kMicrosecond);

// A replace-all as the editor does it: 100,000 replacements, front to back, in a text of
// 10 MB whose 1,000 definitions stand at its end, so that every edit moves all of them.
void BM_ReplaceAllFollowed(benchmark::State& state) {
  std::string body;
  while (body.size() < 10'000'000) body += "Ein Satz mit einem Wort und \\emph{Wort} im Text.\n";
  std::string definitions;
  for (int i = 0; i < kDefinitions; ++i)
    definitions += "\\newcommand{\\makro" + Letters(i) + "}{" + std::to_string(i) + "}\n";
  for (auto _ : state) {
    state.PauseTiming();
    TextBuffer text;
    text.Load(body + definitions);
    DefinedNames names;
    names.Rebuild(text);
    text.SetObserver(&names);
    state.ResumeTiming();
    size_t pos = 0;
    for (int n = 0; n < 100'000; ++n) {
      pos = text.Text(pos, pos + 200).find("Wort") + pos;
      text.Replace(pos, 4, "Worte");
      pos += 5;
    }
    text.SetObserver(nullptr);
  }
}
BENCHMARK(BM_ReplaceAllFollowed)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FullScan(benchmark::State& state) {
  TextBuffer text;
  text.Load(LatexText());
  DefinedNames names;
  for (auto _ : state) names.Rebuild(text);
  if (names.Size() != kDefinitions) state.SkipWithError("wrong number of definitions");
}
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond);

}  // namespace
