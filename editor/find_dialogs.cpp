/*
 * Builds the find and replace dialogs and translates their option word on the way in and out.
 * SetData moves efFromStart to the bit of the dialog's last check box and remembers what that bit
 * held; GetData moves it back and restores the remembered bit. SetData therefore has to run before
 * GetData, or an option set at that bit comes back cleared.
 */
#include "editor/find_dialogs.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "base/help_contexts.h"
#include "tv/editors/editor_dialog.h"
#include "tv/nav/button.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/history.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/objects/streamable.h"

namespace {

// The option word of a record of type Rec.
template <class Rec>
uint16_t OptionsOf(const uint8_t* bytes) {
  // The option word follows strings of 81 bytes, so its address may be odd; memcpy reads it
  // without any alignment.
  uint16_t options = 0;
  std::memcpy(&options, bytes + offsetof(Rec, Options), sizeof options);
  return options;
}

template <class Rec>
void SetOptions(uint8_t* bytes, uint16_t options) {
  std::memcpy(bytes + offsetof(Rec, Options), &options, sizeof options);
}

// The dialog's controls are given and read through a buffer of the dialog's own record size,
// so a record of another size (a resource laid out differently) is never read or written
// past its end.
template <class Rec>
uint16_t SetConverted(TNavDialog& dialog, const void* rec, uint16_t boxBit) {
  // The larger of both sizes, because sizeof(Rec) bytes are copied in while the controls take
  // DataSize() bytes; what the record does not cover stays zero.
  std::vector<uint8_t> bytes(std::max<size_t>(dialog.DataSize(), sizeof(Rec)), 0);
  std::memcpy(bytes.data(), rec, sizeof(Rec));
  const uint16_t options = OptionsOf<Rec>(bytes.data());
  SetOptions<Rec>(bytes.data(), FromStartToBox(options, boxBit));
  // The qualified call goes past the override, which would otherwise call this function again
  // without end.
  dialog.TNavDialog::SetData(bytes.data());
  // For find (box 0x04), options 0x25 show as 0x05 and 0x04 is returned as displaced.
  return options & boxBit;
}

template <class Rec>
void GetConverted(TNavDialog& dialog, void* rec, uint16_t boxBit, uint16_t displaced) {
  std::vector<uint8_t> bytes(std::max<size_t>(dialog.DataSize(), sizeof(Rec)), 0);
  dialog.TNavDialog::GetData(bytes.data());
  const uint16_t options = OptionsOf<Rec>(bytes.data());
  // FromStartFromBox has cleared boxBit, so the OR restores exactly the displaced option: a ticked
  // 0x05 becomes 0x21, then 0x25 with displaced 0x04.
  SetOptions<Rec>(bytes.data(), FromStartFromBox(options, boxBit) | displaced);
  std::memcpy(rec, bytes.data(), sizeof(Rec));
}

// A labelled input line of kMaxFindStrLen bytes with its history button, at row y.
TNavInputLine* InsertSearchLine(TNavDialog& dialog, int y, std::string_view label, int labelWidth,
                                uint8_t historyId) {
  auto* line = new TNavInputLine(TRect(3, y + 1, 38, y + 2), static_cast<int>(kMaxFindStrLen));
  dialog.Insert(line);
  dialog.Insert(new TNavLabel(TRect(2, y, 2 + labelWidth, y + 1), label, line));
  dialog.Insert(new TNavHistory(TRect(38, y + 1, 41, y + 2), line, historyId));
  return line;
}

void InsertButtons(TNavDialog& dialog, int y) {
  dialog.Insert(new TNavButton(TRect(17, y, 27, y + 2), "O~K~", cmOK, bfDefault));
  dialog.Insert(new TNavButton(TRect(29, y, 41, y + 2), "Abbruch", cmCancel, bfNormal));
}

}  // namespace

uint16_t FromStartToBox(uint16_t options, uint16_t boxBit) {
  const bool fromStart = (options & efFromStart) != 0;
  // boxBit is cleared as well, or an editor option at that bit would tick the box although
  // efFromStart is off.
  options = static_cast<uint16_t>(options & ~(efFromStart | boxBit));
  return fromStart ? static_cast<uint16_t>(options | boxBit) : options;
}

uint16_t FromStartFromBox(uint16_t options, uint16_t boxBit) {
  const bool ticked = (options & boxBit) != 0;
  options = static_cast<uint16_t>(options & ~(efFromStart | boxBit));
  return ticked ? static_cast<uint16_t>(options | efFromStart) : options;
}

void TFindDialog::SetData(const void* rec) {
  displaced_ = SetConverted<TFindDialogRec>(*this, rec, kFromStartBox);
}

void TFindDialog::GetData(void* rec) {
  GetConverted<TFindDialogRec>(*this, rec, kFromStartBox, displaced_);
}

void TReplaceDialog::SetData(const void* rec) {
  displaced_ = SetConverted<TReplaceDialogRec>(*this, rec, kFromStartBox);
}

void TReplaceDialog::GetData(void* rec) {
  GetConverted<TReplaceDialogRec>(*this, rec, kFromStartBox, displaced_);
}

std::unique_ptr<TFindDialog> MakeFindDialog() {
  auto dialog = std::make_unique<TFindDialog>(TRect(0, 0, 44, 12), "Suchen");
  dialog->Options |= ofCentered;
  dialog->HelpCtx = hcFindDialog;
  TNavInputLine* find = InsertSearchLine(*dialog, 2, "~S~uchen nach", 15, kFindHistoryId);
  // Inserted after the input line, as the option word follows the string in the record. The items
  // take bits 0x01, 0x02 and 0x04, so the third must stay kFromStartBox.
  dialog->Insert(new TNavCheckBoxes(
      TRect(3, 5, 41, 8), {"~G~roß-/Kleinschreibung", "~N~ur ganze Wörter", "Vom ~A~nfang an"}));
  InsertButtons(*dialog, 9);
  find->Select();
  return dialog;
}

std::unique_ptr<TReplaceDialog> MakeReplaceDialog() {
  auto dialog = std::make_unique<TReplaceDialog>(TRect(0, 0, 44, 17), "Ersetzen");
  dialog->Options |= ofCentered;
  dialog->HelpCtx = hcReplaceDialog;
  TNavInputLine* find = InsertSearchLine(*dialog, 2, "~S~uchen nach", 15, kFindHistoryId);
  InsertSearchLine(*dialog, 5, "~E~rsetzen durch", 18, kReplaceHistoryId);
  // Here the fifth item has bit 0x10, this dialog's kFromStartBox; moving an item changes the
  // option it stands for.
  dialog->Insert(new TNavCheckBoxes(
      TRect(3, 8, 41, 13), {"~G~roß-/Kleinschreibung", "~N~ur ganze Wörter", "~B~estätigen",
                            "A~l~le ersetzen", "Vom ~A~nfang an"}));
  InsertButtons(*dialog, 14);
  find->Select();
  return dialog;
}

void RegisterFindDialogs() {
  // Each class is registered under the number its StreamType() returns, which ties a stored dialog
  // to its class.
  RegisterType<TFindDialog>(TFindDialog::kStreamType, "TFindDialog");
  RegisterType<TReplaceDialog>(TReplaceDialog::kStreamType, "TReplaceDialog");
}
