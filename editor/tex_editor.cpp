#include "editor/tex_editor.h"

#include "editor/find_dialogs.h"

TTeXEditor::TTeXEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                       TIndicator* indicator, std::string_view fileName)
    : TFileEditor(bounds, hScrollBar, vScrollBar, indicator, fileName) {
  FollowText();
}

TTeXEditor::TTeXEditor(TStream& s) : TFileEditor(s) {
  FollowText();
}

TTeXEditor::~TTeXEditor() {
  Buffer.SetObserver(nullptr);
}

void TTeXEditor::FollowText() {
  // A text already loaded is scanned when the check first asks.
  definitions_.Invalidate(Buffer);
  Buffer.SetObserver(&definitions_);
}

void TTeXEditor::NewLine() {
  UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
  // The indentation is taken from the line as it is once the selection has gone.
  if (HasSelection()) DeleteSelect();
  InsertBytes(NewLineBytes(Buffer, CurPtr, NewLineRule()), false);
  NoteNewLineIndent();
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

void TTeXEditor::ShowBrackets(size_t bracket, size_t partner) {
  shownBrackets_[0] = TShownBracket{bracket, BufChar(bracket)};
  shownBrackets_[1] = TShownBracket{partner, BufChar(partner)};
  DrawView();
}

void TTeXEditor::HideBrackets() {
  if (!shownBrackets_[0] && !shownBrackets_[1]) return;
  shownBrackets_ = {};
  DrawView();
}

void TTeXEditor::Draw() {
  TFileEditor::Draw();
  // The signal colour: an index outside the editor's two-entry palette.
  constexpr uint8_t kSignalColor = 5;
  for (const auto& shown : shownBrackets_) {
    if (!shown || shown->Offset >= BufLen() || BufChar(shown->Offset) != shown->Char) continue;
    const int x = CharPos(shown->Offset) - Delta.x;
    const int y = static_cast<int>(Buffer.LineOf(shown->Offset)) - Delta.y;
    if (x >= 0 && x < Size.x && y >= 0 && y < Size.y) {
      WriteChar(x, y, static_cast<unsigned char>(shown->Char), kSignalColor, 1);
    }
  }
}
