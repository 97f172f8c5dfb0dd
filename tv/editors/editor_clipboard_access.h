// Gives the input lines of dialogs the clipboard editor (TEditor::Clipboard) as their
// clipboard, converting between its encoding and the UTF-8 of the input lines.
#pragma once

// Installs the access; the clipboard editor is looked up at each use, so it may be set later
// or change. Safe to call more than once.
void InstallEditorClipboardAccess();
