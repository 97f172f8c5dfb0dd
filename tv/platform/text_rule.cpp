#include "tv/platform/text_rule.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Code page 437 as the PC's character generator draws it: the graphic forms for the control
// range, the accented letters, box drawing, shades, Greek and mathematical signs.
constexpr char32_t kCp437[256] = {
    // 0x00..0x1F
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20..0x7F
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80..0xBF
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    // 0xC0..0xFF
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■',
    U'\u00A0'};

// Characters that other tables place at a code page 437 position, besides the glyphs above.
constexpr std::pair<char32_t, uint8_t> kAliases[] = {
    {U'\u03B2', 0xE1},  // Greek small beta, drawn as the sharp s
    {U'\u03BC', 0xE6},  // Greek small mu, drawn as the micro sign
    {U'\u2126', 0xEA},  // ohm sign
    {U'\u2211', 0xE4},  // n-ary summation
    {U'\u03D5', 0xED},  // phi symbol
    {U'\u2205', 0xED},  // empty set
    {U'\u2208', 0xEE},  // element of
};

struct TReverseEntry {
  char32_t ch;
  uint8_t byte;
};

// Sorted (character, byte) pairs for the reverse lookup.
struct TReverseTable {
  std::array<TReverseEntry, 256 + std::size(kAliases)> entries{};
  size_t count = 0;

  TReverseTable() {
    // Bytes below 0x20 and 0x7F stand for themselves as control characters as well.
    for (int b = 0; b < 256; ++b) entries[count++] = {kCp437[b], static_cast<uint8_t>(b)};
    for (auto [ch, byte] : kAliases) entries[count++] = {ch, byte};
    std::sort(entries.begin(), entries.begin() + count,
              [](const TReverseEntry& a, const TReverseEntry& b) {
                return a.ch != b.ch ? a.ch < b.ch : a.byte > b.byte;
              });
    // Keep one entry per character; for the blank prefer 0x20 over 0x00 (sorted high first).
    size_t out = 0;
    for (size_t i = 0; i < count; ++i)
      if (out == 0 || entries[out - 1].ch != entries[i].ch) entries[out++] = entries[i];
    count = out;
  }
};

const TReverseTable& Reverse() {
  static const TReverseTable table;
  return table;
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t byte) {
  return kCp437[byte];
}

int UnicodeToCp437(char32_t ch) {
  if (ch < 0x20 || ch == 0x7F) return static_cast<int>(ch);
  const TReverseTable& t = Reverse();
  auto end = t.entries.begin() + t.count;
  auto it = std::lower_bound(t.entries.begin(), end, ch,
                             [](const TReverseEntry& e, char32_t c) { return e.ch < c; });
  return (it != end && it->ch == ch) ? it->byte : -1;
}

size_t DecodeDisplayChar(std::string_view text, size_t pos, char32_t& out) {
  if (pos >= text.size()) return 0;
  const auto b = static_cast<uint8_t>(text[pos]);
  if (b >= 0x20 && b < 0x7F) {
    out = b;
    return 1;
  }
  const size_t len = b >= 0x80 ? Utf8SequenceLength(text, pos) : 0;
  if (len == 0) {
    out = Cp437ToUnicode(b);
    return 1;
  }
  char32_t ch = b & (0x7F >> len);
  for (size_t i = 1; i < len; ++i) ch = (ch << 6) | (static_cast<uint8_t>(text[pos + i]) & 0x3F);
  out = ch;
  return len;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    if (static_cast<uint8_t>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const size_t len = Utf8SequenceLength(text, pos);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

std::string EncodeUtf8(char32_t ch) {
  if ((ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) ch = 0xFFFD;
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

size_t DisplayLength(std::string_view text) {
  size_t count = 0;
  char32_t ch;
  for (size_t pos = 0; pos < text.size();) {
    pos += DecodeDisplayChar(text, pos, ch);
    ++count;
  }
  return count;
}
