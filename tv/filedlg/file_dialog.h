// TFileDialog: the framework's file dialog. A name field with its history, the list of the
// current directory's entries (directories first), an information pane and buttons chosen by
// the option bits (tv/filedlg/std_dialog_ids.h).
//
// What the user types or chooses is resolved against the listed directory
// (tv/filedlg/file_name_resolve.h) when a button ends the dialog: a mask (a name with '*' or
// '?') lists its directory with that mask, a directory is changed into, and only an existing
// or creatable file name ends the dialog; an invalid name gives an error box.
//
// Data record (DataSize 80): the framework's file-name string, a length byte and 79 bytes (see
// TFileNameRec below). SetData takes the text for the name field (a mask re-lists at once);
// GetData gives the chosen file's full path. A full path that does not fit the record is not
// cut into another file's name: the dialog refuses it with an error box while MaxPathLength is
// 79; code that reads the name with GetFileName instead may set MaxPathLength to 0 (no limit).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tv/dialogs/nav_dialog.h"
#include "tv/filedlg/file_dialog_ids.h"

class TFileInputLine;
class TFileList;

// The file-name data record of the file dialogs: a length byte and up to 79 bytes.
struct TFileNameRec {
  uint8_t Length = 0;
  char Text[79] = {};
};
static_assert(sizeof(TFileNameRec) == 80);
inline constexpr size_t kFileNameRecMax = 79;

// text into a record; false (and an empty record) when it is longer than 79 bytes.
bool PutFileNameRec(TFileNameRec& rec, std::string_view text);
std::string FileNameRecText(const TFileNameRec& rec);

class TFileDialog : public TNavDialog {
 public:
  // mask: the initial mask, with or without a directory ("*.tex", "/home/u/*.sty"; taken
  // whole); inputName: the name field's label; histId: its history list.
  TFileDialog(std::string_view mask, std::string_view title, std::string_view inputName,
              uint16_t options, uint8_t histId);
  // Stream form: the dialog's, then the initial mask (a string) and the name field and list as
  // subview indexes. Loading lists the current directory with that mask.
  explicit TFileDialog(TStream& s);

  TFileInputLine* FileName = nullptr;
  TFileList* FileList = nullptr;
  std::string InitMask;   // the mask as given to the constructor
  std::string WildCard;   // the mask being listed, without directory
  std::string Directory;  // the directory being listed, absolute, with a trailing '/'
  size_t MaxPathLength = kFileNameRecMax;  // longest full name accepted; 0 for no limit

  // The full name for the name field's text (as Valid judges it).
  std::string GetFileName() const;

  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;

  uint32_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  static constexpr std::string_view kInvalidFileText = "Ungültiger Dateiname.";
  static constexpr std::string_view kInvalidDirText = "Ungültiges Verzeichnis.";
  static constexpr std::string_view kTooLongText =
      "Der vollständige Dateiname ist länger als 79 Zeichen.";

 protected:
  // For dialogs that lay out their own controls: the bare dialog with bounds and title, the
  // mask taken apart. The derived constructor inserts its controls, sets FileName and FileList
  // and calls FinishInit.
  TFileDialog(const TRect& bounds, std::string_view title, std::string_view mask);
  // Focuses the first selectable control and, unless options has fdNoLoadDir, reads the
  // directory.
  void FinishInit(uint16_t options);
  // The column of buttons, 12 wide from column left, from row 3 down, one every three rows:
  // those of options (Öffnen, OK, Ersetzen, Löschen; the first is the default), then
  // Abbruch, then Hilfe when options has fdHelpButton.
  void InsertButtonColumn(int left, uint16_t options);
  // Lists Directory with WildCard.
  void ReadDirectory();

 private:
  // Takes mask apart into Directory and WildCard.
  void SetMask(std::string_view mask);
  // Lists a new directory and mask; selects the list unless command is cmFileInit.
  void ChangeListing(const std::string& dir, const std::string& mask, uint16_t command);
  static void ErrorBox(std::string_view text);
};
