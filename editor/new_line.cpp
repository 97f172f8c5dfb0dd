#include "editor/new_line.h"

#include <algorithm>
#include <string_view>

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The letters of word stand at pos of text (A to Z without case), all of them before end.
bool LettersAt(const TextBuffer& text, size_t pos, size_t end, std::string_view word) {
  if (pos + word.size() > end) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = text.At(pos + i);
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

}  // namespace

int64_t NestingChange(const TextBuffer& text, size_t from, size_t to) {
  int64_t count = 0;
  for (size_t j = from; j < to; ++j) {
    const char c = text.At(j);
    if (c == '{') {
      ++count;
    } else if (c == '}') {
      --count;
    } else if (c == '\\') {
      ++j;  // the character after the backslash is only compared, never counted
      if (LettersAt(text, j, to, "end")) {
        --count;
      } else if (LettersAt(text, j, to, "begin") || LettersAt(text, j, to, "item")) {
        ++count;
      }
    }
  }
  return count;
}

std::string NewLineBytes(const TextBuffer& text, size_t cursor, const TNewLineRule& rule) {
  cursor = std::min(cursor, text.Length());
  const size_t start = text.LineStartAt(cursor);
  size_t indentEnd = start;
  while (indentEnd < cursor && IsBlank(text.At(indentEnd))) ++indentEnd;
  const std::string indentation = text.Text(start, indentEnd);

  std::string bytes(text.LineEndBytes());
  if (!rule.EnvIndent) {
    if (rule.AutoIndent) bytes += indentation;
    return bytes;
  }
  const int64_t count = NestingChange(text, start, cursor);
  if (count <= 0) {
    const int64_t kept = static_cast<int64_t>(indentation.size()) + count;
    if (kept > 0) bytes.append(indentation, 0, static_cast<size_t>(kept));
  } else {
    bytes += indentation;
    bytes.append(static_cast<size_t>(std::min(count, kMaxIndentStep)), ' ');
  }
  return bytes;
}
