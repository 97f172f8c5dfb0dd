// The command check in the real application: words typed into a LaTeX editor window are
// checked against the shipped dictionary and the text's own definitions, the question and its
// answers, the text-block insertion, the option, command 154 with the reload, and the save at
// the end.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/tex_app.h"
#include "base/commands.h"
#include "dictionary/command_check.h"
#include "dictionary/command_dictionary.h"
#include "editor/tex_edit_window.h"
#include "settings/editor_options.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/editors/file_editor.h"
#include "tv/platform/key_codes.h"

namespace {

// Typed text, or one key.
using Input = std::variant<const char*, uint16_t>;

class TypingCheckTest : public ::testing::Test {
 protected:
  // Starts the program with a window on text.tex holding text; '|' in it marks the cursor.
  void Open(std::string text) {
    const size_t cursor = text.find('|');
    if (cursor != std::string::npos) text.erase(cursor, 1);
    z_.emplace();
    TZoltApp::WriteFile(z_->WorkDir() / "text.tex", text);
    z_->Start({"text.tex"});
    window_ = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window_, nullptr);
    if (cursor != std::string::npos) z_->H().Post([&] { Editor().SetCurPtr(cursor, 0); });
  }
  TFileEditor& Editor() { return *window_->Editor; }
  std::string Text() { return Editor().GetText(0, Editor().BufLen()); }

  // Each character a key of its own, as a user types.
  void Type(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
      size_t n = 1;
      while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
      z_->H().Type(text.substr(i, n));
      i += n;
    }
  }
  void Enter(const Input& input) {
    if (const auto* text = std::get_if<const char*>(&input)) {
      Type(*text);
    } else {
      z_->H().Keys({std::get<uint16_t>(input)});
    }
  }

  // The word the question on screen names, "" when there is none.
  std::string Question() {
    const std::string screen = z_->H().Text();
    const size_t open = screen.find("Das Wort: »");
    if (open == std::string::npos) return {};
    const size_t start = open + std::string_view("Das Wort: »").size();
    const size_t end = screen.find("«", start);
    return end == std::string::npos ? std::string("?") : screen.substr(start, end - start);
  }
  // Answers the question: Yes is the first button, No the second, Esc cancels.
  void Answer(CheckAnswer answer) {
    switch (answer) {
      case CheckAnswer::Yes:
        z_->H().Keys({kbEnter});
        break;
      case CheckAnswer::No:
        z_->H().Keys({kbTab, kbEnter});
        break;
      case CheckAnswer::Cancel:
        z_->H().Keys({kbEsc});
        break;
    }
    ASSERT_EQ(Question(), "");
  }

  std::optional<TZoltApp> z_;
  TTeXEditWindow* window_ = nullptr;
};

struct Case {
  const char* what;
  const char* text;           // the text before, '|' the cursor
  std::vector<Input> inputs;  // typed before the last input, which triggers the check
  const char* asked;          // the word the question names, "" for none
  const char* after;          // the text at the end (a question is cancelled)
  TPoint cursor;              // the cursor at the end
};

TEST_F(TypingCheckTest, WhatIsAskedAndWhereCancelLeavesTheCursor) {
  const Case cases[] = {
      {"a misspelt name and a blank", "|", {"\\sectoin", " "}, "sectoin", "\\sectoin ", {8, 0}},
      {"Enter ends a word too", "|", {"\\sectoin", kbEnter}, "sectoin", "\\sectoin\n", {8, 0}},
      {"an environment", "|", {"\\begin{itemze", "}"}, "begin{itemze", "\\begin{itemze}", {13, 0}},
      {"a known environment", "|", {"\\begin{itemize", "}"}, "", "\\begin{itemize}", {15, 0}},
      {"the environment rule is case-sensitive", "\\BEGIN{x|", {" "}, "", "\\BEGIN{x ", {9, 0}},
      {"a known starred name", "|", {"\\section*", " "}, "", "\\section* ", {10, 0}},
      {"the asterisk belongs to the word",
       "|",
       {"\\sectoin*", " "},
       "sectoin*",
       "\\sectoin* ",
       {9, 0}},
      {"a letter in a known word, then an arrow",
       "\\sec|tion",
       {"x", kbRight},
       "secxtion",
       "\\secxtion",
       {5, 0}},
      {"an arrow after a move checks nothing",
       "\\sec|toin",
       {kbLeft, kbRight},
       "",
       "\\sectoin",
       {4, 0}},
      {"backslash and digit", "|", {"\\", "1"}, "", "\\1", {2, 0}},
      {"backslash and blank", "|", {"\\", " "}, "", "\\ ", {2, 0}},
      {"backslash and umlaut", "|", {"\\", "ä"}, "", "\\ä", {2, 0}},
      {"an umlaut ends a word", "|", {"\\sectoin", "ä"}, "sectoin", "\\sectoinä", {8, 0}},
      {"Ctrl+Y never checks", "|", {"\\sectoin", kbCtrlY}, "", "", {0, 0}},
      {"plain text is never asked about", "|", {"sectoin", " "}, "", "sectoin ", {8, 0}},
      {"an unknown name", "|", {"\\foo", " "}, "foo", "\\foo ", {4, 0}},
      {"a name the text defines",
       "\\newcommand{\\foo}{x}\n|",
       {"\\foo", " "},
       "",
       "\\newcommand{\\foo}{x}\n\\foo ",
       {5, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.text);
    for (size_t i = 0; i + 1 < c.inputs.size(); ++i) {
      Enter(c.inputs[i]);
      ASSERT_EQ(Question(), "") << "asked before the word was finished";
    }
    Enter(c.inputs.back());
    EXPECT_EQ(Question(), c.asked);
    if (!Question().empty()) Answer(CheckAnswer::Cancel);
    EXPECT_EQ(Text(), c.after);
    EXPECT_EQ(Editor().CurPos, c.cursor);
  }
}

TEST_F(TypingCheckTest, YesAddsTheWordNoAsksAgain) {
  Open("|");
  Type("\\meinwort");
  Enter(" ");
  EXPECT_EQ(Question(), "meinwort");
  Answer(CheckAnswer::No);
  EXPECT_FALSE(CommandDictionary->DictionaryModified);
  Type("\\meinwort");
  Enter(" ");
  EXPECT_EQ(Question(), "meinwort");
  Answer(CheckAnswer::Yes);
  EXPECT_TRUE(CommandDictionary->DictionaryModified);
  Type("\\meinwort");
  Enter(" ");
  EXPECT_EQ(Question(), "");
  EXPECT_EQ(Text(), "\\meinwort \\meinwort \\meinwort ");

  // Known in every window from now on, and saved at the end.
  z_->Command(cmNew);
  Type("\\meinwort");
  Enter(" ");
  EXPECT_EQ(Question(), "");
  z_->Command(cmQuit);
  z_->H().Keys({kbTab, kbEnter, kbTab, kbEnter});  // neither text is saved
  ASSERT_TRUE(z_->H().Finished());
  z_->RunEndSteps();
  TCommandDictionary saved({(z_->ProgramDir() / "ZOLT.SYN").string(), {}}, {});
  EXPECT_TRUE(saved.Search(std::string_view("meinwort")));
  EXPECT_TRUE(saved.Search(std::string_view("section")));
}

TEST_F(TypingCheckTest, TheDictionaryFileIsWrittenOnlyWhenANameWasAdded) {
  Open("|");
  struct stat before;
  ASSERT_EQ(stat((z_->ProgramDir() / "ZOLT.SYN").c_str(), &before), 0);
  Type("\\section ");
  Type("\\sectoin");
  Enter(" ");
  Answer(CheckAnswer::No);
  z_->Command(cmQuit);
  z_->H().Keys({kbTab, kbEnter});  // the text is not saved
  ASSERT_TRUE(z_->H().Finished());
  z_->RunEndSteps();
  struct stat after;
  ASSERT_EQ(stat((z_->ProgramDir() / "ZOLT.SYN").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // a save would have put a new file in its place
  EXPECT_EQ(after.st_mtime, before.st_mtime);
}

TEST_F(TypingCheckTest, WithTheOptionOffNothingIsChecked) {
  Open("|");
  z_->H().Post([&] {
    EditorOptions options = window_->Options;
    options.CheckWhileTyping = false;
    window_->SetOptions(options);
  });
  Type("\\sectoin ");
  EXPECT_EQ(Question(), "");
  EXPECT_EQ(Text(), "\\sectoin ");
}

// A text block is inserted as one piece: one that begins with a character that ends a word
// checks the word before the cursor first, and Cancel puts the cursor back behind that word.
TEST_F(TypingCheckTest, ATextBlockEndsTheWordBeforeTheCursor) {
  for (const char* block : {", Text", "Text"}) {
    SCOPED_TRACE(block);
    Open("\\sectoin|");
    z_->H().Post([&] {
      window_->CheckBeforeTextBlock(block);
      Editor().InsertText(block, false);
      window_->ReturnAfterCancelledCheck();
    });
    const bool ends = block[0] == ',';
    EXPECT_EQ(Question(), ends ? "sectoin" : "");
    if (ends) Answer(CheckAnswer::Cancel);
    EXPECT_EQ(Text(), std::string("\\sectoin") + block);
    EXPECT_EQ(Editor().CurPos.x, ends ? 8 : 8 + static_cast<int>(std::string(block).size()));
  }
}

// Command 154 opens the exported text file; closing its window takes the edited names into the
// dictionary file and reloads it.
TEST_F(TypingCheckTest, EditingTheTextFileChangesTheDictionary) {
  Open("|");
  TTeXEditWindow* text = window_;
  const std::string textFile = (z_->ProgramDir() / "ZOLT.STX").string();
  z_->Command(cmEditDictionary);
  auto* listWindow = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(listWindow, nullptr);
  ASSERT_EQ(listWindow->GetTitle(0), textFile);
  EXPECT_EQ(listWindow->Editor->GetText(0, 10), "*\r\nA\r\nAA\r\n");
  EXPECT_EQ(listWindow->Editor->Buffer.LineCount(), CommandDictionary->Count() + 1u);

  // A second 154 closes the window first: one window on the file.
  z_->Command(cmEditDictionary);
  EXPECT_NE(z_->H().Text().find("Syntax-Begriffe erneut nachgeladen!"), std::string::npos);
  z_->H().Keys({kbEnter});
  listWindow = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(listWindow, nullptr);
  int windowsOnTheFile = 0;
  for (TView* v : TProgram::Desktop->Subviews())
    if (auto* w = dynamic_cast<TTeXEditWindow*>(v); w && w->GetTitle(0) == textFile)
      ++windowsOnTheFile;
  EXPECT_EQ(windowsOnTheFile, 1);

  Type("meinwort");
  z_->H().Keys({kbEnter});
  z_->Command(cmSave);
  z_->Command(cmClose);
  EXPECT_NE(z_->H().Text().find("Syntax-Begriffe erneut nachgeladen!"), std::string::npos);
  z_->H().Keys({kbEnter});
  EXPECT_TRUE(CommandDictionary->Search(std::string_view("meinwort")));
  EXPECT_FALSE(CommandDictionary->DictionaryModified);
  TCommandDictionary saved({(z_->ProgramDir() / "ZOLT.SYN").string(), {}}, {});
  EXPECT_TRUE(saved.Search(std::string_view("meinwort")));

  ASSERT_EQ(TProgram::Desktop->Current, text);
  Type("\\meinwort ");
  EXPECT_EQ(Question(), "");
}

// A real document with the packages of every day, typed key by key: no question.
TEST_F(TypingCheckTest, ACorrectDocumentRaisesNoQuestion) {
  const std::string document =
      TZoltApp::ReadFile(std::string(ZOLT_SOURCE_DIR) + "/tests/dictionary/data/bericht.tex");
  ASSERT_GT(document.size(), 5000u);
  Open("");
  z_->H().Post([&] {
    EditorOptions options = window_->Options;
    // The document brings its own indentation and line breaks.
    options.AutoIndent = false;
    options.EnvIndent = false;
    options.AutoWrap = false;
    window_->SetOptions(options);
  });
  std::vector<std::string> asked;
  size_t start = 0;
  while (start < document.size()) {
    size_t end = document.find('\n', start);
    if (end == std::string::npos) end = document.size();
    const std::string_view line = std::string_view(document).substr(start, end - start);
    for (size_t i = 0; i <= line.size(); ++i) {
      if (i == line.size()) {
        if (end == document.size()) break;
        z_->H().Keys({kbEnter});
      } else {
        size_t n = 1;
        while (i + n < line.size() && (static_cast<unsigned char>(line[i + n]) & 0xC0) == 0x80) ++n;
        z_->H().Type(line.substr(i, n));
        i += n - 1;
      }
      if (const std::string word = Question(); !word.empty()) {
        asked.push_back(word);
        Answer(CheckAnswer::No);
      }
    }
    start = end + 1;
  }
  EXPECT_EQ(asked, std::vector<std::string>{});
  EXPECT_EQ(Text(), document);
}

}  // namespace
