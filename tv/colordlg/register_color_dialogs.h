// Stream registration of the colour dialog family (24-29, numbers in
// tv/colordlg/color_dialog_ids.h).
#pragma once

// Calling it again changes nothing.
void RegisterColorDialogs();
