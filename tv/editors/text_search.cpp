#include "tv/editors/text_search.h"

#include <algorithm>
#include <cstring>

#include "tv/platform/text_rule.h"

namespace {

// How often a byte occurs in running LaTeX or prose text, roughly: blanks, frequent letters and
// markup first; the scan anchors on the pattern byte that scores lowest.
int Commonness(char byte) {
  static constexpr std::string_view kByFrequency = " etnaisrhodlucm\\gfpwbyvk{}\n.,";
  const size_t rank = kByFrequency.find(byte);
  return rank == std::string_view::npos ? 0 : static_cast<int>(kByFrequency.size() - rank);
}

// The positions in [begin, end) of data that hold byte a or byte b, in order, each found with
// memchr so that runs without either are passed at memory speed.
class EitherByte {
 public:
  EitherByte(const char* data, size_t begin, size_t end, char a, char b)
      : data_(data), end_(end), a_(a), b_(b) {
    next_a_ = Find(begin, a_);
    next_b_ = a_ == b_ ? end_ : Find(begin, b_);
  }
  // The next position, or end when there is none.
  size_t Next() {
    const size_t i = std::min(next_a_, next_b_);
    if (i >= end_) return end_;
    if (next_a_ == i) next_a_ = Find(i + 1, a_);
    if (next_b_ == i) next_b_ = Find(i + 1, b_);
    return i;
  }

 private:
  size_t Find(size_t from, char c) const {
    if (from >= end_) return end_;
    const void* hit = std::memchr(data_ + from, c, end_ - from);
    return hit ? static_cast<size_t>(static_cast<const char*>(hit) - data_) : end_;
  }

  const char* data_;
  size_t end_;
  char a_, b_;
  size_t next_a_, next_b_;
};

}  // namespace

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
  if (primary_.empty()) {
    valid_ = false;
    return;
  }
  // A byte with one form only is scanned for with a single memchr; among the rest, the rarer.
  int best = 0;
  for (size_t j = 0; j < primary_.size(); ++j) {
    const int cost = Commonness(primary_[j]) + Commonness(alternate_[j]) +
                     (primary_[j] == alternate_[j] ? 0 : 8);
    if (j == 0 || cost < best) {
      best = cost;
      anchor_ = j;
    }
  }
}

bool TextSearch::BytesMatch(const char* data) const {
  for (size_t j = 0; j < primary_.size(); ++j) {
    if (data[j] != primary_[j] && data[j] != alternate_[j]) return false;
  }
  return true;
}

bool TextSearch::MatchesAt(const TextBuffer& text, size_t pos) const {
  const size_t len = primary_.size();
  if (pos + len > text.Length()) return false;
  // Compared in place when the candidate lies on one side of the gap.
  const std::string_view front = text.FrontPart();
  if (pos + len <= front.size()) {
    if (!BytesMatch(front.data() + pos)) return false;
  } else if (pos >= front.size()) {
    if (!BytesMatch(text.BackPart().data() + (pos - front.size()))) return false;
  } else {
    for (size_t j = 0; j < len; ++j) {
      const char b = text.At(pos + j);
      if (b != primary_[j] && b != alternate_[j]) return false;
    }
  }
  return !whole_words_ || IsWholeWordAt(text, pos, len);
}

std::optional<size_t> TextSearch::FindNext(const TextBuffer& text, size_t from) const {
  if (!valid_ || from + primary_.size() > text.Length()) return std::nullopt;
  const size_t k = anchor_;
  const size_t last_start = text.Length() - primary_.size();
  // Scan the two stored runs for the anchor byte (position k of a match), then compare the
  // whole pattern; anchors come in text order, so the first match is the first found.
  const std::string_view parts[2] = {text.FrontPart(), text.BackPart()};
  size_t offset = 0;  // text position of the current run's first byte
  for (std::string_view part : parts) {
    const size_t lo = from + k, hi = last_start + k + 1;  // anchor positions in the text
    const size_t begin = lo > offset ? std::min(lo - offset, part.size()) : 0;
    const size_t end = hi > offset ? std::min(hi - offset, part.size()) : 0;
    EitherByte scan(part.data(), begin, end, primary_[k], alternate_[k]);
    for (size_t i = scan.Next(); i < end; i = scan.Next()) {
      if (MatchesAt(text, offset + i - k)) return offset + i - k;
    }
    offset += part.size();
  }
  return std::nullopt;
}

bool IsWholeWordAt(const TextBuffer& text, size_t pos, size_t len) {
  if (pos > 0 && IsWordChar(text.CharAt(text.PrevChar(pos)))) return false;
  return pos + len >= text.Length() || !IsWordChar(text.CharAt(pos + len));
}
