#include "editor/cursor_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text of single-byte characters, as the editor's buffer answers for a code page 437 text.
struct ByteText {
  std::string bytes;
  size_t Length() const { return bytes.size(); }
  char At(size_t p) const { return p < bytes.size() ? bytes[p] : 0; }
  size_t NextChar(size_t p) const { return p < bytes.size() ? p + 1 : p; }
};

struct Case {
  const char* text;
  size_t cursor;
  const char* word;
  const char* fileName;
};

TEST(CursorWords, RunsAroundTheCursor) {
  const Case cases[] = {
      {"\\section*{Intro}", 1, "section*", "\\section"},  // after the backslash
      {"\\section*{Intro}", 9, "section*", "{"},          // right after the word
      {"\\section*{Intro}", 4, "section*", "\\section"},  // inside
      {"\\section*{Intro}", 0, "\\", "\\section"},        // no word: the character
      {"foo  bar", 3, "foo", "foo"},                      // at the end of a word
      {"foo  bar", 4, " ", " "},                          // between words: the character
      {"foo  bar", 5, "bar", "bar"},                      // at the start of the next
      {"foo  bar", 8, "bar", "bar"},                      // at the end of the text, after a word
      {"foo ", 4, "", ""},                                // at the end, after a blank: nothing
      {"", 0, "", ""},
      {"\\input{kap/eins-1.tex}", 12, "eins", "kap/eins-1.tex"},  // '/' stays
      {"x2y", 1, "x", "x2y"},                                     // digits end a word
      {"C:\\TEXT\\A_B.TEX", 3, "TEXT", "C:\\TEXT\\A_B.TEX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.cursor));
    const ByteText text{c.text};
    EXPECT_EQ(WordAtCursorOf(text, c.cursor), c.word);
    EXPECT_EQ(FileNameAtCursorOf(text, c.cursor), c.fileName);
  }
}

TEST(CursorWords, AtMost255Bytes) {
  const ByteText text{std::string(300, 'a') + " b"};
  EXPECT_EQ(WordAtCursorOf(text, 10), std::string(255, 'a'));
}

}  // namespace
