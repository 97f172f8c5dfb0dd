// TFileEditor: an editor on a file. It loads the file (opened for reading only), saves it
// safely (tv/editors/text_file.h) with a .BAK copy while efBackupFiles is set, asks through
// EditorDialog before a modified text is given up, and reports read, write and create errors
// there too; a failed save keeps the text and its modified state.
#pragma once

#include <string>
#include <string_view>

#include "tv/editors/editor.h"
#include "tv/editors/text_file.h"

// The name and title of a text that has no file yet.
inline constexpr std::string_view kUntitledName = "OhneName";

class TFileEditor : public TEditor {
 public:
  // Loads fileName unless it is empty (an unnamed text). A missing file gives an empty text
  // under that name; a file that cannot be read makes the editor invalid (Valid(cmValid) is
  // false) after the read error was reported.
  TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              TIndicator* indicator, std::string_view fileName);
  // Stream constructor: reads the file name, selection, cursor and scroll position, loads the
  // file again and restores the place.
  explicit TFileEditor(TStream& s);
  ~TFileEditor() override;

  std::string FileName;  // absolute path, empty for an unnamed text
  // The user chose not to save the changes in a closing that may still be refused by another
  // view (see cmCloseRefused).
  bool DroppedChanges = false;
  // The emergency copy (emergency_save.h) the text was taken from when the user chose it at
  // loading; removed after the next successful save, empty otherwise.
  std::string RestoredCopy;
  // The file as it was read or last saved; a save over a file that differs from it asks first
  // (edChangedOnDisk). Unknown for an unnamed text and after Save As to a new name.
  TDiskStamp DiskStamp;
  // The file did not exist when the text was last loaded (the text began empty under the name)
  // and has not been saved since.
  bool FileNotFound = false;

  // Reads FileName into the editor; false (after the read-error dialog) when it cannot. When an
  // emergency copy "<FileName>.save" at least as new as the file lies beside it, the user is
  // asked (edRestoreCopy) whether to take the copy instead; the text is then modified.
  bool LoadFile();
  // Save As for an unnamed text, else SaveFile.
  bool Save();
  // Asks for a name (edSaveAs); a name of another file that exists is taken only when the user
  // agrees to replace it (edReplaceFile). Takes the name, tells the owner (cmUpdateTitle) and
  // saves.
  bool SaveAs();
  // Writes the text to FileName; false after the create- or write-error dialog, and when the
  // file changed on disk since it was read or saved and the user does not want it replaced. An
  // unmodified text whose file changed is not written but read again.
  bool SaveFile();
  // Looks whether another program changed the file since it was read or saved: an unmodified
  // text is read again (cursor and scroll position kept as far as the text reaches); about a
  // modified one the user is asked (edReloadChanged) before the next input is handled. Runs
  // whenever the editor gets the focus.
  void CheckOutsideChange();
  // The file on disk is not the one this text was read from or last saved to.
  bool ChangedOnDisk() const;
  // FileName, or "OhneName" for an unnamed text.
  std::string Title() const;

  void HandleEvent(TEvent& event) override;
  void UpdateCommands() override;
  // Leaving the focus also takes away the file commands (save, save as).
  void SetState(uint16_t state, bool enable) override;
  // cmValid: the file could be loaded. Other commands: a modified text asks whether to save it
  // (edSaveModify, or edSaveUntitled for an unnamed text); Cancel refuses.
  bool Valid(uint16_t command) override;

  uint16_t StreamType() const override { return 72; }
  // The editor, then the file name (16-bit length and bytes), selection start and end and
  // cursor (32-bit each) and the scroll position (two 32-bit values).
  void Store(TStream& s) const override;

 protected:
  // A named text that was read from its file or saved to it.
  bool HasFileOnDisk() const override { return !FileName.empty() && !FileNotFound; }

 private:
  // Reads the file again in place of the text; false (after the dialog) when it cannot.
  bool ReadAgain();

  TDiskStamp askedStamp_;        // the outside change the user was last asked about
  bool askBeforeInput_ = false;  // edReloadChanged is due before the next input
};
