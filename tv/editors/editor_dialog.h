// What the editors share: the search options and strings, the records of the find and replace
// dialogs, and the hook through which every editor asks the user something.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Search and file options in EditorFlags. The dialogs' check boxes use the low byte; the bits
// above it are options the dialogs do not show and that survive them.
inline constexpr uint16_t efCaseSensitive = 0x0001, efWholeWordsOnly = 0x0002,
                          efPromptOnReplace = 0x0004, efReplaceAll = 0x0008, efDoReplace = 0x0010,
                          efBackupFiles = 0x0100;

// The codes an editor passes to EditorDialog, with the info it passes along:
//   edOutOfMemory      nullptr
//   edReadError        std::string* file name
//   edWriteError       std::string* file name
//   edCreateError      std::string* file name
//   edSaveModify       std::string* file name            (answer cmYes, cmNo or cmCancel)
//   edSaveUntitled     nullptr                          (answer cmYes, cmNo or cmCancel)
//   edSaveAs           std::string* file name, the dialog sets the chosen name
//   edFind             TFindDialogRec*
//   edSearchFailed     nullptr
//   edReplace          TReplaceDialogRec*
//   edReplacePrompt    TPoint* the cursor in screen coordinates  (cmYes, cmNo or cmCancel)
// and the codes of the host's safe file handling:
//   edRestoreCopy      std::string* name of a newer emergency copy  (cmYes takes the copy)
//   edPasteRefused     nullptr: a paste holds characters the text's encoding cannot hold
//   edChangedOnDisk    std::string* file name: saving over a file changed since it was read
//                      (cmYes saves anyway)
//   edReloadChanged    std::string* file name: a modified text's file changed on disk
//                      (cmYes reads the file again, dropping the changes)
//   edReplaceFile      std::string* file name: Save As onto an existing file (cmYes replaces)
//   edNotRegularFile   std::string* file name: a FIFO, device or directory, never opened
//   edWriteProtected   std::string* file name: a save refused because the file is read-only
//   edNoDirectory      std::string* file name: a save into a directory that does not exist
//   edCharRefused      std::string* the character (UTF-8): a typed character the text's
//                      encoding cannot hold
inline constexpr int edOutOfMemory = 0, edReadError = 1, edWriteError = 2, edCreateError = 3,
                     edSaveModify = 4, edSaveUntitled = 5, edSaveAs = 6, edFind = 7,
                     edSearchFailed = 8, edReplace = 9, edReplacePrompt = 10, edRestoreCopy = 11,
                     edPasteRefused = 12, edChangedOnDisk = 13, edReloadChanged = 14,
                     edReplaceFile = 15, edNotRegularFile = 16, edWriteProtected = 17,
                     edNoDirectory = 18, edCharRefused = 19;

using TEditorDialog = uint16_t (*)(int dialog, void* info);

// The framework's plain answers: the errors and the questions (codes 0 to 5, 8 and 10 to 19)
// as message boxes through ControlMessageBox (tv/controls/message_hook.h), which gives cmCancel
// while no message box is installed; Save As, Find and Replace (6, 7, 9) give cmCancel, as they
// need dialogs of the program's own. The program installs its own hook.
uint16_t DefaultEditorDialog(int dialog, void* info);

// The hook all editors ask through.
extern TEditorDialog EditorDialog;
// Search options of all editors; efBackupFiles | efPromptOnReplace at the start.
extern uint16_t EditorFlags;
// The last find and replace strings (UTF-8). The dialogs show and take kMaxFindStrLen bytes of
// them; a string set by the program may be longer and stays whole while a dialog hands its
// field back unchanged.
extern std::string FindStr;
extern std::string ReplaceStr;

inline constexpr size_t kMaxFindStrLen = 80;

#pragma pack(push, 1)
// A string field of a dialog record: a length byte and up to N bytes.
template <size_t N>
struct TRecordString {
  uint8_t Length = 0;
  char Text[N] = {};

  // Stores s, cut to N bytes at a UTF-8 character boundary.
  void Set(std::string_view s);
  std::string Get() const { return std::string(Text, Length <= N ? Length : N); }
};

// Data of the find dialog: the find string and the option word.
struct TFindDialogRec {
  TRecordString<kMaxFindStrLen> Find;
  uint16_t Options = 0;

  TFindDialogRec() = default;
  TFindDialogRec(std::string_view find, uint16_t options) : Options(options) { Find.Set(find); }
};

// Data of the replace dialog: the find and replace strings and the option word.
struct TReplaceDialogRec {
  TRecordString<kMaxFindStrLen> Find;
  TRecordString<kMaxFindStrLen> Replace;
  uint16_t Options = 0;

  TReplaceDialogRec() = default;
  TReplaceDialogRec(std::string_view find, std::string_view replace, uint16_t options)
      : Options(options) {
    Find.Set(find);
    Replace.Set(replace);
  }
};
#pragma pack(pop)

static_assert(sizeof(TFindDialogRec) == 83 && sizeof(TReplaceDialogRec) == 164);

// Cuts s to at most max_bytes bytes without splitting a UTF-8 character.
std::string_view CutUtf8ToBytes(std::string_view s, size_t max_bytes);
// Cuts s to at most max_chars characters (UTF-8).
std::string CutToChars(std::string_view s, size_t max_chars);

template <size_t N>
void TRecordString<N>::Set(std::string_view s) {
  std::string_view cut = CutUtf8ToBytes(s, N);
  Length = static_cast<uint8_t>(cut.size());
  for (size_t i = 0; i < N; ++i) Text[i] = i < cut.size() ? cut[i] : '\0';
}
