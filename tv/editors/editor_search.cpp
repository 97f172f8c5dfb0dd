// TEditor: find, replace and search again.
#include "tv/editors/editor.h"
#include "tv/editors/text_search.h"

namespace {
// The dialogs own the low byte of the options; the bits above survive them.
uint16_t MergeDialogOptions(uint16_t options) {
  return static_cast<uint16_t>((EditorFlags & 0xFF00) | (options & 0x00FF));
}

// The string a dialog field stands for: a field handed back as it was offered keeps the whole
// string, which may be longer than the field holds.
template <size_t N>
void TakeField(std::string& str, const TRecordString<N>& offered, const TRecordString<N>& field) {
  if (field.Get() != offered.Get()) str = field.Get();
}
}  // namespace

void TEditor::Find() {
  TFindDialogRec rec(FindStr, EditorFlags);
  const TFindDialogRec offered = rec;
  if (EditorDialog(edFind, &rec) == cmCancel) return;
  TakeField(FindStr, offered.Find, rec.Find);
  EditorFlags = MergeDialogOptions(rec.Options) & ~efDoReplace;
  DoSearchReplace();
}

void TEditor::Replace() {
  TReplaceDialogRec rec(FindStr, ReplaceStr, EditorFlags);
  const TReplaceDialogRec offered = rec;
  if (EditorDialog(edReplace, &rec) == cmCancel) return;
  TakeField(FindStr, offered.Find, rec.Find);
  TakeField(ReplaceStr, offered.Replace, rec.Replace);
  EditorFlags = MergeDialogOptions(rec.Options) | efDoReplace;
  // A replace-all run is one undo step.
  UndoScope scope(UndoBuffer, UndoLog::Kind::Edit, Mark());
  DoSearchReplace();
}

bool TEditor::Search(std::string_view findStr, uint16_t opts) {
  TextSearch search(Buffer, findStr, (opts & efCaseSensitive) != 0, (opts & efWholeWordsOnly) != 0);
  std::optional<size_t> found = search.FindNext(Buffer, CurPtr);
  if (!found) return false;
  Lock();
  BlockPinned = Selecting = false;
  SetSelect(*found, *found + search.Length(), false);
  TrackCursor(!CursorVisible());
  Unlock();
  return true;
}

void TEditor::DoSearchReplace() {
  SearchReplaceLoop();
}

bool TEditor::SearchReplaceLoop() {
  bool found = false;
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
  return found;
}
