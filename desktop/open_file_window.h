// The one way to open a LaTeX editor window on a file: numbered by the smallest free window
// number, inserted into the desktop, given the editor options and entered into the recent
// files.
#pragma once

#include <cstdint>
#include <string_view>

class TTeXEditWindow;

// The smallest window number 1 to 9 that no LaTeX editor window on the desktop uses, 0 when all
// are taken.
int16_t FreeWindowNumber();

// Opens a window on fileName (empty: an unnamed text) over the whole desktop and returns it;
// nullptr when it cannot be made (the reason, such as the read error, has been shown). A hidden
// window (the clipboard's) gets no number and is not entered into the recent files.
TTeXEditWindow* OpenFileWindow(std::string_view fileName, bool visible);
