// The program's answers to the questions of the framework's editors (installed as
// EditorDialog): the numbered messages for errors and the save questions, the resource
// dialogs for Save As, Find and Replace, and the replace prompt placed clear of the cursor.
#pragma once

#include <cstdint>

#include "tv/platform/geometry.h"

uint16_t TexEditorDialog(int dialog, void* info);

// Bounds of the 40 x 7 replace prompt in a desktop of desktopSize whose top left corner is at
// desktopOrigin on the screen: rows 1 to 8, centred horizontally; moved down to end two rows
// above the desktop's bottom when the cursor (screen coordinates) is not below the box's lower
// edge plus one row.
TRect ReplacePromptBounds(TPoint desktopSize, TPoint desktopOrigin, TPoint cursor);
