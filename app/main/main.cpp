// The main program: settings and program file first, then the application object on the
// terminal, then the exit batch file and the settings on the way out.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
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

  // A terminal type that this machine's terminfo does not know (a new emulator over ssh) falls
  // back to the common xterm types; the user hears of it once the editor has ended.
  const char* termType = std::getenv("TERM");
  const std::string wanted = termType ? termType : "";
  std::unique_ptr<TNcursesTerminal> terminal;
  std::string usedInstead;
  for (const char* name : {static_cast<const char*>(nullptr), "xterm-256color", "xterm"}) {
    try {
      TNcursesOptions options;
      options.termName = name;
      terminal = std::make_unique<TNcursesTerminal>(options);
      if (name) usedInstead = name;
      break;
    } catch (const std::runtime_error&) {
      // the next type
    } catch (const std::exception& error) {
      std::fprintf(stderr, "ZOLT: %s\n", error.what());
      return 1;
    }
  }
  if (!terminal) {
    std::fprintf(stderr,
                 "ZOLT: Der Terminaltyp \u201E%s\u201C ist unbekannt, und auch xterm ist auf "
                 "diesem Rechner nicht beschrieben (terminfo fehlt).\n",
                 wanted.empty() ? "(TERM ist nicht gesetzt)" : wanted.c_str());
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
  if (!usedInstead.empty())
    std::fprintf(stderr,
                 "Hinweis: Den Terminaltyp \u201E%s\u201C kennt dieser Rechner nicht; TeX-Zolt "
                 "lief als \u201E%s\u201C.\n",
                 wanted.empty() ? "(TERM ist nicht gesetzt)" : wanted.c_str(), usedInstead.c_str());
  return 0;
}
