// How bytes of a text become characters on screen, and code page 437 both ways.
// A valid UTF-8 sequence and a printable ASCII byte show as their character; every other byte
// (controls below 0x20, 0x7F, stray bytes of 0x80 and above) shows as its code page 437 glyph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The glyph of a code page 437 byte, with the graphic forms for 0x00..0x1F and 0x7F.
char32_t Cp437ToUnicode(uint8_t byte);
// The code page 437 byte of a character, or -1 when the code page has none.
int UnicodeToCp437(char32_t ch);

// Reads one display character of text at pos; returns the number of bytes it takes (>= 1 when
// pos < text.size(), 0 at the end) and stores the character in out.
size_t DecodeDisplayChar(std::string_view text, size_t pos, char32_t& out);
// Length in bytes of a valid UTF-8 sequence of two or more bytes starting at pos, else 0.
// Inline: the load's check and the drawing of every row call it per character.
inline size_t Utf8SequenceLength(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  const auto lead = static_cast<uint8_t>(text[pos]);
  size_t len;
  uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3;
    if (lead == 0xE0) lo = 0xA0;  // overlong below U+0800
    if (lead == 0xED) hi = 0x9F;  // surrogates U+D800..U+DFFF
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4;
    if (lead == 0xF0) lo = 0x90;  // overlong below U+10000
    if (lead == 0xF4) hi = 0x8F;  // above U+10FFFF
  } else {
    return 0;  // ASCII, a continuation byte, C0/C1 overlongs or F5..FF
  }
  if (text.size() - pos < len) return 0;
  const auto second = static_cast<uint8_t>(text[pos + 1]);
  if (second < lo || second > hi) return 0;
  for (size_t i = 2; i < len; ++i)
    if ((static_cast<uint8_t>(text[pos + i]) & 0xC0) != 0x80) return 0;
  return len;
}

// True when every byte is ASCII or part of a valid UTF-8 sequence.
bool IsValidUtf8(std::string_view text);
std::string EncodeUtf8(char32_t ch);
// Number of display characters in text.
size_t DisplayLength(std::string_view text);
