// TTeXEditWindow: the window of one LaTeX text (and, hidden, of the clipboard). It runs every
// key through a fixed pipeline of LaTeX-aware steps around the framework's editor handling,
// carries out the editor commands of the program, and answers the broadcasts by which the
// application finds and informs its editor windows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/tex_editor.h"
#include "settings/editor_options.h"
#include "tv/windows/edit_window.h"

class TTeXEditWindow : public TEditWindow {
 public:
  // bounds: the desktop's extent; number 1 to 9, or 0 for none. The file is loaded for
  // reading only, so read-only files open; an empty name gives an unnamed text ("OhneName").
  TTeXEditWindow(const TRect& bounds, std::string_view fileName, int16_t number);
  // Stream constructor: the edit window's form, then Marker (column, line) as two signed
  // 16-bit values; every other field starts afresh.
  explicit TTeXEditWindow(TStream& s);

  TPoint Marker;               // the position cmSetMarker remembered (column, line)
  TPoint CheckReturnPos;       // where the cursor returns after a cancelled command check
  bool CheckSettled = true;    // false while the cursor has to return to CheckReturnPos
  bool LastKeyEdited = false;  // the previous key was an editing key or Del
  bool BracketsShown = false;  // a bracket pair is painted highlighted
  TPoint MatchPos;             // view cell of the partner bracket
  TPoint BracketPos;           // view cell of the bracket at the cursor
  char MatchChar = 0;          // the partner bracket painted at MatchPos
  char BracketChar = 0;        // the bracket painted at BracketPos
  int32_t WantedColumn = -1;   // column kept over vertical moves, -1 for none
  // Made on a desktop smaller than the least window size (a terminal of a few cells): the
  // window takes the desktop's whole extent whenever the desktop changes its size, until the
  // desktop is at least that large; then it grows with it as any window does.
  bool FollowsDesktop = false;

  EditorOptions Options;  // as the settings hand them; SetOptions changes them

  TTeXEditor* TeXEditor() const;

  // Takes the options and applies those that belong to the framework's editor (the clipboard
  // window keeps no undo information whatever the options say).
  void SetOptions(const EditorOptions& options);

  void HandleEvent(TEvent& event) override;
  // While FollowsDesktop: the owner's extent (at least the least window size).
  void CalcBounds(TRect& bounds, TPoint delta) override;
  // Closes through the framework, which asks about a modified text first; a window on the
  // dictionary's text file then reloads the dictionary from that file, and one on the
  // text-block file the text blocks.
  void Close() override;

  // Suspend and resume the drawing of the window and its editor.
  virtual void LockViews();
  virtual void UnlockViews();
  // The window of the log of the target file (the main TeX file when one is set, else this
  // window's), opened when needed; nullptr when it cannot be opened.
  virtual TEditWindow* LogWindow();
  // The run of letters and '*' around the cursor, else the character at the cursor.
  virtual std::string WordAtCursor();
  // The run of file-name characters around the cursor, else the character at the cursor.
  virtual std::string FileNameAtCursor();

  // Moves the cursor to column and line by replaying cursor keys to the editor (so that the
  // editor's own rules apply): on the target line at that column, or at the line's end when it
  // is shorter; on the last line, its column unchanged, when the text ends before the target
  // line. Nothing happens when either coordinate is negative.
  void GoToPosition(TPoint position);
  // Asks for a line number ("Gehe zur", "Zeile:") and goes to the start of that line; 0, an
  // empty text or one that is not a number does nothing.
  void GoToLine();
  // Command 137: asks for a text block by name and inserts it at the cursor.
  void InsertChosenTextBlock();

  // The command check that the insertion of a text block runs first: when text begins with a
  // character that ends a word, the command word before the cursor is checked as for an editing
  // key. The insertion then ends with ReturnAfterCancelledCheck.
  void CheckBeforeTextBlock(std::string_view text);
  // Back behind the questioned word when its check was cancelled.
  void ReturnAfterCancelledCheck();

  static constexpr uint16_t kStreamType = 4000;
  uint16_t StreamType() const override { return kStreamType; }
  void Store(TStream& s) const override;

 private:
  void HandleKey(TEvent& event);
  void HandleOwnKey(TEvent& event);
  void HandleCommand(TEvent& event);
  void HandleBroadcast(TEvent& event);
  // Commands 108 to 111: one step through the log.
  void StepThroughLog(uint16_t command);
  // Checks the command word before the cursor (see CheckCommandWord); a cancelled question
  // leaves CheckReturnPos and CheckSettled for ReturnAfterCancelledCheck.
  void CheckCommandWordAtCursor(bool editingKey);
  // Sends one key to the editor as if typed.
  void ReplayKey(uint16_t keyCode);
};

// The line number of the go-to-line text: leading blanks skipped, then an optional sign and
// digits only; an empty or any other text gives 0.
long GoToLineNumber(std::string_view text);

// Registers TTeXEditor (6072) and TTeXEditWindow (4000). Calling it again changes nothing.
void RegisterTeXEditors();
