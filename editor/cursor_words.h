// The word and the file name at the cursor of a text: the longest run of the allowed characters
// that touches the cursor (the character before it or the one at it), or, when neither is
// allowed, the single character at the cursor (empty at the end of the text). The help on the
// word at the cursor and the command that opens the file named at the cursor use them.
#pragma once

#include <cstddef>
#include <string>

// Characters of a word: A to Z, a to z and '*' (so "\section*" gives "section*").
constexpr bool IsCursorWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '*';
}

// Characters of a file name: '-', '.', '/', digits, ':', letters, '\' and '_'.
constexpr bool IsCursorFileNameChar(char c) {
  return c == '-' || c == '.' || c == '/' || (c >= '0' && c <= '9') || c == ':' ||
         (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\\' || c == '_';
}

// The run around cursor in text. Text provides Length(), At(pos) (a byte) and NextChar(pos)
// (the position after the character at pos), as the editor's text buffer does. The result is
// at most 255 bytes long (a run is cut at its end).
template <class Text, class Allowed>
std::string RunAtCursor(const Text& text, size_t cursor, Allowed allowed) {
  constexpr size_t kMaxLength = 255;
  const size_t length = text.Length();
  if (cursor > length) cursor = length;
  size_t start = cursor;
  while (start > 0 && allowed(text.At(start - 1))) --start;
  size_t end = cursor;
  while (end < length && allowed(text.At(end))) ++end;
  if (start == end) end = text.NextChar(cursor);
  if (end - start > kMaxLength) end = start + kMaxLength;
  std::string run;
  run.reserve(end - start);
  for (size_t p = start; p < end; ++p) run += text.At(p);
  return run;
}

template <class Text>
std::string WordAtCursorOf(const Text& text, size_t cursor) {
  return RunAtCursor(text, cursor, IsCursorWordChar);
}

// '/' is the host's directory separator and stays as it is.
template <class Text>
std::string FileNameAtCursorOf(const Text& text, size_t cursor) {
  return RunAtCursor(text, cursor, IsCursorFileNameChar);
}
