// Character boundaries of byte texts. A text that is valid UTF-8 is made of UTF-8 sequences;
// any other text is code page 437, one byte per character.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The longest prefix of text of at most maxBytes bytes that does not end inside a character.
std::string_view CutAtCharBoundary(std::string_view text, size_t maxBytes);

// Number of characters in text (UTF-8 sequences when the text is valid UTF-8, else bytes).
size_t CharacterCount(std::string_view text);

// The characters of text, each as the bytes it takes.
std::vector<std::string_view> SplitCharacters(std::string_view text);
