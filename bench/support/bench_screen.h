// The headless screen the benches draw on: a terminal of a fixed size attached as the screen
// while the object lives, and one view filling it that gets the keys and commands.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "tv/editors/file_editor.h"
#include "tv/platform/headless_terminal.h"
#include "tv/views/group.h"

class BenchScreen {
 public:
  BenchScreen(int width, int height);
  ~BenchScreen();
  BenchScreen(const BenchScreen&) = delete;
  BenchScreen& operator=(const BenchScreen&) = delete;

  // Makes View(the whole screen, args...) the screen's view; the screen owns it.
  template <class View, class... Args>
  View* Show(Args&&... args) {
    auto* view = new View(TRect(0, 0, width_, height_), std::forward<Args>(args)...);
    Insert(view);
    return view;
  }
  // A file editor on the file, without scroll bars or indicator.
  TFileEditor* OpenFile(const std::string& path) {
    return Show<TFileEditor>(nullptr, nullptr, nullptr, path);
  }

  void Render();
  void Key(uint16_t code, char32_t ch = 0);
  // Letter n of a to z (counted round), as the keyboard sends it.
  void TypeLetter(int n);
  void Command(uint16_t command);

 private:
  void Insert(TView* view);

  int width_;
  int height_;
  THeadlessTerminal terminal_;
  TGroup root_;
  TView* view_ = nullptr;
};
