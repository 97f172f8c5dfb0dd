/*
 * Adds tiling, cascading and a shell to the program's commands. HandleEvent lets TProgram go first
 * and acts only on what is still a command afterwards.
 */
#include "tv/app/application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tv/app/desktop.h"
#include "tv/views/screen.h"

TApplication::TApplication() = default;

TRect TApplication::GetTileRect() {
  return Desktop ? Desktop->GetExtent() : GetExtent();
}

void TApplication::Tile() {
  if (Desktop) Desktop->Tile(GetTileRect());
}

void TApplication::Cascade() {
  if (Desktop) Desktop->Cascade(GetTileRect());
}

void TApplication::DosShell() {
  TTerminal* terminal = TScreen::Terminal();
  // The terminal is released before the message is printed and taken back only after the wait for
  // the shell.
  if (terminal) terminal->Suspend();
  std::fputs(kShellMessage, stdout);
  std::fputs("\n", stdout);
  std::fflush(stdout);
  const char* shell = std::getenv("SHELL");
  std::string program = (shell && *shell) ? shell : "/bin/sh";
  pid_t pid = fork();
  if (pid == 0) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit ends the child without flushing stdio buffers copied
    // from the parent.
    _exit(127);
  }
  if (pid > 0) {
    int status = 0;
    // A signal can interrupt the wait, so it is repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (terminal) terminal->Resume();
  // The terminal may have been resized while the shell ran.
  ScreenResized();
  TScreen::Invalidate();
}

void TApplication::HandleEvent(TEvent& event) {
  TProgram::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmTile:
      Tile();
      ClearEvent(event);
      break;
    case cmCascade:
      Cascade();
      ClearEvent(event);
      break;
    case cmDosShell:
      DosShell();
      ClearEvent(event);
      break;
    default:
      break;
  }
}
