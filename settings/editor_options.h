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
};

// The editor options the settings record holds.
EditorOptions EditorOptionsOf(const TSettings& settings);
