/*
 * Lets the user pick a directory by name or from a tree and makes it the program's current one on
 * OK. SetUpDialog fills the field and the tree and remembers the start directory. HandleEvent
 * sends the tree's choice, the change button and the revert button through ShowDirectory, which
 * only changes what is shown. The process's directory changes in Valid alone.
 */
#include "tv/filedlg/ch_dir_dialog.h"

#include <unistd.h>

#include "tv/controls/format_str.h"
#include "tv/controls/message_hook.h"
#include "tv/filedlg/dir_list_box.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/nav/button.h"
#include "tv/nav/history.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/nav/scroll_bar.h"
#include "tv/objects/stream.h"
#include "tv/platform/host_path.h"

namespace {
void InvalidDirBox(const std::string& dir) {
  ControlMessageBox(FormatStr(TChDirDialog::kInvalidDirText, {dir}), mfError | mfOKButton);
}
}  // namespace

TChDirDialog::TChDirDialog(uint16_t options, uint8_t histId)
    : TNavDialog(TRect(0, 0, 62, 19), "Verzeichnis wechseln") {
  Options |= ofCentered;
  // The field is made before its label and history, which take a pointer to it, just as the scroll
  // bar is made before the list.
  DirInput = new TNavInputLine(TRect(3, 3, 45, 4), 255);
  Insert(DirInput);
  Insert(new TNavLabel(TRect(2, 2, 20, 3), "Verzeichnis~n~ame", DirInput));
  Insert(new TNavHistory(TRect(45, 3, 48, 4), DirInput, histId));
  auto* bar = new TNavScrollBar(TRect(45, 6, 46, 17));
  Insert(bar);
  DirList = new TDirListBox(TRect(3, 6, 45, 17), bar);
  Insert(DirList);
  Insert(new TNavLabel(TRect(2, 5, 20, 6), "Verzeichnis~b~aum", DirList));
  Insert(new TNavButton(TRect(48, 6, 60, 8), "O~K~", cmOK, bfDefault));
  // Sends the same command as choosing an entry in the tree; HandleEvent tells them apart by the
  // sender.
  ChDirButton = new TNavButton(TRect(48, 9, 60, 11), "~W~echseln", cmChDirSelect, bfNormal);
  Insert(ChDirButton);
  Insert(new TNavButton(TRect(48, 12, 60, 14), "~Z~urück", cmRevert, bfNormal));
  if (options & cdHelpButton)
    Insert(new TNavButton(TRect(48, 15, 60, 17), "Hilfe", cmHelp, bfNormal));
  DirInput->Select();
  // With cdNoLoadDir the field, the tree and StartDir stay empty until SetUpDialog is called.
  if (!(options & cdNoLoadDir)) SetUpDialog();
}

TChDirDialog::TChDirDialog(TStream& s) : TNavDialog(s) {
  TView* p = nullptr;
  GetSubViewPtr(s, &p);
  // The pointers are read in the order Store writes them. A subview of another type becomes null,
  // which is why the other methods test these members before use.
  DirInput = dynamic_cast<TInputLine*>(p);
  GetSubViewPtr(s, &p);
  DirList = dynamic_cast<TDirListBox*>(p);
  GetSubViewPtr(s, &p);
  ChDirButton = dynamic_cast<TButton*>(p);
  if (s.Status == stOk) SetUpDialog();
}

uint16_t TChDirDialog::StreamType() const {
  return kStreamChDirDialog;
}

void TChDirDialog::Store(TStream& s) const {
  TNavDialog::Store(s);
  PutSubViewPtr(s, DirInput);
  PutSubViewPtr(s, DirList);
  PutSubViewPtr(s, ChDirButton);
}

void TChDirDialog::SetUpDialog() {
  StartDir = CurrentDirectory();
  if (DirList) DirList->NewDirectory(StartDir);
  if (DirInput) {
    DirInput->Data = StartDir;
    DirInput->SelectAll(true);
    DirInput->DrawView();
  }
}

void TChDirDialog::ShowDirectory(const std::string& dir) {
  const std::string full = ExpandFileName(dir);
  // Tested before anything is changed, so after the error box the field and tree still show what
  // they did.
  if (!IsDirectory(full)) {
    InvalidDirBox(full);
    return;
  }
  if (DirList) {
    DirList->NewDirectory(full);
    DirList->Select();
  }
  if (DirInput) {
    DirInput->Data = WithTrailingSlash(full);
    DirInput->SelectAll(false);
    DirInput->DrawView();
  }
}

void TChDirDialog::HandleEvent(TEvent& event) {
  // The base class goes first, and only events it has not cleared are handled below.
  TNavDialog::HandleEvent(event);
  if (event.What == evCommand) {
    switch (event.Message.Command) {
      case cmRevert:
        ShowDirectory(StartDir);
        ClearEvent(event);
        break;
      case cmChDirSelect: {
        // The tree sends itself when an entry was chosen; the button sends itself, and then
        // the field counts.
        const TDirEntry* entry = nullptr;
        // Focused is the chosen entry here, because the tree focuses it before sending the
        // command.
        if (DirList && event.Message.InfoPtr == DirList && DirList->DirCollection())
          entry = DirList->DirCollection()->EntryAt(DirList->Focused);
        // The chosen entry counts first, then the typed name, then StartDir if there is no field.
        ShowDirectory(entry ? entry->Directory : (DirInput ? DirInput->Data : StartDir));
        ClearEvent(event);
        break;
      }
      default:
        break;
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmDirSelection) {
    // The tree broadcasts 1 on gaining the focus and 0 on losing it, so the change button is the
    // default while the tree has the focus.
    if (ChDirButton) ChDirButton->MakeDefault(event.Message.InfoInt != 0);
  }
}

bool TChDirDialog::Valid(uint16_t command) {
  if (!TNavDialog::Valid(command)) return false;
  // Other commands, such as cancelling, pass without touching the current directory.
  if (command != cmOK || !DirInput) return true;
  std::string dir = ExpandFileName(DirInput->Data);
  // Done during validation so that a failure can still keep the dialog open. A relative name has
  // been expanded against the current directory.
  if (chdir(dir.c_str()) != 0) {
    InvalidDirBox(dir);
    return false;
  }
  return true;
}
