// Text blocks in the running program: choosing a block by name (command 137, F7), its line ends,
// editing the text-block file (command 138) and the reload when its window closes, and the
// load at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/tex_app.h"
#include "base/commands.h"
#include "desktop/clip_window.h"
#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tests/textblocks/text_block_printing.h"
#include "textblocks/text_block_dialog.h"
#include "textblocks/text_blocks.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/platform/key_codes.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDialogTitle = "Folgenden Textbaustein einfügen:";
constexpr std::string_view kLoadError = "Fehler beim Nachladen der TextBausteine.";
constexpr std::string_view kReloaded = "Textbaustein-Definitionen erneut nachgeladen!";

// Blocks written with CR LF line ends, as an old DOS file has them.
const std::string kBlocks =
    "\"sec\" \"\\section{}\" \"section\" \"nie\"\r\n"
    "\"fig\" \"\\begin{figure}\r\n\\end{figure}\r\n\"\r\n";

class TextBlocksApp : public ::testing::Test {
 protected:
  void SetUp() override { WriteBlocks(kBlocks); }

  void WriteBlocks(const std::string& bytes) { TZoltApp::WriteFile(BlockFile(), bytes); }
  fs::path BlockFile() const { return z_.ProgramDir() / "ZOLT.TBS"; }

  // Starts the program on text.tex holding text.
  void StartOn(const std::string& text) {
    TZoltApp::WriteFile(z_.WorkDir() / "text.tex", text);
    z_.Start({"text.tex"});
    window_ = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window_, nullptr);
  }
  std::string Text() const { return window_->Editor->Buffer.Text(); }
  // Every word of text is on the screen (a message box breaks its text into lines).
  bool Shows(std::string_view text) {
    const std::string screen = z_.H().Text();
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;)
      if (screen.find(word) == std::string::npos) return false;
    return true;
  }
  TTeXEditWindow* Current() const {
    return dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  }

  TZoltApp z_;
  TTeXEditWindow* window_ = nullptr;
};

TEST_F(TextBlocksApp, TheDialogEndsAsSoonAsTheTypedTextNamesABlock) {
  StartOn("");
  z_.H().Keys({kbF7});
  ASSERT_TRUE(Shows(kDialogTitle)) << z_.H().Text();
  z_.H().Type("se");
  EXPECT_TRUE(Shows(kDialogTitle));
  EXPECT_EQ(Text(), "");
  // "sec" is a block: the dialog ends there, so "section" can never be chosen; the rest of the
  // typing goes into the text.
  z_.H().Type("ction");
  EXPECT_FALSE(Shows(kDialogTitle));
  EXPECT_EQ(Text(), "\\section{}tion");
}

// A block that begins with a character ending a word checks the word before the cursor first;
// a cancelled question puts the cursor back behind that word.
TEST_F(TextBlocksApp, ABlockEndsTheWordBeforeTheCursor) {
  WriteBlocks("\"komma\" \", Text\"");
  StartOn("\\sectoin");
  z_.H().Keys({kbCtrlPgDn, kbF7});
  z_.H().Type("komma");
  ASSERT_TRUE(Shows("Das Wort: »sectoin«")) << z_.H().Text();
  z_.H().Keys({kbEsc});
  EXPECT_FALSE(Shows("Das Wort:"));
  EXPECT_EQ(Text(), "\\sectoin, Text");
  EXPECT_EQ(window_->Editor->CurPos, TPoint(8, 0));
}

TEST_F(TextBlocksApp, EscAndEnterInsertNothing) {
  StartOn("abc");
  z_.Command(cmInsertTextBlock);
  z_.H().Type("fi");
  z_.H().Keys({kbEnter});  // Enter does not end the dialog
  EXPECT_TRUE(Shows(kDialogTitle));
  z_.H().Keys({kbEsc});
  EXPECT_FALSE(Shows(kDialogTitle));
  EXPECT_EQ(Text(), "abc");
  EXPECT_FALSE(window_->Editor->Modified);
}

TEST(TextBlocksInText, ABlockTakesTheLineEndsOfTheText) {
  struct Case {
    std::string text, expected;
  };
  for (const Case& c : {Case{"x\ny", "x\n\\begin{figure}\n\\end{figure}\ny"},
                        Case{"x\r\ny", "x\r\n\\begin{figure}\r\n\\end{figure}\r\ny"}}) {
    SCOPED_TRACE(c.text);
    TZoltApp z;
    TZoltApp::WriteFile(z.ProgramDir() / "ZOLT.TBS", kBlocks);
    TZoltApp::WriteFile(z.WorkDir() / "text.tex", c.text);
    z.Start({"text.tex"});
    auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window, nullptr);
    z.H().Keys({kbDown});
    z.H().Keys({kbF7});
    z.H().Type("fig");
    EXPECT_EQ(window->Editor->Buffer.Text(), c.expected);
    // The cursor stands after the block, at the start of the line that followed the cursor.
    EXPECT_EQ(window->Editor->CurPos, TPoint(0, 3));
  }
}

TEST_F(TextBlocksApp, EditingTheFileBringsItsWindowToTheFront) {
  StartOn("");
  z_.Command(cmEditTextBlocks);
  TTeXEditWindow* blocks = Current();
  ASSERT_NE(blocks, window_);
  EXPECT_EQ(blocks->GetTitle(0), BlockFile().string());
  EXPECT_EQ(blocks->Editor->Buffer.Text(), kBlocks);
  z_.H().Keys({kbF6});  // the other window to the front
  ASSERT_EQ(Current(), window_);
  z_.Command(cmEditTextBlocks);
  EXPECT_EQ(Current(), blocks);  // the same window, not a second one
  size_t windows = 0;
  for (TView* v : TProgram::Desktop->Subviews())
    if (dynamic_cast<TTeXEditWindow*>(v) && v != ClipWindow) ++windows;
  EXPECT_EQ(windows, 2u);
}

TEST_F(TextBlocksApp, ClosingTheFilesWindowReloadsTheFileOnDisk) {
  StartOn("");
  z_.Command(cmEditTextBlocks);
  // The file changes on disk; the window's changes are not saved.
  WriteBlocks("\"neu\" \"Neuer Text\"");
  z_.H().Type("ungespeichert");
  z_.H().Keys({kbAltF3});
  ASSERT_TRUE(Shows("wurde verändert")) << z_.H().Text();
  z_.H().Key(0, U'n');
  EXPECT_TRUE(Shows(kReloaded)) << z_.H().Text();
  z_.H().Keys({kbEnter});
  EXPECT_EQ(TextBlocks, (TextBlockList{{"neu", "Neuer Text"}}));
  EXPECT_EQ(Current(), window_);
  z_.H().Keys({kbF7});
  z_.H().Type("neu");
  EXPECT_EQ(Text(), "Neuer Text");
}

TEST_F(TextBlocksApp, AWindowThatStaysOpenReloadsNothing) {
  StartOn("");
  z_.Command(cmEditTextBlocks);
  TTeXEditWindow* blocks = Current();
  WriteBlocks("\"neu\" \"Neuer Text\"");
  z_.H().Type("x");
  z_.H().Keys({kbAltF3});
  z_.H().Keys({kbEsc});  // the save question cancelled: the window stays
  EXPECT_FALSE(Shows(kReloaded));
  EXPECT_EQ(Current(), blocks);
  ASSERT_EQ(TextBlocks.size(), 3u);
  EXPECT_EQ(TextBlocks[0].Name, "sec");
}

TEST_F(TextBlocksApp, ADeletedFileGivesTheErrorAndNoBlocks) {
  StartOn("");
  z_.Command(cmEditTextBlocks);
  fs::remove(BlockFile());
  z_.H().Keys({kbAltF3});
  EXPECT_TRUE(Shows(kLoadError)) << z_.H().Text();
  z_.H().Keys({kbEnter});
  EXPECT_FALSE(Shows(kReloaded));  // a failed reload is not confirmed
  EXPECT_TRUE(TextBlocks.empty());
}

TEST_F(TextBlocksApp, OtherWindowsReloadNothing) {
  StartOn("");
  WriteBlocks("\"neu\" \"Neuer Text\"");
  z_.H().Keys({kbAltF3});
  EXPECT_FALSE(Shows(kReloaded));
  EXPECT_EQ(TextBlocks.size(), 3u);
}

// The blocks are loaded last while the program is built, after the files of the command line
// are open. A message box then takes the first key; the keys after it reach the text.
TEST(TextBlocksAtStartUp, AMissingFileGivesAMessageBox) {
  struct Case {
    bool present;
    std::string expected;
  };
  for (const Case& c : {Case{true, "\nx"}, Case{false, "x"}}) {
    SCOPED_TRACE(c.present);
    TZoltApp z;
    if (c.present) {
      TZoltApp::WriteFile(z.ProgramDir() / "ZOLT.TBS", kBlocks);
    } else {
      fs::remove(z.ProgramDir() / "ZOLT.TBS");
    }
    TZoltApp::WriteFile(z.WorkDir() / "text.tex", "");
    z.H().Terminal().PushKey(kbEnter);
    z.H().Terminal().PushText("x");
    z.Start({"text.tex"});
    auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Editor->Buffer.Text(), c.expected);
    EXPECT_EQ(TextBlocks.empty(), !c.present);
  }
}

TEST(TextBlocksAtStartUp, TheShippedFileIsLoaded) {
  TZoltApp z;  // its program directory holds the shipped ZOLT.TBS
  z.Start();
  EXPECT_NE(FindTextBlock("doc"), nullptr);
  EXPECT_NE(FindTextBlock("frame"), nullptr);
}

}  // namespace
