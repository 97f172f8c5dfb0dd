/*
 * Keys and commands go straight to the current view's HandleEvent, with no event loop between, so
 * a view must be inserted first; Render draws the group holding it.
 */
#include "bench/support/bench_screen.h"

#include "tv/platform/key_codes.h"
#include "tv/views/screen.h"

BenchScreen::BenchScreen(int width, int height)
    : width_(width), height_(height), terminal_(width, height), root_(TRect(0, 0, width, height)) {
  TScreen::Attach(&terminal_);
}

BenchScreen::~BenchScreen() {
  // Unlinked before deletion so root_ keeps no dangling pointer.
  if (view_) root_.Remove(view_);
  delete view_;
  TScreen::Detach();
}

void BenchScreen::Insert(TView* view) {
  if (view_) {
    root_.Remove(view_);
    delete view_;
  }
  view_ = view;
  root_.Insert(view_);
}

void BenchScreen::Render() {
  TScreen::Render(&root_);
}

void BenchScreen::Key(uint16_t code, char32_t ch) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = code;
  e.KeyDown.Char = ch;
  view_->HandleEvent(e);
}

void BenchScreen::TypeLetter(int n) {
  const char ch = static_cast<char>('a' + n % 26);
  // Scan code in the high byte, character in the low: n = 27 gives 'b', looked up as 'B'.
  Key(static_cast<uint16_t>(ScanCodeOfLetter(static_cast<char>(ch - 32)) << 8 | ch),
      static_cast<char32_t>(ch));
}

void BenchScreen::Command(uint16_t command) {
  TEvent e = TEvent::CommandEvent(command);
  view_->HandleEvent(e);
}
