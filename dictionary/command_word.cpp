#include "dictionary/command_word.h"

#include <algorithm>
#include <string_view>

#include "tv/editors/text_buffer.h"

namespace {

// True when the bytes of text right before end are prefix.
bool PrecededBy(const TextBuffer& text, size_t end, std::string_view prefix) {
  if (end < prefix.size()) return false;
  const size_t start = end - prefix.size();
  for (size_t i = 0; i < prefix.size(); ++i)
    if (text.At(start + i) != prefix[i]) return false;
  return true;
}

}  // namespace

std::string CommandWordAt(const TextBuffer& text, size_t cursor, bool editingKey) {
  const size_t length = text.Length();
  cursor = std::min(cursor, length);
  size_t start = cursor;
  while (start > 0 && IsCommandNameChar(text.At(start - 1))) --start;
  // The environment commands: the word takes in "end{" or "begin{" (the backslash stays out).
  if (start > 4 && PrecededBy(text, start, "\\end{")) {
    start -= 4;
  } else if (start > 6 && PrecededBy(text, start, "\\begin{")) {
    start -= 6;
  }
  if (start == 0 || text.At(start - 1) != '\\') return {};
  size_t end = cursor;
  if (!editingKey)
    while (end < length && IsCommandNameChar(text.At(end))) ++end;
  end = std::min(end, start + kMaxCommandWord);
  return text.Text(start, end);
}
