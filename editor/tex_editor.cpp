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
  definitions_.Rebuild(Buffer);
  Buffer.SetObserver(&definitions_);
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
