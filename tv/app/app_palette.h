// The application palettes: 135 attributes each, for colour, black-and-white and monochrome
// screens. Entries: 1 desktop; 2-7 menus and status line; 8-15, 16-23, 24-31 blue, cyan and
// gray windows; 32-63 gray dialogs; 64-95 blue dialogs; 96-127 cyan dialogs; 128-135 help.
#pragma once

#include <string>

#include "tv/views/screen.h"  // the palette kinds

inline constexpr size_t kAppPaletteSize = 135;

// The built-in palette of a kind (apColor, apBlackWhite, apMonochrome).
const std::string& DefaultAppPalette(int kind);
