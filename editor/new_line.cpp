/*
 * Builds the bytes of a line break without touching the buffer; inserting them is left to the
 * caller. The buffer overload cuts out the line left of the cursor and passes it with the buffer's
 * line end to the other one, which measures the leading blanks and, with EnvIndent, adjusts them
 * by NestingChange.
 */
#include "editor/new_line.h"

#include <algorithm>

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The letters of word stand at pos of text (A to Z without case), all of them within it.
bool LettersAt(std::string_view text, size_t pos, std::string_view word) {
  if (pos + word.size() > text.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = text[pos + i];
    // Only the text is folded, so word must be given in lower case.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

}  // namespace

int64_t NestingChange(std::string_view text) {
  // For "\begin{a}" the command adds 1 and its braces cancel out, giving 1.
  int64_t count = 0;
  for (size_t j = 0; j < text.size(); ++j) {
    const char c = text[j];
    if (c == '{') {
      ++count;
    } else if (c == '}') {
      --count;
    } else if (c == '\\') {
      ++j;  // the character after the backslash is only compared, never counted
      if (LettersAt(text, j, "end")) {
        --count;
      } else if (LettersAt(text, j, "begin") || LettersAt(text, j, "item")) {
        ++count;
      }
    }
  }
  return count;
}

std::string NewLineBytes(std::string_view left, std::string_view lineEnd,
                         const TNewLineRule& rule) {
  size_t indentEnd = 0;
  while (indentEnd < left.size() && IsBlank(left[indentEnd])) ++indentEnd;
  const std::string_view indentation = left.substr(0, indentEnd);

  std::string bytes(lineEnd);
  if (!rule.EnvIndent) {
    if (rule.AutoIndent) bytes += indentation;
    return bytes;
  }
  const int64_t count = NestingChange(left);
  if (count <= 0) {
    // Signed, since more may close than there is indentation: 3 blanks and -1 keep 2, while 1 and
    // -2 leave just the line end.
    const int64_t kept = static_cast<int64_t>(indentation.size()) + count;
    if (kept > 0) bytes += indentation.substr(0, static_cast<size_t>(kept));
  } else {
    bytes += indentation;
    bytes.append(static_cast<size_t>(std::min(count, kMaxIndentStep)), ' ');
  }
  return bytes;
}

std::string NewLineBytes(const TextBuffer& text, size_t cursor, const TNewLineRule& rule) {
  cursor = std::min(cursor, text.Length());
  return NewLineBytes(text.Text(text.LineStartAt(cursor), cursor), text.LineEndBytes(), rule);
}
