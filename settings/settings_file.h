// The settings file: one copy of the settings record, read at start and written at the end.
// The program directory's file (OwnFileName(".INI")) is read first; unless it switches
// UseProgramDir on, ZOLT.INI in the current directory is read over it, and the settings are
// saved there. Failures are reported on the message output (console_message.h).
#pragma once

#include <functional>

// The settings file's name in the current directory.
inline constexpr const char* kCurrentDirSettingsFile = "ZOLT.INI";

// Called after every successful read of the settings record, to hand KbdDelay and KbdRate to
// the keyboard. Does nothing until the keyboard code sets it.
extern std::function<void()> KeyboardRateHook;

// Loads the settings over the current content of Settings (the defaults). A file that cannot
// be opened gives "Fehler beim Laden der Grundeinstellungen!" CR LF; a file shorter than the
// record gives the same text without a line end and the defaults again. Bytes behind the
// record are ignored.
void LoadSettings();

// Writes Settings to the program directory's file when UseProgramDir is on, else to ZOLT.INI
// in the current directory. On failure writes "Fehler beim Abspeichern der Grundeinstellungen!"
// and returns false.
bool SaveSettings();
