#include "tv/editors/file_editor.h"

#include <filesystem>
#include <new>

#include "tv/editors/text_file.h"
#include "tv/objects/stream.h"
#include "tv/platform/host_path.h"
#include "tv/views/group.h"

namespace {
// An unnamed text keeps its empty name.
std::string ExpandEditorFileName(std::string_view name) {
  return name.empty() ? std::string() : ExpandFileName(name);
}
}  // namespace

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TIndicator* indicator, std::string_view fileName)
    : TEditor(bounds, hScrollBar, vScrollBar, indicator), FileName(ExpandEditorFileName(fileName)) {
  if (!FileName.empty()) IsValid = LoadFile();
}

TFileEditor::TFileEditor(TStream& s) : TEditor(s) {
  uint16_t length = s.ReadU16();
  if (s.Status == stOk && length <= s.Remaining()) {
    FileName.resize(length);
    s.Read(FileName.data(), length);
  } else {
    s.Error(stReadError, 0);
  }
  size_t selStart = s.ReadU32();
  size_t selEnd = s.ReadU32();
  size_t curPtr = s.ReadU32();
  int deltaX = s.ReadI32();
  int deltaY = s.ReadI32();
  if (s.Status != stOk) {
    FileName.clear();
    return;
  }
  if (!FileName.empty()) IsValid = LoadFile();
  if (IsValid && curPtr <= BufLen() && selStart <= selEnd && selEnd <= BufLen()) {
    SelStart = selStart;
    SelEnd = selEnd;
    PlaceCursor(curPtr);
    ScrollTo(deltaX, deltaY);
    TrackCursor(false);
  }
}

void TFileEditor::Store(TStream& s) const {
  TEditor::Store(s);
  s.WriteU16(static_cast<uint16_t>(std::min<size_t>(FileName.size(), 0xFFFF)));
  s.Write(FileName.data(), std::min<size_t>(FileName.size(), 0xFFFF));
  s.WriteU32(static_cast<uint32_t>(SelStart));
  s.WriteU32(static_cast<uint32_t>(SelEnd));
  s.WriteU32(static_cast<uint32_t>(CurPtr));
  s.WriteI32(Delta.x);
  s.WriteI32(Delta.y);
}

std::string TFileEditor::Title() const {
  return FileName.empty() ? std::string(kUntitledName) : FileName;
}

bool TFileEditor::LoadFile() {
  std::string bytes;
  FileResult result;
  try {
    result = ReadWholeFile(FileName, bytes);
  } catch (const std::bad_alloc&) {
    // A text larger than memory: said once, and the editor stays empty and invalid (so no
    // window is made of it, wherever it was opened from: a dialog, the command line or a
    // stored desktop).
    EditorDialog(edOutOfMemory, nullptr);
    return false;
  }
  switch (result) {
    case FileResult::Ok:
      SetText(bytes);
      return true;
    case FileResult::NotFound:
      SetText({});
      return true;
    default:
      EditorDialog(edReadError, &FileName);
      return false;
  }
}

bool TFileEditor::SaveFile() {
  const bool backup = (EditorFlags & efBackupFiles) != 0;
  FileResult result = SaveFileAtomically(FileName, Buffer.FrontPart(), Buffer.BackPart(), backup);
  if (result == FileResult::CreateError) {
    EditorDialog(edCreateError, &FileName);
    return false;
  }
  if (result != FileResult::Ok) {
    EditorDialog(edWriteError, &FileName);
    return false;
  }
  Modified = false;
  Update(ufUpdate);
  return true;
}

bool TFileEditor::SaveAs() {
  std::string name = FileName;
  if (EditorDialog(edSaveAs, &name) == cmCancel || name.empty()) return false;
  FileName = ExpandEditorFileName(name);
  Message(Owner, evBroadcast, cmUpdateTitle, nullptr);
  bool saved = SaveFile();
  if (IsClipboard()) FileName.clear();
  return saved;
}

bool TFileEditor::Save() {
  return FileName.empty() ? SaveAs() : SaveFile();
}

void TFileEditor::SetState(uint16_t state, bool enable) {
  TEditor::SetState(state, enable);
  if ((state & sfActive) && !enable) DisableCommands({cmSave, cmSaveAs});
}

void TFileEditor::UpdateCommands() {
  TEditor::UpdateCommands();
  SetCmdState({cmSave, cmSaveAs}, true);
}

void TFileEditor::HandleEvent(TEvent& event) {
  TEditor::HandleEvent(event);
  if (event.What == evCommand) {
    switch (event.Message.Command) {
      case cmSave:
        Save();
        break;
      case cmSaveAs:
        SaveAs();
        break;
      default:
        return;
    }
    ClearEvent(event);
  } else if (event.What == evBroadcast && event.Message.Command == cmSaveAll) {
    // Every text but the clipboard saves, an unchanged one too (an untitled one asks for its
    // name); the broadcast goes on to the others.
    if (!IsClipboard()) Save();
  } else if (event.What == evBroadcast && event.Message.Command == cmCloseRefused) {
    if (DroppedChanges) {
      DroppedChanges = false;
      Modified = true;
      Update(ufUpdate);
    }
  }
}

bool TFileEditor::Valid(uint16_t command) {
  if (command == cmValid) return IsValid;
  if (!Modified || IsClipboard()) return true;
  uint16_t answer = FileName.empty() ? EditorDialog(edSaveUntitled, nullptr)
                                     : EditorDialog(edSaveModify, &FileName);
  switch (answer) {
    case cmYes:
      return Save();
    case cmNo:
      // The changes count as given up only while the closing goes on; cmCloseRefused brings
      // them back.
      Modified = false;
      DroppedChanges = true;
      return true;
    default:
      return false;
  }
}
