// Turns a terminal's raw reports into framework events: mouse presses, releases, moves, the
// auto-repeat while a button is held, double clicks timed in ticks, and the button swap. A
// paste becomes a cmPasteText command event whose text stays valid until the next GetEvent.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "tv/platform/event.h"
#include "tv/platform/terminal.h"

class TEventQueue {
 public:
  explicit TEventQueue(TTerminal& terminal) : terminal_(terminal) {}

  // Fetches the next event (mouse or key) waiting at most timeoutMs; false when there is none.
  // A Resize report comes out as What == evNothing with resized set.
  bool GetEvent(TEvent& ev, int timeoutMs);
  // True once after the terminal reported a new size.
  bool TakeResized();
  // Modifiers of the last input event, merged with what the terminal reports now.
  uint8_t ShiftState() const;
  uint32_t Ticks() const { return TicksFromMilliseconds(terminal_.Milliseconds()); }

  static inline uint16_t DoubleDelay = 8;      // ticks between presses of a double click
  static inline uint16_t RepeatDelay = 8;      // ticks before a held button repeats (evMouseAuto)
  static inline uint16_t AutoRepeatTicks = 1;  // ticks between auto-repeat events afterwards
  static inline bool MouseReverse = false;     // swap left and right button

 private:
  TTerminal& terminal_;
  uint8_t lastShift_ = 0;
  uint8_t buttons_ = 0;  // buttons held, after the swap
  TPoint where_;         // last mouse position
  uint32_t lastPressTick_ = 0;
  uint8_t lastPressButtons_ = 0;
  TPoint lastPressWhere_;
  uint32_t autoNextTick_ = 0;  // when the next evMouseAuto is due while a button is held
  bool resized_ = false;
  std::deque<TEvent> pending_;      // events made from one report beyond the first
  std::deque<std::string> pastes_;  // texts of the cmPasteText events in pending_, in order
  std::string currentPaste_;        // text of the cmPasteText event handed out last

  // Turns one raw report into events (appended to pending_).
  void Translate(const TRawInput& in);
  void TranslateMouse(const TRawInput& in);
  TEvent MouseEvent(uint16_t what) const;
  // An evMouseAuto when a button is held and its tick has come.
  bool AutoRepeat(TEvent& ev);
  // Milliseconds until the next evMouseAuto is due (0 when due now).
  int MsUntilAuto();
};
