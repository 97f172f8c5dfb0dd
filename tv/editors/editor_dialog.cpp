/*
 * Supplies the fallback for the editor's questions and messages, plus two helpers that shorten
 * UTF-8 text without splitting a character. EditorDialog starts out pointing at
 * DefaultEditorDialog, which turns a dialog code into a message box and passes the box's answer
 * back as a command. Codes whose text has a %s go through FileMessage, which fills in the string
 * behind info; the others ignore info.
 */
#include "tv/editors/editor_dialog.h"

#include "tv/controls/format_str.h"
#include "tv/controls/message_hook.h"
#include "tv/platform/text_rule.h"
#include "tv/views/view_constants.h"

namespace {
constexpr uint16_t kErrorBox = mfError | mfOKButton;
// Has Cancel as a third answer, for saving and replacing; kYesNoBox leaves two.
constexpr uint16_t kQuestionBox = mfInformation | mfYesNoCancel;
constexpr uint16_t kYesNoBox = mfConfirmation | mfYesButton | mfNoButton;

// A message about the file named in info.
uint16_t FileMessage(std::string_view format, void* info, uint16_t options) {
  // The cast relies on info pointing to a std::string; null gives an empty name.
  const std::string name = info ? *static_cast<const std::string*>(info) : std::string();
  return ControlMessageBox(FormatStr(format, {name}), options);
}
}  // namespace

// For edCharRefused, info holds the refused character as a string, not a file name.
uint16_t DefaultEditorDialog(int dialog, void* info) {
  switch (dialog) {
    case edOutOfMemory:
      return ControlMessageBox("Nicht genügend Speicher für diese Operation.", kErrorBox);
    case edReadError:
      return FileMessage("Fehler beim Lesen der Datei %s.", info, kErrorBox);
    case edWriteError:
      return FileMessage("Fehler beim Schreiben der Datei %s.", info, kErrorBox);
    case edCreateError:
      return FileMessage("Die Datei %s kann nicht angelegt werden.", info, kErrorBox);
    case edWriteProtected:
      return FileMessage("Die Datei %s ist schreibgeschützt und kann nicht gespeichert werden.",
                         info, kErrorBox);
    case edNoDirectory:
      return FileMessage("Das Verzeichnis für %s gibt es nicht; die Datei kann dort nicht "
                         "gespeichert werden.",
                         info, kErrorBox);
    case edSaveModify:
      return FileMessage("%s wurde verändert. Speichern?", info, kQuestionBox);
    case edSaveUntitled:
      return ControlMessageBox("Der unbenannte Text wurde verändert. Speichern?", kQuestionBox);
    case edSearchFailed:
      return ControlMessageBox("Suchtext nicht gefunden.", kErrorBox);
    case edReplacePrompt:
      return ControlMessageBox("Diese Fundstelle ersetzen?", kQuestionBox);
    case edRestoreCopy:
      return FileMessage("Es gibt eine neuere Notkopie %s. Die Notkopie öffnen?", info, kYesNoBox);
    case edPasteRefused:
      return ControlMessageBox(
          "Der eingefügte Text enthält Zeichen, die dieser 8-Bit-Text nicht aufnehmen kann. "
          "Es wurde nichts eingefügt.",
          kErrorBox);
    case edChangedOnDisk:
      return FileMessage("%s wurde außerhalb des Editors geändert. Trotzdem speichern?", info,
                         kYesNoBox);
    case edReloadChanged:
      return FileMessage(
          "%s wurde außerhalb des Editors geändert. Neu laden und die Änderungen im Editor "
          "verwerfen?",
          info, kYesNoBox);
    case edReplaceFile:
      return FileMessage("%s gibt es schon. Ersetzen?", info, kYesNoBox);
    case edNotRegularFile:
      return FileMessage("%s ist keine gewöhnliche Datei und wird nicht geöffnet.", info,
                         kErrorBox);
    case edCharRefused:
      return FileMessage(
          "Das Zeichen %s kann in diesem 8-Bit-Text nicht gespeichert werden. Es wurde nicht "
          "eingefügt.",
          info, kErrorBox);
    // Cancel makes an unhandled code look like a dialog the user dismissed.
    default:
      // Save As, Find and Replace need dialogs of the program's own.
      return cmCancel;
  }
}

TEditorDialog EditorDialog = &DefaultEditorDialog;
uint16_t EditorFlags = efBackupFiles | efPromptOnReplace;
std::string FindStr;
std::string ReplaceStr;

// Returns the longest prefix of whole sequences within max_bytes. For "aä€" (1+2+3 bytes) and a
// limit of 4, end goes to 1, then 3; adding 3 more would exceed 4, so "aä" remains. The result is
// a view into s and lives no longer than its bytes.
std::string_view CutUtf8ToBytes(std::string_view s, size_t max_bytes) {
  if (s.size() <= max_bytes) return s;
  size_t end = 0;
  while (end < s.size()) {
    size_t n = Utf8SequenceLength(s, end);
    // A length of 0 counts as one byte; otherwise end would stand still and the loop never finish.
    if (n == 0) n = 1;
    if (end + n > max_bytes) break;
    end += n;
  }
  return s.substr(0, end);
}

// Limits the number of sequences, not bytes: "aä€" with max_chars 2 gives the 3 bytes of "aä". A
// shorter text is returned whole, and the result is a copy independent of s.
std::string CutToChars(std::string_view s, size_t max_chars) {
  size_t end = 0;
  for (size_t count = 0; end < s.size() && count < max_chars; ++count) {
    size_t n = Utf8SequenceLength(s, end);
    end += n == 0 ? 1 : n;
  }
  return std::string(s.substr(0, end));
}
