// How the input lines reach the program's clipboard. The clipboard is an editor (another part
// of the framework); it provides an implementation of this interface and installs it while it
// exists, so the controls need not know the editor.
#pragma once

#include <string>
#include <string_view>

class TClipboardAccess {
 public:
  virtual ~TClipboardAccess() = default;
  // The whole text of the clipboard editor.
  virtual std::string GetText() = 0;
  // Puts text in place of the clipboard editor's current selection, without undo, and makes
  // it the new selection (the clipboard's selection is the current clip).
  virtual void SetSelectionText(std::string_view text) = 0;
};

// The installed clipboard, nullptr while there is none (the clipboard keys then do nothing).
TClipboardAccess* GetClipboardAccess();
// Installs a clipboard (not owned; nullptr removes it).
void SetClipboardAccess(TClipboardAccess* clipboard);
