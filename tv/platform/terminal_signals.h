// Process-wide hooks that keep a full-screen terminal recoverable. A fatal signal (SIGSEGV,
// SIGABRT, SIGBUS, SIGFPE, SIGTERM, SIGHUP, SIGQUIT, and SIGINT or SIGQUIT sent by another
// process) first runs the emergency action (the program saves its texts there), then writes the
// prepared restore bytes and puts the tty modes back before the signal takes its course;
// std::terminate does the same through the full restore. A SIGINT or SIGQUIT that the terminal
// itself generated (Ctrl+C in a shell started from the program) is ignored: the raw mode never
// produces one, so it can only come from a child's terminal. SIGWINCH becomes a flag and a byte
// on a pipe that wakes a waiting poll().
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
// What a fatal end does besides the restore: before runs first, after runs once the terminal is
// back (to report on the shell's screen). Both must make only async-signal-safe calls; each
// runs at most once per process, and a second fatal signal during before skips the rest of it.
// nullptr for none. Independent of Install: also used by fatal ends that are not signals.
void SetEmergencyActions(void (*before)(), void (*after)());
// Runs the emergency actions that have not run yet: before, then after (for fatal ends that
// restore the terminal themselves, runBefore and runAfter pick the halves).
void RunEmergencyBefore();
void RunEmergencyAfter();
// Read end of the wake-up pipe; drain it with DrainWake after poll() reports it readable.
int WakeFd();
void DrainWake();
// True once after each SIGWINCH.
bool TakeResize();

}  // namespace terminal_signals
