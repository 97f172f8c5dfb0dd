#include "tv/editors/text_search.h"

#include <algorithm>
#include <cstring>

#include "tv/platform/text_rule.h"

TextSearch::TextSearch(const TextBuffer& text, std::string_view pattern_utf8, bool case_sensitive,
                       bool whole_words)
    : whole_words_(whole_words) {
  for (size_t i = 0; i < pattern_utf8.size();) {
    unsigned char c = static_cast<unsigned char>(pattern_utf8[i]);
    size_t n = c < 0x80 ? 0 : Utf8SequenceLength(pattern_utf8, i);
    char32_t ch = c;
    std::string bytes;
    if (n == 0) {
      // ASCII, or a stray byte that is searched as it is.
      n = 1;
      bytes.assign(1, static_cast<char>(c));
      if (c >= 0x80)
        ch = text.Encoding() != TextEncoding::Utf8 ? DecodeByte(text.Encoding(), c) : 0;
    } else {
      DecodeDisplayChar(pattern_utf8, i, ch);
      bytes = text.EncodeChar(ch);
    }
    i += n;
    if (bytes.empty()) {
      valid_ = false;
      return;
    }
    std::string other = bytes;
    if (!case_sensitive) {
      char32_t folded = OtherCase(ch);
      std::string encoded = folded == ch ? std::string() : text.EncodeChar(folded);
      if (encoded.size() == bytes.size()) other = encoded;
    }
    primary_ += bytes;
    alternate_ += other;
  }
  if (primary_.empty()) valid_ = false;
}

bool TextSearch::MatchesAt(const TextBuffer& text, size_t pos) const {
  if (pos + primary_.size() > text.Length()) return false;
  for (size_t j = 0; j < primary_.size(); ++j) {
    char b = text.At(pos + j);
    if (b != primary_[j] && b != alternate_[j]) return false;
  }
  return !whole_words_ || IsWholeWordAt(text, pos, primary_.size());
}

std::optional<size_t> TextSearch::FindNext(const TextBuffer& text, size_t from) const {
  if (!valid_ || from + primary_.size() > text.Length()) return std::nullopt;
  const char first = primary_[0];
  const char first_alt = alternate_[0];
  const size_t last_start = text.Length() - primary_.size();
  // Scan the two stored runs for the first byte, then compare the whole pattern.
  const std::string_view parts[2] = {text.FrontPart(), text.BackPart()};
  size_t offset = 0;  // text position of the current run's first byte
  for (std::string_view part : parts) {
    size_t begin = from > offset ? from - offset : 0;
    size_t end = std::min(part.size(), last_start + 1 > offset ? last_start + 1 - offset : 0);
    const char* data = part.data();
    for (size_t i = begin; i < end; ++i) {
      if (first == first_alt) {
        const void* hit = std::memchr(data + i, first, end - i);
        if (hit == nullptr) break;
        i = static_cast<size_t>(static_cast<const char*>(hit) - data);
      } else if (data[i] != first && data[i] != first_alt) {
        continue;
      }
      if (MatchesAt(text, offset + i)) return offset + i;
    }
    offset += part.size();
  }
  return std::nullopt;
}

bool IsWholeWordAt(const TextBuffer& text, size_t pos, size_t len) {
  if (pos > 0 && IsWordChar(text.CharAt(text.PrevChar(pos)))) return false;
  return pos + len >= text.Length() || !IsWordChar(text.CharAt(pos + len));
}
