#include "editor/tex_editor.h"

#include "editor/find_dialogs.h"
#include "tv/editors/editor_dialog.h"

void TTeXEditor::DoSearchReplace() {
  bool found = false;
  const size_t start = CurPtr;
  if (EditorFlags & efFromStart) SetCurPtr(0, 0);
  uint16_t answer;
  do {
    answer = cmCancel;
    if (!Search(FindStr, EditorFlags)) {
      if ((EditorFlags & (efReplaceAll | efDoReplace)) != (efReplaceAll | efDoReplace)) {
        DoUpdate();
        EditorDialog(edSearchFailed, nullptr);
      }
    } else {
      found = true;
      if (EditorFlags & efDoReplace) {
        answer = cmYes;
        if (EditorFlags & efPromptOnReplace) {
          DoUpdate();  // show the selected match before asking
          TPoint where = MakeGlobal({CurPos.x - Delta.x, CurPos.y - Delta.y});
          answer = EditorDialog(edReplacePrompt, &where);
        }
        if (answer == cmYes) {
          Lock();
          InsertText(ReplaceStr, false);
          TrackCursor(false);
          Unlock();
        }
      }
    }
  } while (answer != cmCancel && (EditorFlags & efReplaceAll));
  if (!found && (EditorFlags & efFromStart)) {
    SetCurPtr(start, 0);
    TrackCursor(!CursorVisible());
  }
}
