// Substitution lists: files of pairs in the text-block format, a search text and its
// replacement, applied to the whole text of an editor in the order of the file. Each pair is
// carried out by the editor's own replace-all: the cursor goes to the start of the text with
// Ctrl+PgUp, then the editor gets the replace command, and a hook in front of the editor-dialog
// function answers its replace dialog with SubstitutionRequest without showing anything.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "textblocks/text_block_parser.h"
#include "tv/editors/editor_dialog.h"
#include "tv/editors/text_buffer.h"

class TEditor;

// The replace dialog's data for the pair being applied.
extern TReplaceDialogRec SubstitutionRequest;

// While alive, the editor-dialog hook answers the replace dialog with SubstitutionRequest and
// cmOK; every other question goes on to the hook that was installed before, which is in place
// again afterwards. A second one while the first is installed changes nothing.
class SubstitutionDialogHook {
 public:
  SubstitutionDialogHook();
  ~SubstitutionDialogHook();
  SubstitutionDialogHook(const SubstitutionDialogHook&) = delete;
  SubstitutionDialogHook& operator=(const SubstitutionDialogHook&) = delete;

 private:
  static uint16_t Answer(int dialog, void* info);
  static inline TEditorDialog previous_ = nullptr;
  bool installed_;  // false for a second hook, which leaves the first in place
};

// The options of a list's replace-all: efReplaceAll, with efCaseSensitive when upper and lower
// case are told apart.
uint16_t SubstitutionOptions(bool caseSensitive);

// A search or replacement text of a file as the editor's dialogs hold it: UTF-8 (a text that is
// not valid UTF-8 is read as code page 437, the format's old encoding), its line breaks written
// as lineEnd so that it matches the text it is applied to.
std::string SubstitutionText(std::string_view bytes, LineEnding lineEnd);

// Applies every pair of pairs to editor, one after another on the text the earlier ones left,
// each from the start of the text; the texts are used whole, however long. The last search and
// replace strings and the search options of the editors are the user's again afterwards.
void ApplySubstitutions(TEditor& editor, const TextBlockList& pairs, bool caseSensitive);

// Command 155 on editor: the list is chosen in the file dialog "FileOpenDialogSub" on "*.sub"
// and read with the text-block reader (TextBlocks is set aside meanwhile and is back unchanged
// afterwards, whatever happens); the user is asked "Soll die Groß-Kleinschreibung beachtet
// werden?" (Esc is No); then its pairs are applied. A file that cannot be read gives the
// text blocks' error message, and nothing is replaced.
void ApplySubstitutionList(TEditor& editor);
