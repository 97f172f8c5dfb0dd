// The "MenuBar" resource: the program's menu bar with every menu command and its German texts.
//
// Shape the application relies on (entries counted from 1, separator lines included): the
// second pull-down ("Datei") has the recent files 1 to 5 as entries 16 to 20; the fifth ("TeX")
// has the main TeX file as entry 1, compilers 2 to 4 as entries 5 to 7 and tools 1 to 3 as
// entries 13 to 15; the macro menu is inserted at run time after the seventh ("Fenster").
// Entries that carry a check mark (the screen modes) begin with a blank.
#pragma once

#include <memory>

#include "ui/check_mark_menu_bar.h"

// Builds the menu bar (one row at the top of an 80-column screen; the program moves it).
std::unique_ptr<TCheckMenuBar> BuildMenuBar();
