// The Linux virtual console's own services: the modifier keys held now, the speaker, and the
// keyboard's repeat timing. Elsewhere (another terminal, another system) every call reports that
// it cannot help.
#pragma once

#include <cstdint>

namespace linux_console {

// True when fd is a Linux virtual console.
bool IsConsole(int fd);
// Modifiers held now in kb:: bits (Shift, Ctrl, Alt); 0 when the console cannot tell.
uint8_t ShiftState(int fd);
// Starts a tone of hz for ms on the console's speaker (it ends by itself); false when refused.
bool StartTone(int fd, unsigned hz, unsigned ms);
// Sets the repeat delay and period in milliseconds; false when refused.
bool SetRepeat(int fd, int delayMs, int periodMs);

}  // namespace linux_console

// The keyboard controller's typematic values in milliseconds.
struct TTypematicTiming {
  int delayMs = 0;   // before a held key starts repeating
  int periodMs = 0;  // between repeats
};
// Delay index 0..3 (1/4 s .. 1 s) and rate index 0..31 (30 .. 2 repeats a second, the AT
// table); false when an index is out of range.
bool TypematicTiming(uint8_t delay, uint8_t rate, TTypematicTiming& out);
