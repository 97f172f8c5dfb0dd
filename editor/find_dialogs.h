// The find and replace dialogs of the LaTeX editor. They are navigating dialogs whose only
// difference from TNavDialog is the data conversion of the option word: the editors keep
// "search from the start of the text" as efFromStart (0x20) in EditorFlags, while the dialogs
// show it as a check box of their own (bit 0x04 of the find dialog's box word, 0x10 of the
// replace dialog's), just behind the boxes the framework's editor knows.
//
// Data records (the framework editor's TFindDialogRec and TReplaceDialogRec):
//   find:    find string (length byte + 80 bytes), 16-bit option word
//   replace: find string (81 bytes), replace string (81 bytes), 16-bit option word
// Option word in the dialogs: 0x01 case sensitive, 0x02 whole words only, then for find 0x04
// from the start; for replace 0x04 prompt on replace, 0x08 replace all, 0x10 from the start.
// Bits above the boxes pass through the dialogs unchanged.
//
// Stream form: that of TNavDialog (the conversion has no fields to store).
#pragma once

#include <cstdint>
#include <memory>

#include "tv/dialogs/nav_dialog.h"

// The program's search option in EditorFlags: search from the start of the text.
inline constexpr uint16_t efFromStart = 0x0020;

// History lists of the search strings: the find strings (shared by both dialogs) and the
// replace strings.
inline constexpr uint8_t kFindHistoryId = 10, kReplaceHistoryId = 11;

// Option word from EditorFlags form to the dialog's: boxBit set exactly when efFromStart is
// set, efFromStart cleared, every other bit unchanged.
uint16_t FromStartToBox(uint16_t options, uint16_t boxBit);
// Option word from the dialog's form back to EditorFlags form: efFromStart set exactly when
// boxBit is set, boxBit cleared, every other bit unchanged.
uint16_t FromStartFromBox(uint16_t options, uint16_t boxBit);

// The dialog of the editor's Find: one string and three boxes.
class TFindDialog : public TNavDialog {
 public:
  using TNavDialog::TNavDialog;

  static constexpr uint16_t kStreamType = 6075;
  static constexpr uint16_t kFromStartBox = 0x0004;

  // rec is a TFindDialogRec in EditorFlags form.
  void SetData(const void* rec) override;
  // Fills a TFindDialogRec in EditorFlags form.
  void GetData(void* rec) override;

  uint16_t StreamType() const override { return kStreamType; }

 private:
  // The editor option that shares the box's bit (efPromptOnReplace), as SetData received it:
  // GetData puts it back, so a Find does not switch off the replace prompt.
  uint16_t displaced_ = 0;
};

// The dialog of the editor's Replace: two strings and five boxes.
class TReplaceDialog : public TNavDialog {
 public:
  using TNavDialog::TNavDialog;

  static constexpr uint16_t kStreamType = 6076;
  static constexpr uint16_t kFromStartBox = 0x0010;

  // rec is a TReplaceDialogRec in EditorFlags form.
  void SetData(const void* rec) override;
  // Fills a TReplaceDialogRec in EditorFlags form.
  void GetData(void* rec) override;

  uint16_t StreamType() const override { return kStreamType; }

 private:
  // The editor option that shares the box's bit (efDoReplace), as SetData received it.
  uint16_t displaced_ = 0;
};

// The German dialogs as the resource file holds them, centred, with their help contexts:
//   "Suchen":   "~S~uchen nach" (80, history), boxes "~G~roß-/Kleinschreibung",
//               "~N~ur ganze Wörter", "Vom ~A~nfang an"; "O~K~" (default), "Abbruch".
//   "Ersetzen": "~S~uchen nach", "~E~rsetzen durch" (80 each, history), boxes
//               "~G~roß-/Kleinschreibung", "~N~ur ganze Wörter", "~B~estätigen",
//               "A~l~le ersetzen", "Vom ~A~nfang an"; "O~K~" (default), "Abbruch".
// The focus starts in the first input line.
std::unique_ptr<TFindDialog> MakeFindDialog();
std::unique_ptr<TReplaceDialog> MakeReplaceDialog();

// Stream registration of TFindDialog (6075) and TReplaceDialog (6076). Calling it again
// changes nothing.
void RegisterFindDialogs();
