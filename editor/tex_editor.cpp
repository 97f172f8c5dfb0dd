#include "editor/tex_editor.h"

#include "editor/find_dialogs.h"

void TTeXEditor::NewLine() {
  UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
  // The indentation is taken from the line as it is once the selection has gone.
  if (HasSelection()) DeleteSelect();
  InsertBytes(NewLineBytes(Buffer, CurPtr, NewLineRule()), false);
}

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

void TTeXEditor::ReplaceAsStep(size_t pos, size_t count, std::string_view bytes, size_t cursor) {
  const bool center = !CursorVisible();
  Lock();
  UndoBuffer.Seal();
  {
    UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
    Selecting = false;
    BlockPinned = false;
    ReplaceText(pos, count, bytes);
  }
  SetSelect(cursor, cursor, false);
  TrackCursor(center);
  Unlock();
}

void TTeXEditor::TypeChar(char32_t ch) {
  const bool center = !CursorVisible();
  Lock();
  {
    UndoScope scope(UndoBuffer, UndoLog::Kind::Typing, Mark());
    InsertTypedChar(ch);
  }
  TrackCursor(center);
  Unlock();
}

void TTeXEditor::MoveCursor(size_t p, bool extend) {
  const bool center = !CursorVisible();
  Lock();
  UndoBuffer.Seal();
  SetCurPtr(p, (extend || Selecting) ? smExtend : 0);
  TrackCursor(center);
  Unlock();
}
