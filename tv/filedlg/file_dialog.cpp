/*
 * Runs the file dialog from the initial mask to the chosen name. SetMask splits the mask into
 * Directory and WildCard, the constructor builds the controls, and FinishInit sets the focus and
 * fills the list. From then on Valid decides what the name field means: a mask or directory goes
 * to ChangeListing and keeps the dialog open, while an acceptable file name lets it end. Directory
 * and WildCard are shared state: the list is read from them and GetFileName resolves the typed
 * text against them, so ChangeListing sets both before it reads again.
 */
#include "tv/filedlg/file_dialog.h"

#include <cstring>

#include "tv/controls/control_text.h"
#include "tv/controls/message_hook.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/filedlg/file_info_pane.h"
#include "tv/filedlg/file_input_line.h"
#include "tv/filedlg/file_list.h"
#include "tv/filedlg/file_mask.h"
#include "tv/filedlg/file_name_resolve.h"
#include "tv/nav/button.h"
#include "tv/nav/history.h"
#include "tv/nav/label.h"
#include "tv/nav/scroll_bar.h"
#include "tv/objects/stream.h"
#include "tv/platform/host_path.h"
#include "tv/views/draw_buffer.h"

bool PutFileNameRec(TFileNameRec& rec, std::string_view text) {
  rec = TFileNameRec{};
  if (text.size() > kFileNameRecMax) return false;
  rec.Length = static_cast<uint8_t>(text.size());
  std::memcpy(rec.Text, text.data(), text.size());
  return true;
}

std::string FileNameRecText(const TFileNameRec& rec) {
  // A length byte above 79 would read past Text, so a length of 200 yields 79 bytes.
  return std::string(rec.Text, std::min<size_t>(rec.Length, kFileNameRecMax));
}

TFileDialog::TFileDialog(const TRect& bounds, std::string_view title, std::string_view mask)
    : TNavDialog(bounds, title) {
  Options |= ofCentered;
  SetMask(mask);
}

TFileDialog::TFileDialog(std::string_view mask, std::string_view title, std::string_view inputName,
                         uint16_t options, uint8_t histId)
    : TFileDialog(TRect(0, 0, 64, 21), title, mask) {
  FileName = new TFileInputLine(TRect(3, 3, 47, 4), 255);
  FileName->Data = InitMask;
  Insert(FileName);
  Insert(new TNavLabel(TRect(2, 2, 3 + CStrLen(inputName), 3), inputName, FileName));
  Insert(new TNavHistory(TRect(47, 3, 50, 4), FileName, histId));
  auto* bar = new TNavScrollBar(TRect(3, 16, 47, 17));
  Insert(bar);
  FileList = new TFileList(TRect(3, 6, 47, 16), bar, 2);
  Insert(FileList);
  Insert(new TNavLabel(TRect(2, 5, 10, 6), "~D~ateien", FileList));

  InsertButtonColumn(50, options);
  Insert(new TFileInfoPane(TRect(1, 18, 63, 20)));
  // Comes last because it searches the inserted views for one to focus and reads through FileList.
  FinishInit(options);
}

void TFileDialog::InsertButtonColumn(int left, uint16_t options) {
  struct ButtonSpec {
    uint16_t option;
    const char* title;
    uint16_t command;
  };
  const ButtonSpec specs[] = {{fdOpenButton, "Ö~f~fnen", cmFileOpen},
                              {fdOKButton, "O~K~", cmFileOpen},
                              {fdReplaceButton, "~E~rsetzen", cmFileReplace},
                              {fdClearButton, "~L~öschen", cmFileClear}};
  const auto button = [&](int y, const char* title, uint16_t command, uint16_t flags) {
    Insert(new TNavButton(TRect(left, y, left + 12, y + 2), title, command, flags));
  };
  int y = 3;
  bool first = true;
  for (const ButtonSpec& spec : specs) {
    // Skipped buttons leave no gap: with fdOKButton and fdClearButton, OK is the default at row 3,
    // Löschen is at 6 and Abbruch at 9.
    if (!(options & spec.option)) continue;
    button(y, spec.title, spec.command, first ? bfDefault : bfNormal);
    first = false;
    y += 3;
  }
  button(y, "Ab~b~ruch", cmCancel, bfNormal);
  y += 3;
  if (options & fdHelpButton) button(y, "Hilfe", cmHelp, bfNormal);
}

TFileDialog::TFileDialog(TStream& s) : TNavDialog(s) {
  // Reads in the order Store writes. A subview of another type becomes null, which the later uses
  // of FileName and FileList check for.
  InitMask = s.ReadStr();
  TView* p = nullptr;
  GetSubViewPtr(s, &p);
  FileName = dynamic_cast<TFileInputLine*>(p);
  GetSubViewPtr(s, &p);
  FileList = dynamic_cast<TFileList*>(p);
  // Directory and WildCard are not stored, so they are worked out again from the mask.
  SetMask(InitMask);
  if (s.Status == stOk) ReadDirectory();
}

uint16_t TFileDialog::StreamType() const {
  return kStreamFileDialog;
}

void TFileDialog::Store(TStream& s) const {
  TNavDialog::Store(s);
  s.WriteStr(InitMask);
  PutSubViewPtr(s, FileName);
  PutSubViewPtr(s, FileList);
}

void TFileDialog::SetMask(std::string_view mask) {
  InitMask = std::string(mask);  // a whole path, like every other name on the host
  const std::string full = ExpandFileName(InitMask.empty() ? std::string("*.*") : InitMask);
  if (IsDirectory(full)) {
    Directory = WithTrailingSlash(full);
    WildCard = "*.*";
    return;
  }
  SplitFileName(full, Directory, WildCard);
  if (WildCard.empty()) WildCard = "*.*";
}

void TFileDialog::FinishInit(uint16_t options) {
  for (auto it = Subviews().rbegin(); it != Subviews().rend(); ++it) {
    if ((*it)->Options & ofSelectable) {
      (*it)->Select();
      break;
    }
  }
  if (!(options & fdNoLoadDir)) ReadDirectory();
}

void TFileDialog::ReadDirectory() {
  if (FileList) FileList->ReadDirectory(Directory, WildCard);
  DrawView();
}

std::string TFileDialog::GetFileName() const {
  return FileDialogFullName(FileName ? std::string_view(FileName->Data) : std::string_view(),
                            Directory, WildCard);
}

void TFileDialog::ErrorBox(std::string_view text) {
  ControlMessageBox(text, mfError | mfOKButton);
}

void TFileDialog::ChangeListing(const std::string& dir, const std::string& mask, uint16_t command) {
  Directory = dir;
  WildCard = mask;
  if (command != cmFileInit && FileList) FileList->Select();
  ReadDirectory();
}

// Tests for a mask, then a directory, then a file name. A successful change of listing also
// returns false, since no file has been chosen yet.
bool TFileDialog::Valid(uint16_t command) {
  if (command == cmValid) return TNavDialog::Valid(command);
  if (!TNavDialog::Valid(command)) return false;
  // These commands need no name, so a bad one in the field cannot block cancelling.
  if (command == cmCancel || command == cmFileClear || command == cmReleasedFocus ||
      command == cmHelp)
    return true;

  const std::string full = GetFileName();
  std::string dir, name;
  SplitFileName(full, dir, name);
  if (IsWildcard(name)) {
    if (!IsWildcard(dir) && IsDirectory(dir))
      ChangeListing(dir, name, command);
    else
      ErrorBox(kInvalidDirText);
    return false;
  }
  if (IsDirectory(full)) {
    // Keeps the current mask: with "*.tex" in use, entering a subdirectory shows its "*.tex"
    // files.
    ChangeListing(WithTrailingSlash(full), WildCard, command);
    return false;
  }
  // cmFileInit only refreshes the listing, so a plain name ends here without an error box or
  // history entry.
  if (command == cmFileInit) return false;
  if (!IsValidFileName(full)) {
    ErrorBox(kInvalidFileText);
    return false;
  }
  // Counts bytes, not characters: at a limit of 79 a path of 80 bytes is refused.
  if (MaxPathLength != 0 && full.size() > MaxPathLength) {
    ErrorBox(kTooLongText);
    return false;
  }
  // Sent only after the tests have passed, so masks and rejected names do not trigger it.
  Message(this, evBroadcast, cmRecordHistory, nullptr);
  return true;
}

void TFileDialog::HandleEvent(TEvent& event) {
  TNavDialog::HandleEvent(event);
  if (event.What == evCommand) {
    switch (event.Message.Command) {
      case cmFileOpen:
      case cmFileReplace:
      case cmFileClear:
        EndModal(event.Message.Command);
        ClearEvent(event);
        break;
      default:
        break;
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmFileDoubleClicked) {
    // The broadcast is rewritten in place as a command, so it must be queued before ClearEvent
    // wipes it.
    event.SetCommand(cmOK);
    PutEvent(event);
    ClearEvent(event);
  }
}

uint32_t TFileDialog::DataSize() {
  return sizeof(TFileNameRec);
}

void TFileDialog::GetData(void* rec) {
  // A name that does not fit gives an empty record rather than a cut one (Valid refuses such
  // names before the dialog ends, so only code that skips Valid sees this).
  PutFileNameRec(*static_cast<TFileNameRec*>(rec), GetFileName());
}

void TFileDialog::SetData(const void* rec) {
  const std::string text = FileNameRecText(*static_cast<const TFileNameRec*>(rec));
  if (!FileName) return;
  FileName->Data = CutAtChar(text, static_cast<size_t>(FileName->MaxLen));
  FileName->SelectAll(true);
  if (!text.empty() && IsWildcard(text)) {
    // The result is ignored: only the new listing is wanted, and cmFileInit keeps ChangeListing
    // from moving the focus to the list.
    Valid(cmFileInit);
    FileName->Select();
  }
}
