// The framework's event loop and redraw on the headless terminal:
//  - FullRedraw: TScreen::Render of a 200 x 60 screen with menu bar, status line and a desktop
//    full of overlapping windows with text, where every cell changes from one frame to the
//    next (the palette alternates between two that differ in every attribute, and the text in
//    the windows shifts). The figure is the time of one frame.
//  - KeyBurst: 10,000 key events pushed into the terminal and run through the program's event
//    loop (status line, menu bar, desktop, window) into a view that counts them; the view ends
//    the loop after the last one. The figure is the time of one burst.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/menus/menu_view.h"
#include "tv/menus/status_line.h"
#include "tv/platform/headless_terminal.h"
#include "tv/platform/key_codes.h"
#include "tv/views/screen.h"
#include "tv/views/window.h"

namespace {

constexpr int kWidth = 200, kHeight = 60;
constexpr int kBurst = 10000;

// Fills its interior with lines of text, shifted by Phase.
class TTextView : public TView {
 public:
  explicit TTextView(const TRect& bounds) : TView(bounds) { GrowMode = gfGrowHiX | gfGrowHiY; }
  static inline int Phase = 0;
  std::string_view GetPalette() const override { return {"\x06", 1}; }
  void Draw() override {
    static const std::string kText =
        "\\section{Einführung} Größe und Maß, äöü ÄÖÜ ß: \\begin{itemize} \\item x \\end{itemize} ";
    TDrawBuffer b(Size.x);
    for (int y = 0; y < Size.y; ++y) {
      b.MoveChar(0, U' ', MapColor(1), Size.x);
      size_t from = static_cast<size_t>(y * 7 + Phase) % 40;
      b.MoveStr(0, std::string_view(kText).substr(from), MapColor(1));
      WriteLine(0, y, Size.x, 1, b);
    }
  }
};

// Counts the keys it gets and ends the program's loop after Target of them.
class TKeyCounter : public TView {
 public:
  explicit TKeyCounter(const TRect& bounds) : TView(bounds) { Options |= ofSelectable; }
  int Count = 0;
  int Target = kBurst;
  void HandleEvent(TEvent& event) override {
    TView::HandleEvent(event);
    if (event.What != evKeyDown) return;
    ++Count;
    DrawView();
    ClearEvent(event);
    if (Count == Target) EndModal(cmQuit);
  }
};

// A program with a menu bar of some depth and a status line with a few bindings, as a real
// one has: every key passes the status line's and the menu bar's lookups.
class TBenchApp : public TApplication {
 public:
  TBenchApp() { InitViews(); }
  TMenuView* InitMenuBar(const TRect& r) override {
    TMenuItem* bar = nullptr;
    for (int m = 9; m >= 0; --m) {
      TMenuItem* items = nullptr;
      for (int i = 11; i >= 0; --i) {
        items = new TMenuItem(
            "~E~intrag " + std::to_string(i), static_cast<uint16_t>(1000 + m * 20 + i),
            static_cast<uint16_t>(kbCtrlF1 + (i % 10) * 0x100), 0, "Strg+F", items);
      }
      bar = new TMenuItem("Menü ~" + std::to_string(m) + "~", kb::NoKey, new TMenu(items), 0, bar);
    }
    return new TMenuBar(TRect(r.a.x, r.a.y, r.b.x, r.a.y + 1), new TMenu(bar));
  }
  TStatusLine* InitStatusLine(const TRect& r) override {
    auto* items = new TStatusItem(
        "~Alt+X~ Ende", kbAltX, cmQuit,
        new TStatusItem("~F6~ Nächstes", kbF6, cmNext,
                        new TStatusItem("~F5~ Zoom", kbF5, cmZoom,
                                        new TStatusItem("~F10~ Menü", kbF10, cmMenu))));
    return new TStatusLine(TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y), new TStatusDef(0, 0xFFFF, items));
  }
};

TWindow* TextWindow(const TRect& bounds, int number) {
  auto* w =
      new TWindow(bounds, "Fenster " + std::to_string(number), static_cast<int16_t>(number % 10));
  TRect inside = w->GetExtent();
  inside.Grow(-1, -1);
  w->Insert(new TTextView(inside));
  return w;
}

void FullRedraw(benchmark::State& state) {
  THeadlessTerminal terminal(kWidth, kHeight);
  TScreen::Attach(&terminal);
  {
    TBenchApp app;
    // Twenty overlapping windows covering the whole desktop.
    for (int i = 0; i < 20; ++i) {
      int x = (i % 5) * 40 - 4, y = (i / 5) * 14 - 2;
      app.InsertWindow(TextWindow(TRect(x, y, x + 50, y + 18), i + 1));
    }
    // A second palette that differs from the first in every attribute.
    const std::string saved = TProgram::Palettes[1];
    TProgram::Palettes[1] = TProgram::Palettes[0];
    for (char& c : TProgram::Palettes[1]) c = static_cast<char>(c ^ 0x11);
    int frame = 0;
    for (auto _ : state) {
      TProgram::AppPalette = frame & 1;
      TTextView::Phase = frame & 1;
      TScreen::Invalidate();
      TScreen::Render(&app);
      ++frame;
    }
    TProgram::AppPalette = 0;
    TProgram::Palettes[1] = saved;
    benchmark::DoNotOptimize(terminal.Screen().At(kWidth / 2, kHeight / 2));
    state.counters["cells"] = kWidth * kHeight;
  }
  TScreen::Detach();
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMicrosecond);

void KeyBurst(benchmark::State& state) {
  THeadlessTerminal terminal(80, 25);
  TScreen::Attach(&terminal);
  TGroup::ForcedExit = false;
  {
    TBenchApp app;
    TWindow* w = TextWindow(TRect(0, 0, 60, 20), 1);
    auto* counter = new TKeyCounter(TRect(1, 1, 10, 2));
    w->Insert(counter);
    app.InsertWindow(w);
    TScreen::Render(&app);
    for (auto _ : state) {
      state.PauseTiming();
      for (int i = 0; i < kBurst; ++i) {
        char32_t ch = U'a' + i % 26;
        terminal.PushKey(static_cast<uint16_t>(0x1E00 | ch), ch);
      }
      counter->Count = 0;
      state.ResumeTiming();
      app.Execute();
      if (counter->Count != kBurst || terminal.PendingInput() != 0) {
        state.SkipWithError("the burst did not arrive whole");
        break;
      }
    }
    state.counters["keys"] = kBurst;
  }
  TScreen::Detach();
}
BENCHMARK(KeyBurst)->Unit(benchmark::kMillisecond);

}  // namespace
