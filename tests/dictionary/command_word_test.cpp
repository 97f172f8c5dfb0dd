#include "dictionary/command_word.h"

#include <gtest/gtest.h>

#include <string>

#include "tv/editors/text_buffer.h"

namespace {

struct Case {
  const char* text;  // '|' marks the cursor
  bool editing;      // the key that triggers the check edits
  const char* word;  // "" for no command word
};

class CommandWordTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandWordTest, WordBeforeTheCursor) {
  const Case& c = GetParam();
  std::string text = c.text;
  const size_t cursor = text.find('|');
  text.erase(cursor, 1);
  TextBuffer buffer;
  buffer.Load(text);
  EXPECT_EQ(CommandWordAt(buffer, cursor, c.editing), c.word) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandWordTest,
    ::testing::Values(
        // plain words and a backslash with nothing or no letter behind it
        Case{"plain text|", true, ""}, Case{"|", true, ""}, Case{"\\|", true, ""},
        Case{"\\\\|", true, ""}, Case{"\\1|", true, ""}, Case{"\\ |", true, ""},
        Case{"\\\xC3\xA4|", true, ""}, Case{"\\sec\xC3\xA4|", true, ""},
        // names, the asterisk, what stands in front
        Case{"\\sectoin|", true, "sectoin"}, Case{"\\section*|", true, "section*"},
        Case{"x\\item|", true, "item"}, Case{"\\\\*|", true, "*"},
        Case{"\\frac{1}{2}\\alpha|", true, "alpha"}, Case{"\\section{Titel|", true, ""},
        // the environment rule, case-sensitive and at the start of the text
        Case{"\\begin{itemze|", true, "begin{itemze"},
        Case{"\\end{document|", true, "end{document"}, Case{"\\begin{|", true, "begin{"},
        Case{"\\end{|", true, "end{"}, Case{"\\BEGIN{x|", true, ""}, Case{"\\Begin{x|", true, ""},
        Case{"begin{x|", true, ""}, Case{"{begin{x|", true, ""}, Case{"\\begin{a}{x|", true, ""},
        // a navigation key looks at the whole word, an editing key only left of the cursor
        Case{"\\sec|tion more", true, "sec"}, Case{"\\sec|tion more", false, "section"},
        Case{"\\begin{item|ize}", false, "begin{itemize"}, Case{"\\sec|tion", false, "section"},
        Case{"\\section*|{", false, "section*"}, Case{"plain|text", false, ""}));

TEST(CommandWordLengthTest, ALongRunIsCutAt255) {
  TextBuffer buffer;
  buffer.Load("\\" + std::string(300, 'a'));
  EXPECT_EQ(CommandWordAt(buffer, 301, true), std::string(255, 'a'));
  EXPECT_EQ(CommandWordAt(buffer, 400, true), std::string(255, 'a'));  // cursor past the end
}

TEST(WordKeyCharTest, WhatEndsAWord) {
  for (char32_t c : {U'\0', U'\b', U'*', U'a', U'z', U'A', U'Z'}) EXPECT_TRUE(IsWordKeyChar(c));
  for (char32_t c : {U' ', U'{', U'}', U'\r', U'\t', U'1', U'\\', U'ä', U'ß', U'@', U'\x19'})
    EXPECT_FALSE(IsWordKeyChar(c)) << static_cast<uint32_t>(c);
}

}  // namespace
