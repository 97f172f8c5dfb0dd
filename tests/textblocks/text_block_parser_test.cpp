// The text-block file format: one table of cases for the reader's rules, and generated input
// (random bytes, and every cut of a real file) that must neither crash, read outside the bytes
// nor hang.
#include "textblocks/text_block_parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "tests/textblocks/text_block_printing.h"
#include "textblocks/text_blocks.h"

namespace {

using namespace std::string_literals;

struct ParseCase {
  const char* what;
  std::string bytes;
  TextBlockList expected;
};

const ParseCase kParseCases[] = {
    {"name, blank, a text of two lines (CR LF kept)",
     "\"sec\" \"\\section{}\r\nText\"",
     {{"sec", "\\section{}\r\nText"}}},
    {"a text of two lines (LF kept)", "\"a\" \"eins\nzwei\"", {{"a", "eins\nzwei"}}},
    {"line breaks and comments between the strings",
     "Kommentar\r\n\"a\"\r\n\"1\" und noch \"b\"\n\t\"2\"\r\n",
     {{"a", "1"}, {"b", "2"}}},
    {"doubled quotation marks in name and text",
     "\"x\"\"y\" \"say \"\"hi\"\"!\"",
     {{"x\"y", "say \"hi\"!"}}},
    {"unmatched last quotation mark: to the end without the last byte",
     "\"a\" \"bcd",
     {{"a", "bc"}}},
    {"a doubled quotation mark as the last bytes", "\"a\" \"b\"\"", {{"a", "b\""}}},
    {"a text of one byte, then the end", "\"a\" \"b\"", {{"a", "b"}}},
    {"an empty text drops the pair", "\"a\" \"\" ", {}},
    {"an empty text: its closing mark opens the next string",
     "\"a\" \"\" \"b\" \"c\"",
     {{" ", " "}}},
    {"an empty name: its closing mark opens the next string",
     "\"\" \"a\" \"b\" \"c\"",
     {{" ", " "}}},
    {"a name without a text", "\"a\" \"b\" \"c\"", {{"a", "b"}}},
    {"no quotation marks at all", "nur Text\r\nohne Anfuehrungszeichen", {}},
    {"a zero byte ends the text", "\"a\" \"b\" \"c\"\0\"d\" \"e\""s, {{"a", "b"}}},
    {"a zero byte inside a string ends it without its last byte",
     "\"a\" \"bc\0 \"d\"\"e\""s,
     {{"a", "b"}}},
    {"bytes of 0x80 and above are taken unchanged",
     "\"\x84\" \"\xe4\xc3\xa4\"",
     {{"\x84", "\xe4\xc3\xa4"}}},
    {"empty input", "", {}},
    {"a lone quotation mark", "\"", {}},
};

TEST(TextBlockParserTest, ReadsTheFormatsRules) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseTextBlocks(c.bytes), c.expected);
  }
}

TEST(TextBlockParserTest, TheFirstOfEqualNamesIsFound) {
  const TextBlockList blocks =
      ParseTextBlocks("\"sec\" \"erste\" \"section\" \"lang\" \"sec\" \"zweite\"");
  ASSERT_EQ(blocks.size(), 3u);
  ASSERT_NE(FindTextBlock(blocks, "sec"), nullptr);
  EXPECT_EQ(*FindTextBlock(blocks, "sec"), "erste");
  EXPECT_EQ(*FindTextBlock(blocks, "section"), "lang");
  EXPECT_EQ(FindTextBlock(blocks, "Sec"), nullptr);  // case counts
  EXPECT_EQ(FindTextBlock(blocks, "se"), nullptr);   // whole names only
  EXPECT_EQ(FindTextBlock(blocks, ""), nullptr);
}

// Parses a copy of bytes in a heap block of exactly their size, so that the sanitizers see
// any read past them.
TextBlockList ParseExactCopy(std::string_view bytes) {
  std::unique_ptr<char[]> copy(new char[bytes.size()]);
  if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
  return ParseTextBlocks({copy.get(), bytes.size()});
}

void ExpectWellFormed(const TextBlockList& blocks, size_t inputSize) {
  size_t total = 0;
  for (const TextBlockEntry& b : blocks) {
    ASSERT_FALSE(b.Name.empty());
    ASSERT_FALSE(b.Text.empty());
    total += b.Name.size() + b.Text.size();
  }
  // Every byte of a string comes from at least one byte of the input.
  EXPECT_LE(total, inputSize);
}

TEST(TextBlockParserTest, RandomBytesGiveWellFormedBlocks) {
  // Bytes drawn mostly from those the reader treats specially.
  const std::string alphabet = "\"\"\"\"\0\r\n ab\x84\xff"s;
  std::mt19937 random(20240516);
  for (int round = 0; round < 20000; ++round) {
    const size_t length = random() % 64;
    std::string bytes;
    for (size_t i = 0; i < length; ++i) bytes += alphabet[random() % alphabet.size()];
    SCOPED_TRACE(testing::Message() << "round " << round);
    ExpectWellFormed(ParseExactCopy(bytes), bytes.size());
  }
}

TEST(TextBlockParserTest, EveryCutOfAFileKeepsTheBlocksBeforeTheCut) {
  const std::string file =
      "% Bausteine\r\n"
      "\"sec\" \"\\section{}\"\r\n"
      "\"zit\" \"\"\"Zitat\"\"\r\nzweite Zeile\"\r\n"
      "\"fig\" \"\\begin{figure}\r\n\\end{figure}\r\n\"\r\n"
      "\"q\" \"\"\"\"\r\n";
  const TextBlockList whole = ParseExactCopy(file);
  ASSERT_EQ(whole.size(), 4u);
  EXPECT_EQ(whole[3], (TextBlockEntry{"q", "\""}));
  for (size_t cut = 0; cut <= file.size(); ++cut) {
    SCOPED_TRACE(testing::Message() << "cut at " << cut);
    const TextBlockList part = ParseExactCopy(std::string_view(file).substr(0, cut));
    ExpectWellFormed(part, cut);
    ASSERT_LE(part.size(), whole.size());
    // All blocks but the last one read are whole; the last one may be cut short.
    for (size_t i = 0; i + 1 < part.size(); ++i) EXPECT_EQ(part[i], whole[i]);
    if (!part.empty()) {
      EXPECT_EQ(part.back().Name, whole[part.size() - 1].Name);
      EXPECT_TRUE(whole[part.size() - 1].Text.starts_with(part.back().Text));
    }
  }
}

}  // namespace
