// The macro menu: "Ma~c~ros" with the record and play dialogs and one submenu per slot
// ("~S~tarten" on Shift+F1 ... Shift+F10, "~F~estlegen...", "~A~ufnehmen..."), put among the
// top-level entries of the menu bar at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "macros/macro_slots.h"

class TMenu;
struct TMenuItem;

// The top-level entry after which the macro menu goes (counted from 1; 0 puts it first).
// The main program sets it at start; left at 255 the menu goes last.
extern uint8_t MacroMenuPos;

// The hot-letter prefix of slot's submenu title: "~1~: " for slot 0 up to "~9~: " for slot 8,
// "~0~: " for slot 9.
std::string MacroSlotPrefix(size_t slot);

// The "Ma~c~ros" entry with the slots' titles of slots; the caller owns it.
TMenuItem* NewMacroMenu(const TMacroSlots& slots);

// Puts item among menu's items: in front when there are none or pos is 0, else after entry
// pos, or after the last when there are fewer.
void InsertMacroMenu(TMenu& menu, TMenuItem* item, uint8_t pos);

// The submenu entry of slot in the macro menu item (after the two dialog entries and the
// separator); nullptr when the menu has no such entry.
TMenuItem* MacroSlotEntry(TMenuItem* macroMenu, size_t slot);
