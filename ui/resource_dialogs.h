// Dialogs taken from the resource file by name and run through the application's
// ExecuteDialog: data set, run modally, data read back unless cancelled, dialog disposed of.
#pragma once

#include <cstdint>
#include <string_view>

// The end command of the dialog (any but cmCancel is a confirmation); cmCancel when the
// resource file has no dialog of that name.
uint16_t ExecuteResourceDialog(std::string_view name, void* data);
