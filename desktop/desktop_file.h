// The desktop file (ZOLT.DSK): what the user sees between runs that the settings record does
// not keep. Written before every run of an external program and on cmSaveDesktop, read at
// start and on cmLoadDesktop.
//
// Layout (numbers little-endian), in order:
//   21 bytes  the signature "TeX-Zolt-Desktopfile" and Ctrl-Z, no length byte
//   windows   every visible, selectable view of the desktop but its background, front-most
//             first, each written by Put (16-bit stream type id, then its own Store)
//   2 bytes   0, the nil object that ends the windows
//   1 + L     the application palette as a string (L = 135)
//   1 + n     the colour dialog's remembered selection (tv/colordlg/color_indexes.h; the single
//             byte 0 when the dialog was never confirmed)
//   2 + H     the history block: its used length H, then those bytes
//   18 bytes  the sound settings (app/sound_settings.h)
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TDesktop;
class TStream;
class TView;

inline constexpr std::string_view kDesktopSignature{"TeX-Zolt-Desktopfile\x1A", 21};
inline constexpr size_t kDesktopBufferSize = 1024;

// OwnFileName(".DSK") while UseProgramDir is on, else "ZOLT.DSK" in the current directory.
std::string DesktopFileName();

// Whether StoreDesktop writes v, a view of desktop: visible and selectable, and not the
// background. The banner box (not selectable) and the hidden clipboard window are left out.
bool IsStoredWindow(const TView* v, const TDesktop& desktop);

// Writes the windows of the program's desktop, front to back, then nil, then the application
// palette.
void StoreDesktop(TStream& s);
// Asks the desktop whether all windows may close (modified texts ask to be saved); when it
// refuses, reads nothing and returns false. Otherwise closes every view (the clipboard window
// only hides), reads the windows and inserts each directly in front of insertBefore (the
// banner box; nullptr: in front of the background), so that they keep their stored order
// behind nothing but in front of it. The stored form of the shown clipboard window (an editor
// window without file and number) brings the clipboard window itself back in its place instead
// of an empty untitled one. LaTeX editor windows are fitted to the desktop: a window
// taller or wider than it is cut to its height or width, one whose top-left corner lies beyond
// its right or bottom edge moves to (0, 0); on a desktop smaller than the least window size they
// follow the desktop's extent as it grows (TTeXEditWindow::FollowsDesktop). Last the palette is
// read over the application palette and the screen redrawn. A read error (or an unknown type id)
// ends the windows early and stays in s.Status. The files of editor windows that were not found are
// noted (see ShowMissingWindowFiles). Returns true when the windows were read.
bool LoadDesktop(TStream& s, TView* insertBefore);

// How reading a desktop file ended.
enum class TDesktopLoadResult {
  Loaded,        // all read
  Refused,       // a window may not close (the user cancelled): nothing read, no change
  LowMemory,     // message 1
  OpenError,     // message 10
  ReadError,     // message 11: damaged or truncated data, an unknown type id
  BadSignature,  // message 12: not a desktop file of this program; no change
};

// Reads a whole desktop file from s: signature, LoadDesktop, colour-dialog indexes, history
// lists and sound settings. A damaged part after the windows leaves the indexes, the history
// and the sound settings as they were.
TDesktopLoadResult ReadDesktop(TStream& s, TView* insertBefore);

// How writing a desktop file ended.
enum class TDesktopSaveResult {
  Saved,
  NotCreated,  // low memory, or the file could not be created: no message
  WriteError,  // message 13; the old file is as it was
};

// Writes the whole desktop file to path, whole or not at all (base/atomic_file.h): a write
// error leaves the old file byte for byte.
TDesktopSaveResult WriteDesktopFile(const std::string& path);

// cmSaveDesktop and cmRunPending: writes DesktopFileName(), message 13 after a write error.
void SaveDesktopFile();
// cmLoadDesktop: reads DesktopFileName() and shows the message of the result (1, 10, 11, 12).
TDesktopLoadResult LoadDesktopFile(TView* insertBefore);
// The files of windows that came back from a desktop file while their file, on disk when the
// desktop was stored, was gone (the window is kept, empty under its name, so that the text can
// be saved there again) are noted by LoadDesktop. The note is shown once the desktop is up, not
// during the load, so that the windows and the first screen are there before a box waits for
// a key.
//
// One message box for every noted name ("Die Datei … wurde nicht gefunden; das Fenster ist
// leer."), then the names are forgotten; nothing when none is noted. The application calls it
// when it is idle.
void ShowMissingWindowFiles();
// Forgets the noted names without a note (the application's end).
void ForgetMissingWindowFiles();

// Start-up: LoadDesktopFile only when the file exists and can be opened for reading, so that a
// missing file gives no message.
void LoadDesktopFileAtStart(TView* insertBefore);
