// Which command name the check examines: the name that ends at the cursor, without its
// backslash, and for the environment commands with begin{ or end{ in front of the environment's
// name ("\begin{itemize" gives "begin{itemize").
#pragma once

#include <cstddef>
#include <string>

class TextBuffer;

// The longest command word the check looks at; a longer run is cut at its end.
inline constexpr size_t kMaxCommandWord = 255;

// Characters of a command name: A to Z, a to z and '*'.
constexpr bool IsCommandNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '*';
}

// Key characters that continue a word: typing one of them checks nothing. The codes 0 (keys
// without a character, the cursor keys among them) and 8 (Backspace) count as word characters.
constexpr bool IsWordKeyChar(char32_t ch) {
  return ch == 0 || ch == 8 || ch == U'*' || (ch >= U'A' && ch <= U'Z') ||
         (ch >= U'a' && ch <= U'z');
}

// The command word before cursor, or an empty string when there is none (no backslash in front
// of the run of name characters, or the cursor stands right after the backslash). For a key that
// does not edit (a navigation key or Del), the word reaches on to the right as far as name
// characters go. The comparisons with begin{ and end{ are case-sensitive. The text is never
// read past its end.
std::string CommandWordAt(const TextBuffer& text, size_t cursor, bool editingKey);
