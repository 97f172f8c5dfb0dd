// The main program: settings and program file first, then the application object on the
// terminal, then the exit batch file and the settings on the way out.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/start_and_end.h"
#include "app/tex_app.h"
#include "tv/platform/ncurses_terminal.h"
#include "tv/views/screen.h"
#include "ui/resource_stream.h"

int main(int argc, char** argv) {
  // The settings messages go to the shell's screen, before the terminal is taken over.
  RunStartSteps(argc > 0 ? argv[0] : "ZOLT");
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);

  std::unique_ptr<TNcursesTerminal> terminal;
  try {
    terminal = std::make_unique<TNcursesTerminal>();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ZOLT: %s\n", error.what());
    return 1;
  }
  TScreen::Attach(terminal.get());
  FrameworkShutdown = [&terminal] { terminal->Restore(); };
  {
    TTexApp app(arguments);
    app.Run();
  }
  FrameworkShutdown = nullptr;
  TScreen::Detach();
  terminal.reset();

  RunEndSteps();
  return 0;
}
