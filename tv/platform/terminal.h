// The one interface between the framework and a screen with a keyboard and mouse. The ncurses
// driver talks to a real terminal; the headless driver keeps everything in memory for tests.
#pragma once

#include <cstdint>
#include <string>

#include "tv/platform/geometry.h"
#include "tv/platform/screen_buffer.h"

enum class TCursorShape : uint8_t { Hidden, Underline, Block };

// One report from the terminal, before the framework's mouse timing is applied.
struct TRawInput {
  enum class Kind : uint8_t { None, Key, Mouse, Resize, Paste };
  Kind kind = Kind::None;
  uint16_t KeyCode = 0;  // Key: BIOS code
  char32_t Char = 0;     // Key: the character typed, 0 for function keys
  uint8_t Shift = 0;     // Key and Mouse: modifiers in kb:: bit layout
  TPoint Where;          // Mouse: cell position
  uint8_t Buttons = 0;   // Mouse: physical buttons held after this report (mb* bits)
  std::string Text;      // Paste: the pasted bytes, as the terminal sent them
};

class TTerminal {
 public:
  virtual ~TTerminal() = default;

  // Current size of the terminal in cells.
  virtual TPoint Size() = 0;
  // Shows the buffer; only cells that differ from what is on the terminal are written.
  virtual void Present(const TScreenBuffer& screen) = 0;
  virtual void SetCursor(TPoint where, TCursorShape shape) = 0;
  // Waits up to timeoutMs (0: do not wait) for input; false when none arrived.
  virtual bool ReadInput(TRawInput& in, int timeoutMs) = 0;
  // Modifier keys held now, as far as the terminal can tell (kb:: bit layout).
  virtual uint8_t ShiftState() = 0;
  // Monotonic clock in milliseconds.
  virtual uint64_t Milliseconds() = 0;
  // A tone of hz for ms; a bell where the hardware cannot do tones.
  virtual void Tone(unsigned hz, unsigned ms) = 0;
  // Keyboard repeat delay index 0..3 and rate index 0..31; false when the hardware refuses.
  virtual bool SetTypematic(uint8_t delay, uint8_t rate) = 0;
  // Gives the terminal back to the shell (Suspend) and takes it again (Resume).
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

// 18.2 ticks per second, the rate of the PC timer that the framework's intervals count in.
constexpr uint32_t TicksFromMilliseconds(uint64_t ms) {
  return static_cast<uint32_t>(ms * 182 / 10000);
}
