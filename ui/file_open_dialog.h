// Choosing a file in one of the resource file's file dialogs ("FileOpenDialog",
// "SaveAsDialog" and their kin).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Runs the file dialog resourceName modally with initialName (a mask or a name) in its name
// field; the chosen file's full path (whole, however long), or nothing when the dialog was
// cancelled or the resource file has no such dialog.
std::optional<std::string> ChooseFile(std::string_view resourceName, std::string_view initialName);
