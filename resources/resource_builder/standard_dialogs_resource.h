// The resource dialogs made of the standard dialogs: the file dialogs, the change-directory
// dialog and the colour dialog.
//
// File dialogs (the program's wide German file dialog; data: a file name, string[79]):
//   "FileOpenDialog" "*.*", "FileOpenDialogTeX" "*.TeX", "FileOpenDialogSty" "*.Sty" with an
//   Open button; "FileOpenDialogSub" "*.sub" and "SaveAsDialog" "*.*" with an OK button.
// "ChDirDialog": no data. "ColorSelectDialog": the groups of the 135-entry application palette;
// data: the palette as a string.
//
// Nothing of the directory the builder runs in is stored: the dialogs read the current
// directory when they are loaded.
#pragma once

#include <memory>
#include <string_view>

#include "tv/dialogs/nav_dialog.h"

// The file dialog stored under resourceName, or nullptr for a name that is not one of them.
std::unique_ptr<TNavDialog> BuildFileDialog(std::string_view resourceName);
std::unique_ptr<TNavDialog> BuildChDirDialog();
std::unique_ptr<TNavDialog> BuildColorSelectDialog();
