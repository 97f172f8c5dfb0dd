// Paragraph formatting over generated texts: whatever the mix of words, blanks, tabs, comments,
// \item, math, umlauts and line ends, and whatever the margin, formatting every paragraph ends
// and only ever moves blanks and line breaks: the other characters stay, in their order.
#include "editor/paragraph_format.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Works byte by byte, which is safe for the UTF-8 umlauts: their bytes are all 0x80 or above and
// never equal one of the four dropped characters. "a \r\n\tb" gives "ab".
std::string NonWhite(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
  }
  return out;
}

// Takes the generator by reference, so each call continues the caller's sequence and yields
// another text. The count may be 0, which gives an empty text.
std::string GeneratedText(std::mt19937& random) {
  static const char* const kPieces[] = {"Wort",
                                        "lang\xC3\xA4rer",
                                        "\\item",
                                        "%",
                                        "\\%",
                                        "$x^2$",
                                        "\\left(",
                                        "a_i",
                                        "\\right)",
                                        "{",
                                        "}",
                                        "\\begin{itemize}",
                                        "\\end{itemize}",
                                        " ",
                                        "  ",
                                        "\t",
                                        "\n",
                                        "\n\n",
                                        "\r\n",
                                        "x+y=z",
                                        "\\\\",
                                        "abcdefghijklmnopqrstuvwxyz0123456789"};
  std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> count(0, 120);
  std::string text;
  for (int n = count(random); n > 0; --n) {
    text += kPieces[piece(random)];
    // Two times out of three no blank follows, so neighbouring pieces can fuse: "\item" and "Wort"
    // become "\itemWort", and a "%" can swallow what comes after it on its line.
    if (random() % 3 == 0) text += ' ';
  }
  return text;
}

TEST(FormatParagraph, GeneratedTextsKeepTheirCharactersAndTheWorkEnds) {
  // The fixed seed repeats the same rounds on every run, so a failing round can be reproduced.
  std::mt19937 random(20240611);
  for (int round = 0; round < 600; ++round) {
    const std::string original = GeneratedText(random);
    TFormatRule rule;
    rule.RightMargin = static_cast<int>(random() % 40);  // small margins break a lot, 0 too
    rule.CheckWhileTyping = random() % 4 != 0;
    rule.NewLine.EnvIndent = random() % 4 != 0;
    rule.NewLine.AutoIndent = random() % 2 == 0;
    SCOPED_TRACE(testing::Message() << "round " << round << " margin " << rule.RightMargin
                                    << " text [" << original << "]");
    TextBuffer text;
    text.Load(original);
    size_t cursor = 0;
    // Adding 1 to the cursor instead of subtracting it from the length keeps an empty text from
    // wrapping the unsigned value. The length is read anew each time because formatting changes
    // it.
    for (int paragraphs = 0; cursor + 1 < text.Length(); ++paragraphs) {
      // 120 pieces hold at most 240 line breaks, so 1000 paragraphs means that the cursor creeps
      // without finishing.
      ASSERT_LT(paragraphs, 1000) << "no end";
      const size_t next = FormatParagraph(text, cursor, rule);
      // A position that doesn't advance ends the walk; going on would format the same place again.
      if (next <= cursor) break;
      cursor = next;
    }
    EXPECT_LE(cursor, text.Length());
    EXPECT_EQ(NonWhite(text.Text()), NonWhite(original));
  }
}

}  // namespace
