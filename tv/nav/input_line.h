// TNavInputLine: an input line that walks on and has clipboard keys.
//
// Walking: Enter becomes Tab when no button answers cmProbeDefault (so Enter closes a dialog
// through its default button, and moves to the next field in a dialog without one); Ctrl+Enter
// becomes Tab; Up becomes Shift+Tab; Down becomes Tab when no history answers cmProbeHistory;
// Left at position 0 and Right after the last character, with nothing selected (selection
// start and end at the cursor), become Shift+Tab and Tab.
//
// Clipboard keys, whatever NavFlags says, while a clipboard is installed
// (tv/controls/clipboard_access.h): Ctrl+Ins copies the selection, Shift+Del copies and deletes
// it, Ctrl+Del deletes it, Shift+Ins deletes it and inserts the clipboard's text up to its
// first line end, as far as it fits into MaxLen.
#pragma once

#include "tv/controls/input_line.h"
#include "tv/controls/stream_ids.h"
#include "tv/nav/navigating.h"

class TClipboardAccess;

class TNavInputLine : public TNavigating<TInputLine, kNavInputLineType> {
 public:
  using TNavigating::TNavigating;

  void HandleEvent(TEvent& event) override;

 protected:
  // True when the key was a clipboard key (then handled and cleared).
  bool ClipboardKey(TEvent& event);
  void CopyToClipboard(TClipboardAccess& clipboard);
  void PasteFromClipboard(TClipboardAccess& clipboard);
  // Removes a non-empty selection; the cursor goes to its start, start and end become 0.
  void DeleteSelection();
  void TranslateKey(TEvent& event) override;
};
