// Cost of one full redraw through the ncurses driver: a 200 x 60 screen in which every cell
// changes between frames (character and colour), written to /dev/null. The figure is the time
// per iteration, which is one frame. A third case changes one line only, as typing does: the
// comparison of the unchanged cells is most of it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include "tv/platform/ncurses_terminal.h"

namespace {

constexpr int kWidth = 200, kHeight = 60;

// A desktop as the editor shows it: menu bar, a blue editor window with a frame, text and a
// selection, a grey dialog with a shadow, the status line. Frame `phase` shifts every character
// and swaps the window colours, so every cell differs from the frame of the other phase.
TScreenBuffer DesktopFrame(int phase) {
  static const char32_t kText[] = U"\\section{Einführung} Größe ß äöü ─│┌┐ xyz 0123456789 ";
  constexpr int kTextLength = sizeof(kText) / sizeof(kText[0]) - 1;
  TScreenBuffer screen(kWidth, kHeight);
  const uint8_t window = phase ? 0x1E : 0x3F, frame = phase ? 0x1F : 0x30;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      TScreenCell& c = screen.At(x, y);
      c.Ch = kText[(x + y * 7 + phase) % kTextLength];
      if (y == 0 || y == kHeight - 1) {
        c.Attr = (x % 12 == 1) ? 0x74 : 0x70;  // bar with hot letters
      } else if (x == 0 || x == kWidth - 1 || y == 1 || y == kHeight - 2) {
        c.Attr = frame;
        c.Ch = (x == 0 || x == kWidth - 1) ? (phase ? U'║' : U'│') : (phase ? U'═' : U'─');
      } else if (y >= 20 && y < 35 && x >= 60 && x < 140) {
        c.Attr = (x >= 138 || y == 34) ? 0x08 : 0x70;  // dialog and its shadow
      } else {
        c.Attr = (y == 10 && x > 20 && x < 90) ? 0x71 : window;  // a selection
      }
    }
  }
  return screen;
}

// The worst case: a colour change every few cells and every character different.
TScreenBuffer DenseFrame(int phase) {
  static const char32_t kChars[] = {U'─', U'│', U'A', U'b', U'ü', U'ß', U'░', U'█', U'x', U'7'};
  TScreenBuffer screen(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      TScreenCell& c = screen.At(x, y);
      c.Ch = kChars[(x + y + phase) % 10];
      const int fg = (x / 8 + y + phase) % 16, bg = (x / 20 + y / 3 + phase) % 8;
      c.Attr = static_cast<uint8_t>(bg * 16 + fg);
      if ((c.Attr >> 4) == (c.Attr & 15)) c.Attr ^= 0x0F;
    }
  }
  return screen;
}

// The desktop with the line of the cursor typed on: only row 12 differs between the phases.
TScreenBuffer TypingFrame(int phase) {
  TScreenBuffer screen = DesktopFrame(0);
  if (phase)
    for (int x = 1; x < kWidth - 1; ++x) screen.At(x, 12).Ch = U'a' + x % 26;
  return screen;
}

void Redraw(benchmark::State& state, TScreenBuffer (*makeFrame)(int)) {
  setenv("LINES", "60", 1);
  setenv("COLUMNS", "200", 1);
  FILE* out = std::fopen("/dev/null", "w");
  const int in = open("/dev/null", O_RDONLY);
  {
    TNcursesTerminal term({in, out, "xterm-256color"});
    if (term.Size().x != kWidth || term.Size().y != kHeight) {
      state.SkipWithError("terminal size not taken");
    } else {
      const TScreenBuffer frames[2] = {makeFrame(0), makeFrame(1)};
      int i = 0;
      for (auto _ : state) {
        term.Present(frames[i]);
        i ^= 1;
      }
    }
  }
  close(in);
  std::fclose(out);
}

void BM_FullRedraw200x60(benchmark::State& state) {
  Redraw(state, DesktopFrame);
}
void BM_FullRedraw200x60DenseColours(benchmark::State& state) {
  Redraw(state, DenseFrame);
}

void BM_OneLine200x60(benchmark::State& state) {
  Redraw(state, TypingFrame);
}

BENCHMARK(BM_FullRedraw200x60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw200x60DenseColours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneLine200x60)->Unit(benchmark::kMicrosecond);

}  // namespace
