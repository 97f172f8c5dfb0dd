/*
 * Checks the rule that turns bytes into characters for display: a valid UTF-8 sequence counts as
 * one character, and a byte that belongs to none shows as its code page 437 glyph. Glyphs()
 * unpacks the expected 256 glyphs from kGlyphRows, and the first test holds them against the
 * forward and reverse lookups. The later tests cover aliases, malformed and boundary sequences,
 * and encoding.
 */
#include "tv/platform/text_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The code page 437 glyphs, as one UTF-8 string per 32 bytes.
constexpr const char* kGlyphRows[8] = {
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼",  " !\"#$%&'()*+,-./0123456789:;<=>?",
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_", "`abcdefghijklmnopqrstuvwxyz{|}~⌂",
    "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ",  "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",  "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",
};

std::u32string Glyphs() {
  std::u32string out;
  for (const char* row : kGlyphRows) {
    const std::string_view s(row);
    char32_t ch;
    for (size_t pos = 0; pos < s.size();) {
      // Utf8SequenceLength gives 0 for plain ASCII as well as for broken sequences. The rows are
      // well-formed, so 0 here means an ASCII byte, taken as it stands.
      const size_t len = Utf8SequenceLength(s, pos);
      if (len == 0) {
        ch = static_cast<unsigned char>(s[pos]);
        ++pos;
      } else {
        DecodeDisplayChar(s, pos, ch);
        pos += len;
      }
      out += ch;
    }
  }
  return out;
}

TEST(TextRule, EverySingleByteShowsAsItselfOrItsGlyph) {
  const std::u32string glyphs = Glyphs();
  // Must hold before the loop, which indexes glyphs up to 255.
  ASSERT_EQ(glyphs.size(), 256u);
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(Cp437ToUnicode(static_cast<uint8_t>(b)), glyphs[b]);
    const std::string text(1, static_cast<char>(b));
    char32_t ch = 0;
    EXPECT_EQ(DecodeDisplayChar(text, 0, ch), 1u);
    EXPECT_EQ(ch, glyphs[b]);
    if (b >= 0x20 && b < 0x7F) {
      EXPECT_EQ(ch, static_cast<char32_t>(b));
    }
    // A lone byte from 0x80 up is either a stray continuation or a lead byte without its rest.
    EXPECT_EQ(IsValidUtf8(text), b < 0x80);
    EXPECT_EQ(DisplayLength(text), 1u);
    // Every glyph leads back to its byte (the blank of 0x00 reads as the space 0x20).
    EXPECT_EQ(UnicodeToCp437(glyphs[b]), b == 0 ? 0x20 : b);
  }
}

TEST(TextRule, ReverseLookupOfCharactersAndAliases) {
  EXPECT_EQ(UnicodeToCp437(U'ü'), 0x81);
  EXPECT_EQ(UnicodeToCp437(U'ß'), 0xE1);
  // ß and β share byte 0xE1, but the table holds only ß, so β is found as an alias.
  EXPECT_EQ(UnicodeToCp437(U'β'), 0xE1);
  EXPECT_EQ(UnicodeToCp437(U'─'), 196);
  EXPECT_EQ(UnicodeToCp437(U'√'), 251);
  // Control codes map to their own value, although byte 9 is displayed as ○.
  EXPECT_EQ(UnicodeToCp437(U'\t'), 9);
  EXPECT_EQ(UnicodeToCp437(0x7F), 0x7F);
  EXPECT_EQ(UnicodeToCp437(U'€'), -1);
  EXPECT_EQ(UnicodeToCp437(U'ł'), -1);
  EXPECT_EQ(UnicodeToCp437(0x10FFFF), -1);
}

TEST(TextRule, MultiByteSequences) {
  struct Case {
    std::string text;
    size_t length;   // Utf8SequenceLength at 0
    char32_t first;  // DecodeDisplayChar at 0
    size_t chars;    // DisplayLength
  };
  const Case cases[] = {
      {"\xC3\xBC", 2, U'ü', 1},
      {"\xE2\x94\x80", 3, U'─', 1},
      {"\xF0\x9F\x98\x80", 4, U'😀', 1},
      {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF, 1},
      {"\xC2\x80", 2, 0x80, 1},
      {"\xED\x9F\xBF", 3, 0xD7FF, 1},
      {"\xEE\x80\x80", 3, 0xE000, 1},
      // Overlong forms: each byte on its own.
      {"\xC0\xAF", 0, U'└', 2},
      {"\xC1\xBF", 0, U'┴', 2},
      {"\xE0\x9F\xBF", 0, U'α', 3},
      {"\xF0\x8F\xBF\xBF", 0, U'≡', 4},
      // Surrogates.
      {"\xED\xA0\x80", 0, U'φ', 3},
      {"\xED\xBF\xBF", 0, U'φ', 3},
      // Above U+10FFFF and bytes that never start a sequence.
      {"\xF4\x90\x80\x80", 0, U'⌠', 4},
      {"\xF5\x80\x80\x80", 0, U'⌡', 4},
      {"\xFF", 0, U'\u00A0', 1},
      // Truncated sequences and a stray continuation byte.
      {"\xC3", 0, U'├', 1},
      {"\xE2\x94", 0, U'Γ', 2},
      {"\xF0\x9F\x98", 0, U'≡', 3},
      {"\xE2\x94x", 0, U'Γ', 3},
      {"\x80", 0, U'Ç', 1},
      // A sequence after plain text.
      {"a\xC3\xBC\x01", 0, U'a', 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(Utf8SequenceLength(c.text, 0), c.length);
    char32_t ch = 0;
    const size_t used = DecodeDisplayChar(c.text, 0, ch);
    EXPECT_EQ(ch, c.first);
    // Where no sequence starts, one byte is consumed and decoding resumes at the next. "\xE2\x94x"
    // therefore shows as Γ, ö and x, which makes 3 characters.
    EXPECT_EQ(used, c.length == 0 ? 1u : c.length);
    EXPECT_EQ(DisplayLength(c.text), c.chars);
  }
  EXPECT_TRUE(IsValidUtf8("Grüße \xE2\x94\x80 \xF0\x9F\x98\x80"));
  // The literal is split because "\xE1e" would be read as a single hex escape.
  EXPECT_FALSE(
      IsValidUtf8("Gr\x81\xE1"
                  "e"));
  EXPECT_FALSE(IsValidUtf8("ok\xE2\x94"));
  char32_t ch = U'x';
  // A position at or past the end consumes nothing.
  EXPECT_EQ(DecodeDisplayChar("ab", 2, ch), 0u);
  EXPECT_EQ(Utf8SequenceLength("ab", 5), 0u);
}

TEST(TextRule, EncodeRoundTripsAndReplacesInvalidCodePoints) {
  // 0x7FF and 0x800, then 0xFFFF and 0x10000, lie on either side of a change in encoded length.
  for (char32_t ch : {U'A', U'ü', U'─', U'😀', char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFF},
                      char32_t{0x10000}, char32_t{0x10FFFF}}) {
    const std::string s = EncodeUtf8(ch);
    char32_t back = 0;
    EXPECT_EQ(DecodeDisplayChar(s, 0, back), s.size());
    EXPECT_EQ(back, ch);
  }
  // A surrogate and a value above U+10FFFF both become U+FFFD, the bytes EF BF BD.
  EXPECT_EQ(EncodeUtf8(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(EncodeUtf8(0x110000), "\xEF\xBF\xBD");
}

}  // namespace
