// The find and replace strings an editor keeps across its dialogs: a field handed back as it
// was offered stands for the whole string, even one longer than the field; an edited field is
// taken as it stands.
#include <gtest/gtest.h>

#include <string>

#include "tv/editors/editor.h"

namespace {

// The answer of the dialog hook: nothing changed, or the find field replaced.
std::string* EditedFind = nullptr;

uint16_t AnswerDialog(int dialog, void* info) {
  if (EditedFind) {
    if (dialog == edFind) static_cast<TFindDialogRec*>(info)->Find.Set(*EditedFind);
    if (dialog == edReplace) static_cast<TReplaceDialogRec*>(info)->Find.Set(*EditedFind);
  }
  return dialog == edFind || dialog == edReplace ? cmOK : cmCancel;
}

TEST(SearchFieldsTest, AnUnchangedFieldKeepsTheWholeString) {
  const TEditorDialog savedHook = EditorDialog;
  const uint16_t savedFlags = EditorFlags;
  EditorDialog = &AnswerDialog;
  const std::string longFind(100, 'f');
  std::string edited = "kurz";
  struct Case {
    const char* what;
    std::string* edit;
    std::string expected;
  };
  const Case cases[] = {
      {"unchanged", nullptr, longFind},
      {"edited", &edited, "kurz"},
  };
  TEditor editor(TRect(0, 0, 40, 5), nullptr, nullptr, nullptr);
  for (bool replace : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (replace ? " replace" : " find"));
      FindStr = longFind;
      ReplaceStr = std::string(90, 'r');
      EditedFind = c.edit;
      editor.SetText("x");
      if (replace) {
        editor.Replace();
        EXPECT_EQ(ReplaceStr, std::string(90, 'r'));
      } else {
        editor.Find();
      }
      EXPECT_EQ(FindStr, c.expected);
    }
  }
  EditedFind = nullptr;
  EditorDialog = savedHook;
  EditorFlags = savedFlags;
  FindStr.clear();
  ReplaceStr.clear();
}

}  // namespace
