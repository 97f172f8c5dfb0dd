// The terminal driver for a real terminal, on ncursesw. Input is read as bytes (poll with a
// timeout) and decoded by TKeyDecoder; xterm mouse reporting is switched on. The screen bytes
// are made by TTerminalOutput (only changed cells, in the 16 DOS colours) and written in one
// piece per frame; curses sets the terminal up and gives it back. The terminal is restored at the
// end, on fatal signals and on std::terminate. Only one instance may exist at a time. The
// constructor sets LC_CTYPE from the environment (C.UTF-8 when that is not UTF-8).
#pragma once

#include <cstdio>
#include <memory>

#include "tv/platform/terminal.h"

struct TNcursesOptions {
  int inputFd = 0;                 // where the keys come from (normally the tty on stdin)
  FILE* output = nullptr;          // where the screen goes; nullptr: stdout
  const char* termName = nullptr;  // terminfo entry; nullptr: $TERM
};

class TNcursesTerminal : public TTerminal {
 public:
  // Takes the terminal over (raw mode, alternate screen, mouse); throws std::runtime_error when
  // the terminal type is unknown and std::logic_error when another instance exists.
  explicit TNcursesTerminal(const TNcursesOptions& options = {});
  ~TNcursesTerminal() override;
  TNcursesTerminal(const TNcursesTerminal&) = delete;
  TNcursesTerminal& operator=(const TNcursesTerminal&) = delete;

  TPoint Size() override;
  void Present(const TScreenBuffer& screen) override;
  void SetCursor(TPoint where, TCursorShape shape) override;
  // timeoutMs < 0 waits until input, a resize or a signal.
  bool ReadInput(TRawInput& in, int timeoutMs) override;
  uint8_t ShiftState() override;
  uint64_t Milliseconds() override;
  void Tone(unsigned hz, unsigned ms) override;
  bool SetTypematic(uint8_t delay, uint8_t rate) override;
  void Suspend() override;
  void Resume() override;

  // True when the input is a Linux virtual console (shift state, tones and repeat rate work).
  bool IsLinuxConsole() const;
  // Gives the terminal back for good (also done by the destructor); idempotent.
  void Restore();

  struct TImpl;

 private:
  std::unique_ptr<TImpl> impl_;
};
