/*
 * Passes on events from the screen's queue, evening out grey-key codes on the way; without a queue
 * or terminal it reports no event and no modifiers.
 */
#include "macros/macro_keyboard.h"

#include "tv/views/screen.h"

bool SyntheticKeys = false;
uint8_t ReplayShiftState = 0;
bool EnhancedKeys = true;
bool EnhancedBios = false;

void DetectEnhancedKeyboard() {
  EnhancedBios = true;
}

bool GetKeyEvent(TEvent& event, int waitMs) {
  TEventQueue* queue = TScreen::Events();
  if (!queue || !queue->GetEvent(event, waitMs)) {
    event = TEvent{};
    return false;
  }
  if (event.What == evKeyDown && EnhancedKeys && EnhancedBios) {
    TKeyEventData& key = event.KeyDown;
    // 0x48E0 becomes 0x4800. A code with scan code 0 is left alone, since there 0xE0 is a typed
    // character.
    if (key.CharCode() == 0xE0 && key.ScanCode() != 0) key.KeyCode &= 0xFF00;
  }
  return event.What != evNothing;
}

uint8_t HeldModifiers() {
  TTerminal* terminal = TScreen::Terminal();
  return terminal ? terminal->ShiftState() : 0;
}
