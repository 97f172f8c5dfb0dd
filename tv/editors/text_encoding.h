// The encoding of a text buffer, chosen when the text is loaded: how its bytes of 0x80 and above
// are read as characters and how typed characters are written into it.
//
// A text whose bytes are valid UTF-8 (ASCII among them) and a new text are UTF-8. A loaded text
// that is not valid UTF-8 is read in the 8-bit code page it declares through inputenc in its
// first lines, and in Latin-1 when it declares none.
#pragma once

#include <cstdint>
#include <string_view>

enum class TextEncoding : uint8_t {
  Utf8,    // new, ASCII and UTF-8 texts
  Cp437,   // one byte is one character, the PC's code page 437
  Cp850,   // one byte is one character, code page 850
  Latin1,  // one byte is one character, Latin-1 with the Windows-1252 characters at 0x80..0x9F
};

// The character of a byte of 0x80 and above in a single-byte encoding (a byte below 0x80 is
// itself). In a UTF-8 text a stray byte reads as its code page 437 glyph. The five bytes that
// Windows-1252 leaves free read as the control characters of the same code.
char32_t DecodeByte(TextEncoding encoding, uint8_t byte);
// The byte of a character in a single-byte encoding, or -1 when the encoding cannot hold it.
int EncodeByte(TextEncoding encoding, char32_t ch);

// The code page a text declares with \usepackage[...]{inputenc} in its first lines (outside
// comments), or Utf8 when it declares none that is a single-byte code page.
TextEncoding DeclaredEncoding(std::string_view bytes);
// The encoding of loaded bytes: UTF-8 when they are valid UTF-8, else the declared code page,
// else Latin-1.
TextEncoding EncodingOfLoadedText(std::string_view bytes);

// The short name shown for a text's encoding ("UTF-8", "CP437", "CP850", "Latin-1").
std::string_view EncodingName(TextEncoding encoding);
