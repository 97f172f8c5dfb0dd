/*
 * Picks the encoding of a loaded text and converts single bytes to and from Unicode. Loading tests
 * for valid UTF-8 first and only then searches the opening lines for a LaTeX inputenc declaration,
 * line by line and option by option, with Latin1 as the last resort. Inside that search Utf8
 * doubles as "nothing found". The byte conversions use the two tables here and leave code page 437
 * to shared helpers; no state is kept between calls.
 */
#include "tv/editors/text_encoding.h"

#include <algorithm>
#include <array>
#include <string>

#include "tv/platform/text_rule.h"

namespace {
// Code page 850, bytes 0x80..0xFF.
constexpr char32_t kCp850High[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç',      U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä',
    U'Å', U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û',      U'ù', U'ÿ', U'Ö', U'Ü', U'ø', U'£', U'Ø',
    U'×', U'ƒ', U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ',      U'ª', U'º', U'¿', U'®', U'¬', U'½', U'¼',
    U'¡', U'«', U'»', U'░', U'▒', U'▓', U'│', U'┤',      U'Á', U'Â', U'À', U'©', U'╣', U'║', U'╗',
    U'╝', U'¢', U'¥', U'┐', U'└', U'┴', U'┬', U'├',      U'─', U'┼', U'ã', U'Ã', U'╚', U'╔', U'╩',
    U'╦', U'╠', U'═', U'╬', U'¤', U'ð', U'Ð', U'Ê',      U'Ë', U'È', U'ı', U'Í', U'Î', U'Ï', U'┘',
    U'┌', U'█', U'▄', U'¦', U'Ì', U'▀', U'Ó', U'ß',      U'Ô', U'Ò', U'õ', U'Õ', U'µ', U'þ', U'Þ',
    U'Ú', U'Û', U'Ù', U'ý', U'Ý', U'¯', U'´', U'\u00AD', U'±', U'‗', U'¾', U'¶', U'§', U'÷', U'¸',
    U'°', U'¨', U'·', U'¹', U'³', U'²', U'■', U'\u00A0',
};

// Windows-1252, bytes 0x80..0x9F; the five free bytes keep their control character.
constexpr char32_t kCp1252Low[32] = {
    U'€', U'\u0081', U'‚',      U'ƒ', U'„',      U'…',      U'†', U'‡',      U'ˆ', U'‰', U'Š',
    U'‹', U'Œ',      U'\u008D', U'Ž', U'\u008F', U'\u0090', U'‘', U'’',      U'“', U'”', U'•',
    U'–', U'—',      U'˜',      U'™', U'š',      U'›',      U'œ', U'\u009D', U'ž', U'Ÿ',
};

// Searches linearly and turns the index into a byte value by adding first, the byte that table[0]
// stands for. In the code page 850 table U'ü' has index 1, so with first 0x80 the result is 0x81;
// -1 means the table lacks the character.
int FindHigh(const char32_t* table, size_t count, char32_t ch, int first) {
  const char32_t* end = table + count;
  const char32_t* it = std::find(table, end, ch);
  return it == end ? -1 : first + static_cast<int>(it - table);
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// The encoding an inputenc option names, Utf8 for any other option.
TextEncoding EncodingOfOption(std::string_view option) {
  std::string name;
  for (char c : option) {
    // Blanks are dropped anywhere in the option, so " Latin1" after a comma still matches
    // "latin1".
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') name += Lower(c);
  }
  if (name == "cp437" || name == "cp437de") return TextEncoding::Cp437;
  if (name == "cp850") return TextEncoding::Cp850;
  if (name == "latin1" || name == "latin9" || name == "ansinew" || name == "cp1252") {
    return TextEncoding::Latin1;
  }
  return TextEncoding::Utf8;
}

size_t SkipBlanks(std::string_view s, size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

// The code page one line (without its comment) declares, Utf8 for none.
TextEncoding LineDeclaration(std::string_view line) {
  constexpr std::string_view kCommand = "\\usepackage";
  TextEncoding found = TextEncoding::Utf8;
  for (size_t at = line.find(kCommand); at != std::string_view::npos;
       at = line.find(kCommand, at + 1)) {
    // The command may end the line; SkipBlanks then returns the line's size, which the next check
    // catches before indexing.
    size_t i = SkipBlanks(line, at + kCommand.size());
    if (i >= line.size() || line[i] != '[') continue;
    const size_t close = line.find(']', i);
    if (close == std::string_view::npos) continue;
    const std::string_view options = line.substr(i + 1, close - i - 1);
    // close + 1 is at most line.size(), so the substr below yields an empty view at the line's end
    // rather than throwing.
    i = SkipBlanks(line, close + 1);
    if (line.substr(i, 10) != "{inputenc}") continue;
    // As with the package itself, the last encoding option counts.
    for (size_t start = 0; start <= options.size();) {
      size_t comma = options.find(',', start);
      if (comma == std::string_view::npos) comma = options.size();
      const TextEncoding e = EncodingOfOption(options.substr(start, comma - start));
      // An unrecognised, empty or UTF-8 option leaves an earlier find in place: "latin1,foo" gives
      // Latin1.
      if (e != TextEncoding::Utf8) found = e;
      start = comma + 1;
    }
  }
  return found;
}

// How far into a text a declaration is looked for.
constexpr size_t kDeclarationLines = 60;
}  // namespace

char32_t DecodeByte(TextEncoding encoding, uint8_t byte) {
  if (byte < 0x80) return byte;
  switch (encoding) {
    case TextEncoding::Cp850:
      return kCp850High[byte - 0x80];
    case TextEncoding::Latin1:
      // From 0xA0 up the byte is its own code point (0xE4 is U'ä'); only 0x80..0x9F need the
      // table.
      return byte < 0xA0 ? kCp1252Low[byte - 0x80] : byte;
    // A high byte in a UTF-8 text is no character by itself, so it gets its code page 437 glyph.
    case TextEncoding::Utf8:
    case TextEncoding::Cp437:
      break;
  }
  return Cp437ToUnicode(byte);
}

int EncodeByte(TextEncoding encoding, char32_t ch) {
  if (ch < 0x80) return static_cast<int>(ch);
  switch (encoding) {
    case TextEncoding::Cp850:
      return FindHigh(kCp850High, 128, ch, 0x80);
    case TextEncoding::Latin1:
      if (ch >= 0xA0 && ch <= 0xFF) return static_cast<int>(ch);
      return FindHigh(kCp1252Low, 32, ch, 0x80);
    case TextEncoding::Utf8:
    case TextEncoding::Cp437:
      break;
  }
  return UnicodeToCp437(ch);
}

TextEncoding DeclaredEncoding(std::string_view bytes) {
  TextEncoding found = TextEncoding::Utf8;
  size_t start = 0;
  for (size_t line = 0; line < kDeclarationLines && start < bytes.size(); ++line) {
    size_t end = bytes.find('\n', start);
    // Without a final LF the line runs to the end of the bytes, and start then passes
    // bytes.size(), which ends the loop.
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view text = bytes.substr(start, end - start);
    // A % that no backslash escapes starts a comment.
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\') {
        // Skipping the escaped character keeps \% as text, while in \\% the second backslash is
        // consumed and the % does start a comment.
        ++i;
      } else if (text[i] == '%') {
        text = text.substr(0, i);
        break;
      }
    }
    const TextEncoding e = LineDeclaration(text);
    if (e != TextEncoding::Utf8) found = e;
    start = end + 1;
  }
  return found;
}

TextEncoding EncodingOfLoadedText(std::string_view bytes) {
  // Validity outranks any declaration, so a pure ASCII text that declares latin1 is still loaded
  // as UTF-8.
  if (IsValidUtf8(bytes)) return TextEncoding::Utf8;
  const TextEncoding declared = DeclaredEncoding(bytes);
  // Utf8 here means no code page was declared; the bytes have already failed as UTF-8, so Latin1
  // is used.
  return declared == TextEncoding::Utf8 ? TextEncoding::Latin1 : declared;
}

std::string_view EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Cp437:
      return "CP437";
    case TextEncoding::Cp850:
      return "CP850";
    case TextEncoding::Latin1:
      return "Latin-1";
    case TextEncoding::Utf8:
      break;
  }
  return "UTF-8";
}
