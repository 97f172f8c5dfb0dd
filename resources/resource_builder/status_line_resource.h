// The "StatusLine" resource: the key bindings that work everywhere and the texts that show
// them, chosen by the help context of the focused view.
//
// Menus and dialogs (the help-context ranges of app/help_contexts.h) show only the help key;
// everywhere else the line shows help, save, open, close and menu, and also binds zoom, next
// and previous window, resize, quit and the last help page (Alt+F1).
#pragma once

#include <memory>

#include "tv/menus/status_line.h"

// Builds the status line (the bottom row of an 80 × 25 screen; the program moves it).
std::unique_ptr<TStatusLine> BuildStatusLine();
