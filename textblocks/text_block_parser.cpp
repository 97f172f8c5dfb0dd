#include "textblocks/text_block_parser.h"

namespace {

constexpr char kQuote = '"';

// Walks the bytes as if a zero byte followed them: At() gives 0 at and past the end, so no
// step of the reader can look outside the data.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return At(pos_) == 0; }

  // Moves past the next quotation mark. Stops earlier in front of the end, so that the last
  // byte is never taken.
  void SkipToString() {
    while (At(pos_) != 0) {
      const char c = At(pos_++);
      if (c == kQuote || At(pos_) == 0) return;
    }
  }

  // Length of the string that begins here (a doubled quotation mark counts once): up to a
  // single quotation mark, or up to the last byte before the end, which is not counted.
  size_t MeasureString() const {
    size_t length = 0;
    size_t q = pos_;
    while (At(q) != 0) {
      if (At(q) == kQuote) {
        if (At(q + 1) != kQuote) break;
        ++length;
        q += 2;
        continue;
      }
      if (At(q + 1) == 0) break;
      ++length;
      ++q;
    }
    return length;
  }

  // Copies a string of the measured length, doubled quotation marks as one, and moves past
  // its closing quotation mark (or the byte that stood in for it).
  std::string TakeString(size_t length) {
    std::string s;
    s.reserve(length);
    for (size_t i = 0; i < length; ++i) {
      if (At(pos_) == kQuote) {
        s += kQuote;
        pos_ += 2;
      } else {
        s += At(pos_++);
      }
    }
    if (At(pos_) != 0) ++pos_;
    return s;
  }

 private:
  char At(size_t i) const { return i < bytes_.size() ? bytes_[i] : '\0'; }

  std::string_view bytes_;
  size_t pos_ = 0;
};

}  // namespace

TextBlockList ParseTextBlocks(std::string_view bytes) {
  TextBlockList blocks;
  Reader reader(bytes);
  // Every round moves on by at least one byte, so the loop ends.
  while (!reader.AtEnd()) {
    reader.SkipToString();
    size_t length = reader.MeasureString();
    // An empty name: its closing quotation mark is read as the next opening one.
    if (length == 0) continue;
    std::string name = reader.TakeString(length);
    reader.SkipToString();
    length = reader.MeasureString();
    if (length == 0) continue;  // an empty text drops the pair
    std::string text = reader.TakeString(length);
    blocks.push_back({std::move(name), std::move(text)});
  }
  return blocks;
}
