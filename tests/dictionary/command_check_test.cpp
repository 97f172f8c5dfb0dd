/*
 * Checks what becomes of the command word that ends at the cursor: it is known, it is no command
 * word, or a question decides. Check loads a text, rebuilds the defined names from it and then
 * runs the check at the end of the text. The dictionary and the list of asked words last for a
 * whole test, so a word added by one call is known to the next.
 */
#include "dictionary/command_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/command_dictionary.h"
#include "dictionary/defined_names.h"
#include "tv/editors/text_buffer.h"

namespace {

class CommandCheckTest : public ::testing::Test {
 protected:
  CommandCheckTest()
      : dictionary_({"/nonexistent/ZOLT.SYN", "/nonexistent/ZOLT.STX"}, {},
                    TCommandDictionary::Start::Empty) {
    dictionary_.InsertString("section");
    // An environment is stored with its begin{ and without the closing brace, the form in which
    // the check looks it up.
    dictionary_.InsertString("begin{itemize");
  }

  // Checks the word before the end of text, answering the question with answer.
  CheckResult Check(const std::string& text, CheckAnswer answer) {
    buffer_.Load(text);
    names_.Rebuild(buffer_);
    return CheckCommandWord(buffer_, buffer_.Length(), true, &dictionary_, &names_,
                            [&](std::string_view word) {
                              asked_.emplace_back(word);
                              return answer;
                            });
  }

  TCommandDictionary dictionary_;
  TextBuffer buffer_;
  DefinedNames names_;
  std::vector<std::string> asked_;
};

TEST_F(CommandCheckTest, KnownNamesAndPlainWordsAreNotAsked) {
  EXPECT_EQ(Check("\\section", CheckAnswer::Cancel), CheckResult::Known);
  EXPECT_EQ(Check("\\begin{itemize", CheckAnswer::Cancel), CheckResult::Known);
  EXPECT_EQ(Check("sectoin", CheckAnswer::Cancel), CheckResult::NoWord);
  EXPECT_EQ(Check("\\newcommand{\\foo}{x} \\foo", CheckAnswer::Cancel), CheckResult::Known);
  EXPECT_EQ(asked_, std::vector<std::string>{});
  EXPECT_FALSE(dictionary_.DictionaryModified);
}

TEST_F(CommandCheckTest, TheAnswers) {
  EXPECT_EQ(Check("\\sectoin", CheckAnswer::No), CheckResult::Ignored);
  EXPECT_FALSE(dictionary_.Search(std::string_view("sectoin")));
  EXPECT_EQ(Check("\\sectoin", CheckAnswer::Cancel), CheckResult::Cancelled);
  EXPECT_FALSE(dictionary_.DictionaryModified);
  EXPECT_EQ(Check("\\sectoin", CheckAnswer::Yes), CheckResult::Added);
  EXPECT_TRUE(dictionary_.Search(std::string_view("sectoin")));
  EXPECT_TRUE(dictionary_.DictionaryModified);
  EXPECT_EQ(Check("\\sectoin", CheckAnswer::Cancel), CheckResult::Known);
  // Three questions for four checks: after Yes the word is found, so the last check asks nothing.
  EXPECT_EQ(asked_, (std::vector<std::string>{"sectoin", "sectoin", "sectoin"}));
}

TEST_F(CommandCheckTest, WithoutADictionaryNothingIsChecked) {
  buffer_.Load("\\sectoin");
  // 8 is the length of the text, a backslash and seven letters, so the cursor stands right behind
  // an unknown word.
  EXPECT_EQ(CheckCommandWord(buffer_, 8, true, nullptr, nullptr,
                             [](std::string_view) { return CheckAnswer::Yes; }),
            CheckResult::NoWord);
}

TEST(CommandQuestionTextTest, GuillemetsAndTheLineBreak) {
  EXPECT_EQ(CommandQuestionText("sectoin"),
            "Das Wort: »sectoin«\rgehört nicht zum Syntax!! Soll es in den Syntax aufgenommen "
            "werden?");
}

}  // namespace
