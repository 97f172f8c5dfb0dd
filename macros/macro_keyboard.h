// The program's keyboard: the event source that TMacroApp reads, the physical modifier keys,
// and the flags that shape the program-wide shift state (tv/views/shift_state.h).
#pragma once

#include <cstdint>

#include "tv/platform/event.h"

// While true, the shift-state query reports both Shift keys as released: the editor sets it
// around the key sequences it feeds itself, so that a Shift key the user holds cannot turn
// replayed cursor keys into a selection.
extern bool SyntheticKeys;
// The shift byte of the macro record replayed last; the shift state while a macro plays.
extern uint8_t ReplayShiftState;
// Use the enhanced keyboard's codes when the keyboard has them; nothing changes it.
extern bool EnhancedKeys;
// Whether the keyboard delivers the enhanced codes; set by DetectEnhancedKeyboard. A terminal's
// key decoder always does.
extern bool EnhancedBios;

// Called once at start, before the application object is made.
void DetectEnhancedKeyboard();

// The next input event of the terminal, waiting at most waitMs for it (0: do not wait). Keys
// and the mouse arrive through one queue on a terminal, so this is the program's one input
// source: event is a key or mouse event, or empty (false) when nothing came in time. A grey
// cursor or editing key that carries the enhanced keyboard's character 0xE0 gets character 0,
// the code of its numeric-pad twin.
bool GetKeyEvent(TEvent& event, int waitMs = 0);

// The modifier keys held now, as far as the hardware tells (the Linux console; 0 elsewhere).
uint8_t HeldModifiers();
