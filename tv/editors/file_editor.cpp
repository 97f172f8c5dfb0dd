#include "tv/editors/file_editor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <new>

#include "tv/editors/emergency_save.h"
#include "tv/editors/text_file.h"
#include "tv/objects/stream.h"
#include "tv/platform/host_path.h"
#include "tv/views/group.h"

namespace {
// An unnamed text keeps its empty name.
std::string ExpandEditorFileName(std::string_view name) {
  return name.empty() ? std::string() : ExpandFileName(name);
}

bool NotOlder(const timespec& a, const timespec& b) {
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec >= b.tv_nsec);
}

// The emergency copy of fileName when it is a regular file and not older than the file (or the
// file is gone); empty otherwise.
std::string NewerCopyOf(const std::string& fileName) {
  const std::string copy = emergency_save::CopyName(fileName);
  struct stat copyStat, fileStat;
  if (::stat(copy.c_str(), &copyStat) != 0 || !S_ISREG(copyStat.st_mode)) return {};
  if (::stat(fileName.c_str(), &fileStat) == 0 && !NotOlder(copyStat.st_mtim, fileStat.st_mtim))
    return {};
  return copy;
}
}  // namespace

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TIndicator* indicator, std::string_view fileName)
    : TEditor(bounds, hScrollBar, vScrollBar, indicator), FileName(ExpandEditorFileName(fileName)) {
  emergency_save::Register(this);
  if (!FileName.empty()) IsValid = LoadFile();
}

TFileEditor::TFileEditor(TStream& s) : TEditor(s) {
  emergency_save::Register(this);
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

TFileEditor::~TFileEditor() {
  emergency_save::Unregister(this);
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
  FileResult result;
  try {
    result = ReadWholeFile(FileName, Buffer);  // straight into the buffer: one copy
  } catch (const std::bad_alloc&) {
    SetText({});
    // A text larger than memory: said once, and the editor stays empty and invalid (so no
    // window is made of it, wherever it was opened from: a dialog, the command line or a
    // stored desktop).
    EditorDialog(edOutOfMemory, nullptr);
    return false;
  }
  FileNotFound = result == FileResult::NotFound;
  switch (result) {
    case FileResult::Ok:
      TextLoaded();
      break;
    case FileResult::NotFound:
      SetText({});
      break;
    case FileResult::NotRegular:
      EditorDialog(edNotRegularFile, &FileName);
      return false;
    default:
      SetText({});
      EditorDialog(edReadError, &FileName);
      return false;
  }
  DiskStamp = askedStamp_ = DiskStampOf(FileName);
  RestoredCopy.clear();
  std::string copy = NewerCopyOf(FileName);
  if (!copy.empty() && EditorDialog(edRestoreCopy, &copy) == cmYes) {
    std::string saved;
    bool read = false;
    try {
      read = ReadWholeFile(copy, saved) == FileResult::Ok;
    } catch (const std::bad_alloc&) {
      EditorDialog(edOutOfMemory, nullptr);
      return true;  // the file itself is loaded
    }
    if (!read) {
      EditorDialog(edReadError, &copy);
      return true;
    }
    SetText(saved);
    Modified = true;
    RestoredCopy = copy;
  }
  return true;
}

namespace {

// Which message tells why a file could not be made or written: a read-only file, a directory
// that does not exist, or anything else.
int CreateErrorDialog(const std::string& fileName) {
  // The effective user decides (as for the write itself).
  if (::faccessat(AT_FDCWD, fileName.c_str(), F_OK, AT_EACCESS) == 0 &&
      ::faccessat(AT_FDCWD, fileName.c_str(), W_OK, AT_EACCESS) != 0)
    return edWriteProtected;
  const size_t slash = fileName.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string(".")
                          : slash == 0               ? std::string("/")
                                                     : fileName.substr(0, slash);
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return edNoDirectory;
  return edCreateError;
}

}  // namespace

bool TFileEditor::SaveFile() {
  // Another program's change is not overwritten unasked (a file that went away is simply made
  // again).
  const TDiskStamp now = DiskStampOf(FileName);
  if (DiskStamp.known && now.exists && !(now == DiskStamp)) {
    // An unchanged text holds nothing the file lacks: writing it would only undo the other
    // change (another window on the same file, another program). It is read again instead.
    if (!Modified) return ReadAgain();
    askedStamp_ = now;  // asked about here: the focus coming back asks no more
    askBeforeInput_ = false;
    if (EditorDialog(edChangedOnDisk, &FileName) != cmYes) return false;
  }
  const bool backup = (EditorFlags & efBackupFiles) != 0;
  FileResult result = SaveFileAtomically(FileName, Buffer.FrontPart(), Buffer.BackPart(), backup);
  if (result == FileResult::CreateError) {
    EditorDialog(CreateErrorDialog(FileName), &FileName);
    return false;
  }
  if (result != FileResult::Ok) {
    EditorDialog(edWriteError, &FileName);
    return false;
  }
  Modified = false;
  FileNotFound = false;
  DiskStamp = askedStamp_ = DiskStampOf(FileName);
  askBeforeInput_ = false;
  if (!RestoredCopy.empty()) {
    ::unlink(RestoredCopy.c_str());
    RestoredCopy.clear();
  }
  Update(ufUpdate);
  return true;
}

bool TFileEditor::SaveAs() {
  std::string name = FileName;
  if (EditorDialog(edSaveAs, &name) == cmCancel || name.empty()) return false;
  std::string chosen = ExpandEditorFileName(name);
  // Another file of that name is replaced only when the user says so.
  struct stat st;
  if (chosen != FileName && ::lstat(chosen.c_str(), &st) == 0 &&
      EditorDialog(edReplaceFile, &chosen) != cmYes) {
    return false;
  }
  if (chosen != FileName) DiskStamp = askedStamp_ = TDiskStamp{};  // another file now
  FileName = std::move(chosen);
  Message(Owner, evBroadcast, cmUpdateTitle, nullptr);
  bool saved = SaveFile();
  if (IsClipboard()) FileName.clear();
  return saved;
}

bool TFileEditor::Save() {
  return FileName.empty() ? SaveAs() : SaveFile();
}

void TFileEditor::SetState(uint16_t state, bool enable) {
  const bool hadFocus = (State & sfFocused) != 0;
  TEditor::SetState(state, enable);
  if ((state & sfActive) && !enable) DisableCommands({cmSave, cmSaveAs});
  if ((state & sfFocused) && enable && !hadFocus) CheckOutsideChange();
}

bool TFileEditor::ChangedOnDisk() const {
  if (FileName.empty() || !DiskStamp.known) return false;
  const TDiskStamp now = DiskStampOf(FileName);
  return now.exists && !(now == DiskStamp);
}

void TFileEditor::CheckOutsideChange() {
  if (FileName.empty() || !DiskStamp.known || IsClipboard()) return;
  const TDiskStamp now = DiskStampOf(FileName);
  // Unchanged, already asked about, or gone (a save makes it again).
  if (!now.exists || now == DiskStamp || now == askedStamp_) return;
  if (!Modified) {
    ReadAgain();
    return;
  }
  // Not here: a message box must not run while the focus is moving.
  askedStamp_ = now;
  askBeforeInput_ = true;
}

bool TFileEditor::ReadAgain() {
  std::string bytes;
  FileResult result;
  try {
    result = ReadWholeFile(FileName, bytes);
  } catch (const std::bad_alloc&) {
    EditorDialog(edOutOfMemory, nullptr);
    return false;
  }
  if (result != FileResult::Ok) {
    EditorDialog(result == FileResult::NotRegular ? edNotRegularFile : edReadError, &FileName);
    return false;
  }
  const size_t cursor = CurPtr;
  const TPoint delta = Delta;
  SetText(bytes);
  PlaceCursor(std::min(cursor, BufLen()));
  ScrollTo(delta.x, delta.y);
  TrackCursor(false);
  DiskStamp = askedStamp_ = DiskStampOf(FileName);
  return true;
}

void TFileEditor::UpdateCommands() {
  TEditor::UpdateCommands();
  SetCmdState({cmSave, cmSaveAs}, true);
}

void TFileEditor::HandleEvent(TEvent& event) {
  if (askBeforeInput_ && (event.What & (evKeyDown | evMouseDown | evCommand))) {
    askBeforeInput_ = false;
    if (EditorDialog(edReloadChanged, &FileName) == cmYes) ReadAgain();
  }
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
    // name); the broadcast goes on to the others. An unchanged text whose file was written
    // since it was read (by another program, or by another window on the same file) has nothing
    // to save and must not put its older copy back.
    if (!IsClipboard() && (Modified || !ChangedOnDisk())) Save();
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
