// Taking host paths apart and putting them together. '/' is the only separator; names are
// case-sensitive and never changed in case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The position of the last c in text, counted from 1; 0 when there is none.
size_t LastPos(char c, std::string_view text);

// The text after the last '/'; the whole text when there is none.
std::string NameWithExt(std::string_view path);
// NameWithExt cut before its last '.'; a name without a point stays whole (".tex" gives "").
std::string NameWithoutExt(std::string_view path);
// The text before the last '/', without it; empty when there is none ("/x" gives "" too).
std::string DirectoryPart(std::string_view path);

// The absolute, lexically normalised form of path: relative paths are taken from the current
// directory; "//" and "." vanish, ".." removes the component before it (never above the root);
// no trailing '/' except for the root itself. Links are not resolved.
std::string ExpandPath(std::string_view path);

// Whether a file name (without directory) matches a DOS-style mask: '*' stands for any run of
// characters, '?' for one character, letters match regardless of case, and a mask ending in
// ".*" also matches names without an extension (so "*.*" matches every name).
bool MatchesMask(std::string_view name, std::string_view mask);

// text filled with blanks up to width characters; longer text stays as it is.
std::string PadRight(std::string_view text, size_t width);
// text without the blanks at its end (the padding PadRight added).
std::string TrimPaddingRight(std::string_view text);
