// Stream registration of the file dialog family (60-67, numbers in tv/filedlg/file_dialog_ids.h).
#pragma once

// Calling it again changes nothing.
void RegisterFileDialogs();
