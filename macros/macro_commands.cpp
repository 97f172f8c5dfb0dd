// TMacroApp's macro menu and the commands it carries out.
#include <memory>

#include "base/commands.h"
#include "macros/macro_app.h"
#include "macros/macro_menu.h"
#include "macros/macro_names.h"
#include "tv/app/desktop.h"
#include "tv/menus/menu_view.h"
#include "tv/platform/key_codes.h"
#include "ui/nav_file_dialog.h"
#include "ui/show_message.h"

namespace {

// Each slot takes three consecutive command numbers, so the range ends 27 above slot 0's last one;
// MacroCommand turns away anything higher.
constexpr uint16_t kLastMacroCommand = cmMacroAssignRecord + 3 * (kMacroSlotCount - 1);

constexpr std::string_view kRecordTitle = "Makro aufzeichnen";
constexpr std::string_view kPlayTitle = "Makro wiedergeben";
constexpr std::string_view kNameLabel = "~N~ame";
constexpr std::string_view kPathTooLong =
    "Der Name ist zu lang für einen Makroplatz: höchstens 255 Zeichen.";

}  // namespace

void TMacroApp::InitMacroMenu() {
  // Once MacroMenu is set a further call does nothing, so the menu bar does not get the entry
  // twice.
  if (!MenuBar || !MenuBar->Menu || MacroMenu) return;
  MacroMenu = NewMacroMenu(MacroSlots);
  InsertMacroMenu(*MenuBar->Menu, MacroMenu, MacroMenuPos);
  Redraw();
}

void TMacroApp::HandleEvent(TEvent& event) {
  // The base class goes first; a command it has already cleared no longer shows as evCommand and
  // is not carried out here.
  TApplication::HandleEvent(event);
  if (event.What == evCommand && MacroCommand(event.Message.Command)) ClearEvent(event);
}

bool TMacroApp::MacroCommand(uint16_t command) {
  if (command < cmMacroRecordDlg || command > kLastMacroCommand) return false;
  if (command == cmMacroRecordDlg) {
    RecordMacroDialog();
  } else if (command == cmMacroPlayDlg) {
    PlayMacroDialog();
  } else {
    // Slots lie three numbers apart: cmMacroStart + 7 gives slot 2 and remainder 1, which assigns
    // a file without recording.
    const size_t slot = (command - cmMacroStart) / 3;
    switch ((command - cmMacroStart) % 3) {
      case 0:
        // An empty slot does nothing; a file that is gone ends playback at once.
        if (!MacroSlots[slot].empty()) PlayMacro(MacroSlots[slot]);
        break;
      case 1:
        AssignMacroSlot(slot, false);
        break;
      default:
        AssignMacroSlot(slot, true);
        break;
    }
  }
  return true;
}

bool TMacroApp::SlotKeyInDialog(TEvent& event) {
  if (event.What != evKeyDown || !MenuBar || MenuBar->Running()) return false;
  const uint16_t code = event.KeyDown.KeyCode;
  // Neighbouring function keys differ by 0x100, so the low byte must be zero; the range test alone
  // would also admit the codes between them.
  if (code < kbShiftF1 || code > kbShiftF10 || (code & 0xFF) != 0) return false;
  // Outside a dialog the menu bar answers the key by itself.
  const TView* modal = Desktop ? Desktop->Current : nullptr;
  if (!modal || !(modal->State & sfModal)) return false;
  ClearEvent(event);
  // Shift+F3 is kbShiftF1 + 0x200 and becomes cmMacroStart + 6, the start command of slot 2. The
  // key counts as used even when that slot is empty.
  MacroCommand(static_cast<uint16_t>(cmMacroStart + 3 * ((code - kbShiftF1) >> 8)));
  return true;
}

std::optional<std::string> TMacroApp::ChooseMacroFile(std::string_view title) {
  auto* dialog = new TNavFileDialog(ProgramDir(), title, kNameLabel, fdOKButton, kMacroHistoryId);
  // Host paths are taken whole, so the name is read from the dialog, not from its record.
  dialog->MaxPathLength = 0;
  if (!ValidView(dialog)) return std::nullopt;  // destroyed there
  TFileNameRec record;
  PutFileNameRec(record, MacroWildcard);
  dialog->SetData(&record);
  const uint16_t result = Desktop ? Desktop->ExecView(dialog) : ExecView(dialog);
  std::optional<std::string> chosen;
  // Any result but cmCancel counts as a choice. The name must be taken before the dialog is
  // deleted.
  if (result != cmCancel) chosen = dialog->GetFileName();
  delete dialog;
  return chosen;
}

void TMacroApp::RecordMacroDialog() {
  std::optional<std::string> name = ChooseMacroFile(kRecordTitle);
  if (!name) return;
  ForceMacroExt(*name);
  RecordMacro(*name);
}

void TMacroApp::PlayMacroDialog() {
  // Unlike recording, playback takes the name as chosen, without forcing the extension on it.
  if (std::optional<std::string> name = ChooseMacroFile(kPlayTitle)) PlayMacro(*name);
}

void TMacroApp::AssignMacroSlot(size_t slot, bool record) {
  if (slot >= kMacroSlotCount) return;
  // Both slot commands ask with the playback title.
  std::optional<std::string> name = ChooseMacroFile(kPlayTitle);
  if (!name) return;
  ForceMacroExt(*name);
  // Tested after the extension is forced, because that can add four characters: 252 without a
  // point become 256 and are refused.
  if (name->size() > kMacroSlotPathMax) {
    // A cut path would name another file.
    ProgramTextBox(kPathTooLong, mfError | mfOKButton);
    return;
  }
  MacroSlots[slot] = *name;
  // The slot keeps its new path even when the menu has no entry to retitle.
  if (TMenuItem* entry = MacroSlotEntry(MacroMenu, slot))
    entry->Name = MacroSlotPrefix(slot) + MacroSlotTitle(MacroSlots[slot]);
  if (record) RecordMacro(MacroSlots[slot]);
}
