// The demonstration program: the framework on the real terminal.
#include <cstdio>
#include <exception>

#include "demo/demo_app.h"
#include "tv/platform/ncurses_terminal.h"
#include "tv/views/screen.h"

namespace {
// Keeps the terminal attached to the screen for as long as it lives.
class TScreenAttachment {
 public:
  explicit TScreenAttachment(TTerminal* terminal) { TScreen::Attach(terminal); }
  ~TScreenAttachment() { TScreen::Detach(); }
  TScreenAttachment(const TScreenAttachment&) = delete;
  TScreenAttachment& operator=(const TScreenAttachment&) = delete;
};
}  // namespace

int main() {
  try {
    // Destroyed in reverse order: the program, the attachment, then the terminal, which gives
    // the screen back to the shell also when an exception leaves here.
    TNcursesTerminal terminal;
    TScreenAttachment attachment(&terminal);
    TDemoApp app;
    app.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ZOLT: %s\n", e.what());
    return 1;
  }
  return 0;
}
