// The names the macro menu and its dialogs work with: the file mask, the extension forced on a
// macro file's name, a slot's title and where the dialogs start.
#pragma once

#include <string>
#include <string_view>

// The mask of the macro dialogs; its extension is the one ForceMacroExt puts on names.
inline constexpr std::string_view MacroWildcard = "*.MAK";
// The history list of the macro dialogs' name field.
inline constexpr uint8_t kMacroHistoryId = 155;

// fileName with the extension of MacroWildcard in place of its own: the text from the last
// point of its last component on is replaced, a name without a point gets it appended ("TEST"
// and "TEST.TXT" give "TEST.MAK", "/v1.0/TEST" gives "/v1.0/TEST.MAK").
void ForceMacroExt(std::string& fileName);

// The menu title of a slot: the bare name of its file without extension, empty for an empty
// slot ("/home/u/DEMO.MAK" gives "DEMO").
std::string MacroSlotTitle(std::string_view slotPath);

// The directory of the program file with its closing '/', where the macro dialogs start; empty
// (the current directory) when the program file is not known.
std::string ProgramDir();

// The slot file beside the program: its own name with ".MKD".
std::string MacroSlotFileName();
