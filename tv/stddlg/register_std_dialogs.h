// Stream registration of the standard dialogs' classes: the file dialog family (60-67) and the
// colour dialog family (21-26), numbers in tv/stddlg/std_dialog_ids.h.
#pragma once

// Calling it again changes nothing.
void RegisterStdDialogs();
