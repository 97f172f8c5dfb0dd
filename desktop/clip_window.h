// The hidden window whose editor is the framework's clipboard. The application makes it at start
// and drops it at the end; the desktop file keeps it in its place among the windows.
#pragma once

class TTeXEditWindow;

// The clipboard window, nullptr when it could not be made (or before the application made it).
extern TTeXEditWindow* ClipWindow;
