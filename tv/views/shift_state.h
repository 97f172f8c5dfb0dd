// The program-wide shift-state query. The framework's views ask here instead of the terminal,
// so that the program can replace the answer (recorded macros, synthetic key sequences).
#pragma once

#include <cstdint>

using TShiftStateProvider = uint8_t (*)();

// The current shift state in the BIOS bit layout (kb:: bits).
uint8_t GetShiftState();
// Replaces the provider; nullptr restores the default (the event queue's state).
void SetShiftStateProvider(TShiftStateProvider provider);
