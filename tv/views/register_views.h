// Registers the view classes of the core for streams.
#pragma once

// View 1, frame 2, scroll bar 3, scroller 4, group 6, window 7, background 30 (the desktop,
// 31, is registered with the program classes: tv/app/register_app.h).
// Safe to call more than once.
void RegisterViews();
