// Substitution lists in the running program (command 155): the file dialog, the case
// question, the pairs in file order, the text blocks untouched, a list that cannot be read, and
// the shipped umlaut list.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "base/commands.h"
#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tests/textblocks/text_block_printing.h"
#include "textblocks/text_blocks.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/filedlg/file_dialog.h"
#include "tv/platform/key_codes.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDialogTitle = "Ersetzungsliste anwenden";
constexpr std::string_view kCaseQuestion = "Soll die Groß-Kleinschreibung beachtet werden?";
constexpr std::string_view kLoadError = "Fehler beim Nachladen der TextBausteine.";

class SubstitutionListApp : public ::testing::Test {
 protected:
  void SetUp() override {
    TZoltApp::WriteFile(z_.ProgramDir() / "ZOLT.TBS", "\"sec\" \"\\section{}\"");
  }

  void StartOn(const std::string& text) {
    TZoltApp::WriteFile(z_.WorkDir() / "text.tex", text);
    z_.Start({"text.tex"});
    window_ = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window_, nullptr);
  }
  // Command 155 with the list file named in the file dialog; leaves the program at the case
  // question (or at whatever came instead).
  void ChooseList(const std::string& name) {
    z_.Command(cmSubstitutionList);
    ASSERT_TRUE(Shows(kDialogTitle)) << z_.H().Text();
    z_.H().Type(name);
    z_.H().Keys({kbEnter});
  }
  // The whole command: list chosen, the case question answered with key (j, n, or Esc).
  void Apply(const std::string& name, char32_t answer) {
    ChooseList(name);
    ASSERT_TRUE(Shows(kCaseQuestion)) << z_.H().Text();
    if (answer == U'\x1b') {
      z_.H().Keys({kbEsc});
    } else {
      z_.H().Key(0, answer);
    }
    EXPECT_FALSE(Shows(kCaseQuestion));
  }
  std::string Text() const { return window_->Editor->Buffer.Text(); }
  bool Shows(std::string_view text) {
    const std::string screen = z_.H().Text();
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
      if (screen.find(word) == std::string::npos) return false;
    return true;
  }

  TZoltApp z_;
  TTeXEditWindow* window_ = nullptr;
};

TEST_F(SubstitutionListApp, PairsActOneAfterAnotherFromTheStartOfTheText) {
  TZoltApp::WriteFile(z_.WorkDir() / "kette.sub", "\"A\" \"B\"\r\n\"B\" \"C\"\r\n");
  StartOn("A und B\nAB\n");
  z_.H().Keys({kbCtrlPgDn});  // the cursor at the end: the pairs start at the beginning anyway
  Apply("kette.sub", U'j');
  EXPECT_EQ(Text(), "C und C\nCC\n");
  // The whole list is one undo step.
  z_.Command(cmUndo);
  EXPECT_EQ(Text(), "A und B\nAB\n");
}

TEST_F(SubstitutionListApp, TheCaseAnswerDecidesWhatMatches) {
  TZoltApp::WriteFile(z_.WorkDir() / "ae.sub", "\"ae\" \"\xc3\xa4\"");
  struct Case {
    char32_t answer;
    std::string expected;
  };
  StartOn("");
  for (const Case& c :
       {Case{U'j', "\xc3\xa4 AE Ae aE"}, Case{U'n', "\xc3\xa4 \xc3\xa4 \xc3\xa4 \xc3\xa4"},
        Case{U'\x1b', "\xc3\xa4 \xc3\xa4 \xc3\xa4 \xc3\xa4"}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    z_.H().Post([&] { window_->Editor->SetText("ae AE Ae aE"); });
    Apply("ae.sub", c.answer);
    EXPECT_EQ(Text(), c.expected);
  }
}

TEST_F(SubstitutionListApp, TheTextBlocksAreTheSameAfterwards) {
  TZoltApp::WriteFile(z_.WorkDir() / "liste.sub", "\"sec\" \"ersetzt\"");
  StartOn("sec ");
  const TextBlockList before = TextBlocks;
  Apply("liste.sub", U'j');
  EXPECT_EQ(Text(), "ersetzt ");
  EXPECT_EQ(TextBlocks, before);
  z_.H().Keys({kbCtrlPgDn, kbF7});
  z_.H().Type("sec");
  EXPECT_EQ(Text(), "ersetzt \\section{}");
}

TEST_F(SubstitutionListApp, AMissingListGivesTheMessageAndChangesNothing) {
  // A name typed into the dialog that no file has.
  StartOn("ae\n");
  const TextBlockList before = TextBlocks;
  ChooseList("fehlt.sub");
  EXPECT_TRUE(Shows(kLoadError)) << z_.H().Text();
  z_.H().Keys({kbEnter});
  // The question still comes; nothing is replaced whatever the answer.
  ASSERT_TRUE(Shows(kCaseQuestion)) << z_.H().Text();
  z_.H().Key(0, U'j');
  EXPECT_EQ(Text(), "ae\n");
  EXPECT_FALSE(window_->Editor->Modified);
  EXPECT_EQ(TextBlocks, before);
}

TEST_F(SubstitutionListApp, ACancelledDialogChangesNothing) {
  StartOn("ae\n");
  const TextBlockList before = TextBlocks;
  z_.Command(cmSubstitutionList);
  ASSERT_TRUE(Shows(kDialogTitle));
  // The resource file's dialog, listing the lists of the current directory.
  auto* dialog = dynamic_cast<TFileDialog*>(TProgram::Desktop->Current);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->WildCard, "*.sub");
  z_.H().Keys({kbEsc});
  EXPECT_FALSE(Shows(kDialogTitle));
  EXPECT_FALSE(Shows(kCaseQuestion));
  EXPECT_EQ(Text(), "ae\n");
  EXPECT_EQ(TextBlocks, before);
}

TEST_F(SubstitutionListApp, TheShippedUmlautListGivesTheUtf8Text) {
  StartOn("Gr\"u\"se aus K\"oln: \"Apfel, \"Ol, \"Ubel und T\"aler.\n");
  Apply(std::string(ZOLT_PROGRAM_DIR) + "/umlaute-nach-utf8.sub", U'j');
  EXPECT_EQ(Text(),
            "Gr\xc3\xbc\xc3\x9f"
            "e aus K\xc3\xb6ln: \xc3\x84pfel, \xc3\x96l, \xc3\x9c"
            "bel und T\xc3\xa4ler.\n");
}

}  // namespace
