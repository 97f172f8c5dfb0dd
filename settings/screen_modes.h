// The screen-mode choice (VideoChoice, FreeVideoMode of the settings): the mode chosen at
// start, the seven mode commands with their check marks in the menu, and the dialog of the
// free mode. Choice 0 keeps the mode the program started in: on a terminal it follows the
// terminal's size, also when that changes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// One choice: its number in VideoChoice, its menu command and its mode word (the low byte the
// video mode, smFont8x8 for the 8x8 font).
struct TScreenModeChoice {
  uint8_t Choice;
  uint16_t Command;
  uint16_t ModeWord;  // choice 0: none; choice 6: FreeVideoMode instead
};

// The choice of a mode command, nullptr for any other command.
const TScreenModeChoice* ScreenModeChoiceOf(uint16_t command);
// The menu command of a choice, 0 for a number above 6.
uint16_t ScreenModeCommandOf(uint8_t choice);

// The mode to switch to at start: the mode word of VideoChoice 1 to 6 (FreeVideoMode for 6,
// which then passes the mode check unchecked); nullopt for 0 (or a damaged number).
std::optional<uint16_t> StartScreenMode();
// Checks the menu entry of VideoChoice and unchecks the other six (in the program's menu bar).
void MarkScreenModeChoice();

// Carries out mode command (one of the seven): sets the marks, VideoChoice and FreeVideoMode,
// and calls switchTo with the mode word when the screen is to change. Returns false when the
// free mode's dialog was cancelled: then nothing changed and the marks show VideoChoice again.
bool ScreenModeCommand(uint16_t command, const std::function<void(uint16_t mode)>& switchTo);

// "Freier Videomodus": asks for the mode number until the text is a number; nullopt when
// cancelled. current is shown first.
std::optional<uint16_t> AskFreeVideoMode(uint16_t current);
