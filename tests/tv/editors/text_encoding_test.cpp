// The code pages of 8-bit texts: every byte reads as a character that is written back as the
// same byte, and what a code page cannot hold is refused.
#include "tv/editors/text_encoding.h"

#include <gtest/gtest.h>

TEST(TextEncoding, EveryByteRoundTripsThroughItsCharacter) {
  for (TextEncoding e : {TextEncoding::Cp437, TextEncoding::Cp850, TextEncoding::Latin1}) {
    for (int b = 0; b < 256; ++b) {
      EXPECT_EQ(EncodeByte(e, DecodeByte(e, static_cast<uint8_t>(b))), b)
          << EncodingName(e) << " byte " << b;
    }
  }
}

TEST(TextEncoding, CharactersEachCodePageHoldsOrRefuses) {
  struct Case {
    TextEncoding encoding;
    char32_t ch;
    int byte;  // -1: refused
  };
  const Case cases[] = {
      {TextEncoding::Cp437, U'ä', 0x84},  {TextEncoding::Cp437, U'ß', 0xE1},
      {TextEncoding::Cp437, U'€', -1},    {TextEncoding::Cp437, U'é', 0x82},
      {TextEncoding::Cp850, U'ä', 0x84},  {TextEncoding::Cp850, U'Á', 0xB5},
      {TextEncoding::Cp850, U'€', -1},    {TextEncoding::Latin1, U'ä', 0xE4},
      {TextEncoding::Latin1, U'€', 0x80}, {TextEncoding::Latin1, U'„', 0x84},
      {TextEncoding::Latin1, U'─', -1},   {TextEncoding::Latin1, U'\u0080', -1},
      {TextEncoding::Latin1, U'漢', -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeByte(c.encoding, c.ch), c.byte)
        << EncodingName(c.encoding) << " U+" << std::hex << static_cast<uint32_t>(c.ch);
  }
}

TEST(TextEncoding, DeclarationInTheFirstLines) {
  struct Case {
    const char* text;
    TextEncoding declared;
  };
  const Case cases[] = {
      {"\\usepackage[latin9]{inputenc}", TextEncoding::Latin1},
      {"\\usepackage [ansinew] {inputenc}", TextEncoding::Latin1},
      {"\\usepackage[CP1252]{inputenc}", TextEncoding::Latin1},
      {"\\usepackage[utf8]{inputenc}", TextEncoding::Utf8},
      {"\\usepackage[cp850]{fontenc}", TextEncoding::Utf8},  // not inputenc
      {"%\\usepackage[cp850]{inputenc}", TextEncoding::Utf8},
      {"50\\% \\usepackage[cp850]{inputenc}", TextEncoding::Cp850},   // an escaped %
      {"\\usepackage[latin1,cp437]{inputenc}", TextEncoding::Cp437},  // the last option counts
  };
  for (const Case& c : cases) EXPECT_EQ(DeclaredEncoding(c.text), c.declared) << c.text;
  // Far down in the text a declaration no longer counts.
  std::string late(100, '\n');
  late += "\\usepackage[cp850]{inputenc}\n\x81";
  EXPECT_EQ(EncodingOfLoadedText(late), TextEncoding::Latin1);
}
