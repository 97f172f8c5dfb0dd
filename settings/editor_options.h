// The options the settings hand to every LaTeX editor window. The windows never read the
// settings record themselves: the program builds these from it when a window opens and when the
// options change (cmEditorOptionsChanged carries a pointer to them).
#pragma once

struct TSettings;

struct EditorOptions {
  bool AutoIndent = true;   // Enter indents the new line like the one before
  bool UndoEnabled = true;  // the editor keeps its undo information

  // The command names typed are checked against the dictionary.
  bool CheckWhileTyping = true;

  // A step through the TeX log puts source and log window one above the other.
  bool ArrangeLogWindows = true;
  bool StopAtOverfull = true;    // a step through the log stops at "Overfull" box warnings
  bool StopAtUnderfull = false;  // a step through the log stops at "Underfull" box warnings
};

// The editor options the settings record holds.
EditorOptions EditorOptionsOf(const TSettings& settings);
