// Playing a macro of 10,000 keys (letters, blanks, Enter, cursor keys, Shift selections,
// Backspace) into the middle of a 1 MB LaTeX text in a LaTeX editor window, through the macro
// layer's event source and the whole event loop, and drawing the screen after it.
// Target: under 100 ms per playback.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor/tex_edit_window.h"
#include "macros/macro_app.h"
#include "macros/macro_record.h"
#include "tv/app/desktop.h"
#include "tv/editors/editor_dialog.h"
#include "tv/editors/file_editor.h"
#include "tv/platform/headless_terminal.h"
#include "tv/platform/key_codes.h"
#include "tv/views/screen.h"

namespace {

constexpr int kKeys = 10000;
// Not one of the recorded keys: ends the loop once the macro has played.
constexpr uint16_t kEndKey = kbCtrlF12;

const std::string& TextFile() {
  static const std::string path = [] {
    std::string t = "\\documentclass{article}\n\\begin{document}\n";
    for (int section = 0; t.size() < 1'000'000; ++section) {
      t += "\\section{Abschnitt " + std::to_string(section) + "}\n";
      for (int line = 0; line < 20; ++line)
        t += "Ein Satz mit $x^2 + y_{i}$ und einem \\emph{Wort} f\xC3\xBCr die Zeile.\n";
      t += "\n";
    }
    t += "\\end{document}\n";
    std::string name = (std::filesystem::temp_directory_path() / "zolt_macro_bench.tex").string();
    std::ofstream(name, std::ios::binary) << t;
    return name;
  }();
  return path;
}

TEvent Key(uint16_t code, char32_t ch = 0) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = code;
  e.KeyDown.Char = ch;
  return e;
}

const std::string& MacroFile() {
  static const std::string path = [] {
    std::string name = (std::filesystem::temp_directory_path() / "zolt_macro_bench.MAK").string();
    std::ofstream out(name, std::ios::binary);
    auto put = [&out](const TEvent& e, uint8_t shift) {
      const TMacroRecord r = EncodeMacroRecord(e, shift);
      out.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
    };
    const std::string word = "macro ";
    for (int i = 0; i < kKeys; ++i) {
      switch (i % 40) {
        case 39:
          put(Key(kbEnter), 0);
          break;
        case 20:
        case 21:
          put(Key(kbLeft), kb::LeftShift);  // a selection ...
          break;
        case 22:
          put(Key(kbBack), 0);  // ... deleted
          break;
        case 30:
          put(Key(kbDown), 0);
          break;
        default: {
          const char c = word[static_cast<size_t>(i) % word.size()];
          const uint16_t code =
              c == ' '
                  ? kbSpace
                  : static_cast<uint16_t>(ScanCodeOfLetter(static_cast<char>(c - 32)) << 8 | c);
          put(Key(code, static_cast<char32_t>(c)), 0);
        }
      }
    }
    put(Key(kEndKey), 0);
    return name;
  }();
  return path;
}

class TBenchMacroApp : public TMacroApp {
 public:
  TBenchMacroApp() { InitViews(); }
  void HandleEvent(TEvent& event) override {
    if (event.What == evKeyDown && event.KeyDown.KeyCode == kEndKey) {
      EndModal(cmQuit);
      ClearEvent(event);
      return;
    }
    TMacroApp::HandleEvent(event);
  }
};

void BM_PlayMacroIntoLargeText(benchmark::State& state) {
  TextFile();
  MacroFile();
  THeadlessTerminal terminal(80, 25);
  TScreen::Attach(&terminal);
  // The changed text is not saved when the loop ends.
  EditorDialog = [](int, void*) -> uint16_t { return cmNo; };
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<TBenchMacroApp>();
    auto* window = new TTeXEditWindow(TProgram::Desktop->GetExtent(), TextFile(), 1);
    app->InsertWindow(window);
    TFileEditor* editor = window->Editor;
    editor->SetCurPtr(editor->LineStart(editor->BufLen() / 2), 0);
    editor->TrackCursor(true);
    const size_t before = editor->BufLen();
    TScreen::Render(app.get());
    state.ResumeTiming();

    app->PlayMacro(MacroFile());
    app->Execute();
    TScreen::Render(app.get());

    state.PauseTiming();
    // Bytes the macro added: shows that it played.
    state.counters["added"] = static_cast<double>(editor->BufLen() - before);
    app.reset();
    FlushDestroyed();
    state.ResumeTiming();
  }
  EditorDialog = &DefaultEditorDialog;
  TScreen::Detach();
}
BENCHMARK(BM_PlayMacroIntoLargeText)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
