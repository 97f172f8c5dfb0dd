// The application command table: the commands that the application object carries out
// itself, once an event has passed the macro layer, the menu bar, the status line, the desktop
// and the focused window. Commands of one document are handled by the editor windows before
// and never reach it.
#pragma once

#include <cstdint>
#include <span>

struct TEvent;
class TTexApp;

// What a command of the table does. Returns true when the event is to be cleared (every
// command but a cancelled free-video-mode dialog).
using TAppCommandAction = bool (*)(TTexApp& app, TEvent& event);

// One entry of the table. A command whose behaviour comes with a later part of the program
// has no action yet: it is the application's all the same and is consumed without effect.
struct TAppCommand {
  uint16_t Command;
  TAppCommandAction Action;  // nullptr: no behaviour yet
};

// The whole table, in command order.
std::span<const TAppCommand> AppCommandTable();
// The entry of command, nullptr when the application does not carry it out.
const TAppCommand* FindAppCommand(uint16_t command);

// Step 3 of the application's event handling: when event is a command of the table, carries it
// out and clears the event (as its action asks) and returns true; any other event is left
// untouched and false returned.
bool DoAppCommand(TTexApp& app, TEvent& event);

// The commands behind the table that other parts of the program call as well.

// cmSetMainFile: the file dialog "Haupt-TeX-Datei" on "*.tex"; a chosen file becomes the main
// TeX file. The tool titles are padded again either way.
void SetMainTexFile();
// cmClearMainFile: no main TeX file any more; the tool titles are padded again.
void ClearMainTexFile();
