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
size_t Utf8SequenceLength(std::string_view text, size_t pos);
// True when every byte is ASCII or part of a valid UTF-8 sequence.
bool IsValidUtf8(std::string_view text);
std::string EncodeUtf8(char32_t ch);
// Number of display characters in text.
size_t DisplayLength(std::string_view text);
