// Process-wide hooks that keep a full-screen terminal recoverable. A fatal signal (SIGSEGV,
// SIGABRT, SIGBUS, SIGFPE, SIGTERM, SIGHUP) writes the prepared restore bytes and puts the tty
// modes back before the signal takes its course; std::terminate runs the full restore first;
// SIGWINCH becomes a flag and a byte on a pipe that wakes a waiting poll().
#pragma once

#include <termios.h>

#include <string>

namespace terminal_signals {

// Installs the handlers (one owner at a time; false when already installed or no pipe).
// onTerminate runs on std::terminate before the previous terminate handler.
bool Install(void (*onTerminate)());
// Puts back the handlers that were there before.
void Uninstall();
// What a fatal signal restores: bytes written to outFd, and saved (when given) set on ttyFd.
// Only async-signal-safe calls are made with them.
void Arm(int ttyFd, int outFd, const termios* saved, const std::string& restoreBytes);
// After the normal restore: a fatal signal then has nothing to undo.
void Disarm();
// Read end of the wake-up pipe; drain it with DrainWake after poll() reports it readable.
int WakeFd();
void DrainWake();
// True once after each SIGWINCH.
bool TakeResize();

}  // namespace terminal_signals
