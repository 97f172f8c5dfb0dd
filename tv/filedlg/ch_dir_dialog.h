// TChDirDialog: the framework's change-directory dialog. A field for the directory's name
// (with history), the tree of the current directory, and the buttons OK, "Wechseln" (show the
// tree of the directory typed or chosen), "Zurück" (back to where the dialog started) and,
// with cdHelpButton, "Hilfe". OK changes the program's current directory to the one in the
// field; when that fails an error box says so and the dialog stays. It has no data record.
#pragma once

#include <string>

#include "tv/dialogs/nav_dialog.h"

class TInputLine;
class TDirListBox;
class TButton;

inline constexpr uint16_t cdNormal = 0x0000, cdNoLoadDir = 0x0001, cdHelpButton = 0x0002;

class TChDirDialog : public TNavDialog {
 public:
  TChDirDialog(uint16_t options, uint8_t histId);
  // Stream form: the dialog's, then the name field, the tree and the change button as subview
  // indexes. Loading shows the current directory.
  explicit TChDirDialog(TStream& s);

  TInputLine* DirInput = nullptr;
  TDirListBox* DirList = nullptr;
  TButton* ChDirButton = nullptr;
  std::string StartDir;  // the current directory when the dialog was set up

  // Reads the current directory into the field and the tree.
  void SetUpDialog();

  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;

  uint32_t DataSize() override { return 0; }
  void GetData(void*) override {}
  void SetData(const void*) override {}

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  static constexpr std::string_view kInvalidDirText = "Ungültiges Verzeichnis:\n%s";

 private:
  // Shows dir in the field and its tree; an error box when it is no directory.
  void ShowDirectory(const std::string& dir);
};
