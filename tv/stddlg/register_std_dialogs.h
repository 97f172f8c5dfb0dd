// Stream registration of the standard dialogs' classes: the file dialog family (60-67) and the
// colour dialog family (24-29), numbers in tv/stddlg/std_dialog_ids.h.
#pragma once

// Calling it again changes nothing.
void RegisterStdDialogs();
