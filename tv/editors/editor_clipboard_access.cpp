/*
 * Connects TClipboardAccess to whichever editor TEditor::Clipboard points at: a read returns its
 * whole text as UTF-8, a write inserts into it, and with no editor set a read is empty and a write
 * is dropped.
 */
#include "tv/editors/editor_clipboard_access.h"

#include <string>
#include <string_view>

#include "tv/controls/clipboard_access.h"
#include "tv/editors/editor.h"

namespace {

class TEditorClipboardAccess : public TClipboardAccess {
 public:
  std::string GetText() override {
    TEditor* clip = TEditor::Clipboard;
    if (!clip) return {};
    return clip->Buffer.ToUtf8(clip->GetText(0, clip->BufLen()));
  }

  void SetSelectionText(std::string_view text) override {
    TEditor* clip = TEditor::Clipboard;
    if (!clip) return;
    // The clipboard keeps no undo; the inserted text becomes its selection, the current clip.
    bool saveUndo = clip->CanUndo;
    clip->CanUndo = false;
    clip->InsertText(text, true);
    clip->CanUndo = saveUndo;
  }
};

}  // namespace

void InstallEditorClipboardAccess() {
  // Static, so the registered pointer stays valid after the return and repeated calls register the
  // same object.
  static TEditorClipboardAccess access;
  SetClipboardAccess(&access);
}
