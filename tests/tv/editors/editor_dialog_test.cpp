// The framework's own editor dialog hook: plain message boxes for the errors and questions, and
// no answer but Cancel where a dialog of the program would be needed.
#include "tv/editors/editor_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tv/controls/message_hook.h"
#include "tv/platform/geometry.h"
#include "tv/views/view_constants.h"

namespace {

// Records the boxes asked for and answers each with Answer.
struct BoxLog {
  static inline std::vector<std::string> Texts;
  static inline std::vector<uint16_t> Options;
  static inline uint16_t Answer = cmOK;
  static uint16_t Show(std::string_view text, uint16_t options) {
    Texts.emplace_back(text);
    Options.push_back(options);
    return Answer;
  }
};

// Installs BoxLog for the test and puts back what was installed before.
class DefaultEditorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = GetControlMessageBox();
    SetControlMessageBox(&BoxLog::Show);
    BoxLog::Texts.clear();
    BoxLog::Options.clear();
  }
  void TearDown() override { SetControlMessageBox(previous_); }

 private:
  TMessageBoxHook previous_ = nullptr;
};

TEST_F(DefaultEditorDialogTest, MessagesAndQuestionsArePlainBoxes) {
  std::string name = "/home/anna/diss.tex";
  TPoint cursor{10, 5};
  struct Case {
    int code;
    void* info;
    const char* text;
    uint16_t options;
  };
  const uint16_t error = mfError | mfOKButton, question = mfInformation | mfYesNoCancel;
  const Case cases[] = {
      {edOutOfMemory, nullptr, "Nicht genügend Speicher für diese Operation.", error},
      {edReadError, &name, "Fehler beim Lesen der Datei /home/anna/diss.tex.", error},
      {edWriteError, &name, "Fehler beim Schreiben der Datei /home/anna/diss.tex.", error},
      {edCreateError, &name, "Die Datei /home/anna/diss.tex kann nicht angelegt werden.", error},
      {edSaveModify, &name, "/home/anna/diss.tex wurde verändert. Speichern?", question},
      {edSaveUntitled, nullptr, "Der unbenannte Text wurde verändert. Speichern?", question},
      {edSearchFailed, nullptr, "Suchtext nicht gefunden.", error},
      {edReplacePrompt, &cursor, "Diese Fundstelle ersetzen?", question},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    BoxLog::Texts.clear();
    BoxLog::Options.clear();
    for (uint16_t answer : {cmYes, cmNo, cmCancel}) {
      BoxLog::Answer = answer;
      EXPECT_EQ(DefaultEditorDialog(c.code, c.info), answer);  // the box's result
    }
    ASSERT_EQ(BoxLog::Texts.size(), 3u);
    EXPECT_EQ(BoxLog::Texts[0], c.text);
    EXPECT_EQ(BoxLog::Options[0], c.options);
  }
  // A file name with a format sequence in it is shown as it is.
  name = "50%s.tex";
  BoxLog::Texts.clear();
  DefaultEditorDialog(edReadError, &name);
  EXPECT_EQ(BoxLog::Texts.at(0), "Fehler beim Lesen der Datei 50%s.tex.");
}

TEST_F(DefaultEditorDialogTest, DialogsOfTheProgramAndUnknownCodesGiveCancel) {
  std::string name = "a.tex";
  TFindDialogRec find("x", 0);
  TReplaceDialogRec replace("x", "y", 0);
  BoxLog::Answer = cmOK;
  EXPECT_EQ(DefaultEditorDialog(edSaveAs, &name), cmCancel);
  EXPECT_EQ(name, "a.tex");
  EXPECT_EQ(DefaultEditorDialog(edFind, &find), cmCancel);
  EXPECT_EQ(DefaultEditorDialog(edReplace, &replace), cmCancel);
  EXPECT_EQ(DefaultEditorDialog(11, nullptr), cmCancel);
  EXPECT_EQ(DefaultEditorDialog(-1, nullptr), cmCancel);
  EXPECT_TRUE(BoxLog::Texts.empty());
  // Without a message box installed every question is cancelled.
  SetControlMessageBox(nullptr);
  EXPECT_EQ(DefaultEditorDialog(edSaveModify, &name), cmCancel);
}

}  // namespace
