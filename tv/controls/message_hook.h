// The message-box flags, and the hook through which controls of this layer (the validators)
// show a message box. The message box itself is built in the dialog layer above, which installs
// itself here; the program may install its own routine (one that sounds a tone first).
#pragma once

#include <cstdint>
#include <string_view>

// Kind in the low two bits, buttons above.
inline constexpr uint16_t mfWarning = 0x0000, mfError = 0x0001, mfInformation = 0x0002,
                          mfConfirmation = 0x0003;
inline constexpr uint16_t mfYesButton = 0x0100, mfNoButton = 0x0200, mfOKButton = 0x0400,
                          mfCancelButton = 0x0800;
inline constexpr uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
                          mfOKCancel = mfOKButton | mfCancelButton;

// Shows text (already formatted) with the flags; returns the command of the button pressed.
using TMessageBoxHook = uint16_t (*)(std::string_view text, uint16_t options);

// The installed routine, nullptr while none is installed.
TMessageBoxHook GetControlMessageBox();
void SetControlMessageBox(TMessageBoxHook hook);
// Shows through the installed routine; cmCancel when none is installed.
uint16_t ControlMessageBox(std::string_view text, uint16_t options);
