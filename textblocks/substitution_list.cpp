#include "textblocks/substitution_list.h"

#include "macros/macro_app.h"
#include "textblocks/text_block_insertion.h"
#include "textblocks/text_blocks.h"
#include "tv/controls/message_hook.h"
#include "tv/editors/editor.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"
#include "ui/file_open_dialog.h"
#include "ui/show_message.h"

TReplaceDialogRec SubstitutionRequest;

namespace {

constexpr std::string_view kCaseQuestion = "Soll die Groß-Kleinschreibung beachtet werden?";

// Holds the program's text blocks while a list's pairs take their place, and puts them back
// unchanged however the list ends.
class TextBlocksSetAside {
 public:
  TextBlocksSetAside() { saved_.swap(TextBlocks); }
  ~TextBlocksSetAside() {
    FreeTextBlocks();
    saved_.swap(TextBlocks);
  }
  TextBlocksSetAside(const TextBlocksSetAside&) = delete;
  TextBlocksSetAside& operator=(const TextBlocksSetAside&) = delete;

 private:
  TextBlockList saved_;
};

// Sets SyntheticKeys while the list sends its keys, so that a held Shift key cannot turn them
// into a selection, and restores it afterwards.
class SyntheticKeyScope {
 public:
  SyntheticKeyScope() : saved_(SyntheticKeys) { SyntheticKeys = true; }
  ~SyntheticKeyScope() { SyntheticKeys = saved_; }
  SyntheticKeyScope(const SyntheticKeyScope&) = delete;
  SyntheticKeyScope& operator=(const SyntheticKeyScope&) = delete;

 private:
  bool saved_;
};

// Keeps the user's last search across a list: its pairs are not what the user searched for.
class SavedSearch {
 public:
  SavedSearch() : find_(FindStr), replace_(ReplaceStr), flags_(EditorFlags) {}
  ~SavedSearch() {
    FindStr = find_;
    ReplaceStr = replace_;
    EditorFlags = flags_;
  }
  SavedSearch(const SavedSearch&) = delete;
  SavedSearch& operator=(const SavedSearch&) = delete;

 private:
  std::string find_;
  std::string replace_;
  uint16_t flags_;
};

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const auto c = static_cast<unsigned char>(b);
    if (c < 0x80) {
      out += b;
    } else {
      out += EncodeUtf8(Cp437ToUnicode(c));
    }
  }
  return out;
}

}  // namespace

SubstitutionDialogHook::SubstitutionDialogHook() : installed_(EditorDialog != &Answer) {
  if (!installed_) return;
  previous_ = EditorDialog;
  EditorDialog = &Answer;
}

SubstitutionDialogHook::~SubstitutionDialogHook() {
  if (!installed_) return;
  EditorDialog = previous_;
  previous_ = nullptr;
}

uint16_t SubstitutionDialogHook::Answer(int dialog, void* info) {
  if (dialog == edReplace && info != nullptr) {
    *static_cast<TReplaceDialogRec*>(info) = SubstitutionRequest;
    return cmOK;
  }
  return previous_ ? previous_(dialog, info) : cmCancel;
}

uint16_t SubstitutionOptions(bool caseSensitive) {
  return caseSensitive ? efCaseSensitive | efReplaceAll : efReplaceAll;
}

std::string SubstitutionText(std::string_view bytes, LineEnding lineEnd) {
  const std::string text = WithLineEnds(bytes, lineEnd);
  return IsValidUtf8(text) ? text : Cp437ToUtf8(text);
}

void ApplySubstitutions(TEditor& editor, const TextBlockList& pairs, bool caseSensitive) {
  SavedSearch saved;
  SubstitutionDialogHook hook;
  SyntheticKeyScope synthetic;
  const uint16_t options = SubstitutionOptions(caseSensitive);
  // The whole list is one undo step.
  const UndoScope group = editor.UndoGroup();
  editor.Lock();
  for (const TextBlockEntry& pair : pairs) {
    Message(&editor, evKeyDown, kbCtrlPgUp, nullptr);
    // The strings go whole into the editor's search; the dialog's record holds their first 80
    // bytes, which the editor takes as standing for the whole strings it offered.
    FindStr = SubstitutionText(pair.Name, editor.Buffer.LineEnd());
    ReplaceStr = SubstitutionText(pair.Text, editor.Buffer.LineEnd());
    SubstitutionRequest = TReplaceDialogRec(FindStr, ReplaceStr, options);
    Message(&editor, evCommand, cmReplace, nullptr);
  }
  editor.Unlock();
}

void ApplySubstitutionList(TEditor& editor) {
  TextBlocksSetAside aside;
  SubstitutionDialogHook hook;
  const std::optional<std::string> fileName = ChooseFile("FileOpenDialogSub", "*.sub");
  if (!fileName) return;
  LoadTextBlocks(*fileName);
  const bool caseSensitive =
      ProgramTextBox(kCaseQuestion, mfInformation | mfYesButton | mfNoButton) == cmYes;
  ApplySubstitutions(editor, TextBlocks, caseSensitive);
}
