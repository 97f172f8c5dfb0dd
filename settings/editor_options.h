// The options the settings hand to every LaTeX editor window. The windows never read the
// settings record themselves: the program builds these from it when a window opens and when the
// options change (cmEditorOptionsChanged carries a pointer to them).
#pragma once

#include <cstdint>

struct TSettings;

struct EditorOptions {
  bool AutoIndent = true;        // Enter indents the new line like the one before
  bool UndoEnabled = true;       // the editor keeps its undo information
  bool EnvIndent = true;         // Enter indents by the nesting of groups and environments
  bool MatchBrackets = true;     // the bracket at the cursor and its partner light up
  bool UmlautsAsQuotes = false;  // typed umlauts and ß become "a, "o, "u, "s
  bool DelJoinsLines = true;     // Del at a line end joins the next line tidily
  bool KeepColumn = false;       // vertical moves keep the cursor column
  bool SmartTab = false;         // Tab aligns with the next word of the line above
  bool AutoWrap = true;          // lines break at the right margin while typing
  bool CheckWhileTyping = true;  // command names are checked against the dictionary;
                                 // the formatter knows comments and \item
  uint16_t RightMargin = 78;     // the column beyond which a line wraps

  // A step through the TeX log puts source and log window one above the other.
  bool ArrangeLogWindows = true;
  bool StopAtOverfull = true;    // a step through the log stops at "Overfull" box warnings
  bool StopAtUnderfull = false;  // a step through the log stops at "Underfull" box warnings
};

// The editor options the settings record holds.
EditorOptions EditorOptionsOf(const TSettings& settings);
