/*
 * Measures, cuts and splits byte texts by character. Each function settles the encoding of the
 * whole text first, and its UTF-8 branch relies on that check.
 */
#include "base/char_boundary.h"

#include <cstdint>

#include "tv/platform/text_rule.h"

namespace {

// Length of the valid UTF-8 sequence at pos (1 for ASCII), or 0 when the bytes there are not one.
size_t SequenceLength(std::string_view text, size_t pos) {
  return static_cast<uint8_t>(text[pos]) < 0x80 ? 1 : Utf8SequenceLength(text, pos);
}

}  // namespace

std::string_view CutAtCharBoundary(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  if (!IsValidUtf8(text)) return text.substr(0, maxBytes);
  // text[cut] is the first byte left out; while it is a continuation byte, the cut moves back. The
  // bytes 61 C3 A4 62 with maxBytes 2 give cut 1, so the two-byte character is dropped whole.
  size_t cut = maxBytes;
  while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

size_t CharacterCount(std::string_view text) {
  if (!IsValidUtf8(text)) return text.size();
  size_t count = 0;
  for (const char c : text)
    if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++count;
  return count;
}

std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> characters;
  const bool utf8 = IsValidUtf8(text);
  for (size_t pos = 0; pos < text.size();) {
    // In valid text the length is at least 1 here, so pos moves forward on each pass.
    const size_t length = utf8 ? SequenceLength(text, pos) : 1;
    characters.push_back(text.substr(pos, length));
    pos += length;
  }
  return characters;
}
