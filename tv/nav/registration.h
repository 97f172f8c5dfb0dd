// Stream registration of the view classes: the framework's (view 1, frame 2, scroll bar 3,
// scroller 4, list viewer 5, group 6, window 7, background 30, desktop 31), then the
// navigating scroll bar (6003), list viewer (6005) and window (6007). Call it before any
// resource or desktop file is read; calling it again changes nothing.
//
// Its companion for the dialog classes, RegisterNavDialogs, lives with the dialog classes in
// tv/dialogs/dialog_registration.h, since the framework's dialog derives from TNavWindow.
#pragma once

void RegisterNavViews();
