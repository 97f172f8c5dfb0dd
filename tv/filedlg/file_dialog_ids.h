// Numbers of the file and change-directory dialogs: stream type ids, commands, broadcasts and
// the file dialog's option bits.
#pragma once

#include <cstdint>

// Stream type ids of the file dialog family.
inline constexpr uint16_t kStreamFileInputLine = 60, kStreamFileCollection = 61,
                          kStreamFileList = 62, kStreamFileInfoPane = 63, kStreamFileDialog = 64,
                          kStreamDirCollection = 65, kStreamDirListBox = 66,
                          kStreamChDirDialog = 67;

// File dialog options (TFileDialog::Init).
inline constexpr uint16_t fdOKButton = 0x0001, fdOpenButton = 0x0002, fdReplaceButton = 0x0004,
                          fdClearButton = 0x0008, fdHelpButton = 0x0010, fdNoLoadDir = 0x0100;

// Commands of the file dialog's buttons; the dialog ends with them once the name is a file.
inline constexpr uint16_t cmFileOpen = 800, cmFileReplace = 801, cmFileClear = 802;
// Valid with cmFileInit reads the directory named by the input line without ending anything
// (SetData and the construction use it).
inline constexpr uint16_t cmFileInit = 803;
// Buttons of the change-directory dialog: change into the directory typed or chosen, and go
// back to the directory the dialog started in.
inline constexpr uint16_t cmChDirSelect = 804, cmRevert = 805;

// Broadcasts inside the file and change-directory dialogs. cmFileFocused: the file list's
// focused entry changed (info: the TSearchRec); cmFileDoubleClicked: an entry was chosen with
// Enter or a double click (info: the TSearchRec); cmDirSelection: the directory list got or
// lost the focus (InfoInt 1 or 0).
inline constexpr uint16_t cmFileFocused = 806, cmFileDoubleClicked = 807, cmDirSelection = 808;
