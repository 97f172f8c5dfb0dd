#include "editor/tex_editor.h"

#include "editor/find_dialogs.h"

// The framework's loop, started at the beginning of the text when "Vom Anfang an" is set; when
// nothing is found the cursor goes back where it was.
void TTeXEditor::DoSearchReplace() {
  const size_t start = CurPtr;
  const bool fromStart = (EditorFlags & efFromStart) != 0;
  if (fromStart) SetCurPtr(0, 0);
  if (!SearchReplaceLoop() && fromStart) {
    SetCurPtr(start, 0);
    TrackCursor(!CursorVisible());
  }
}
