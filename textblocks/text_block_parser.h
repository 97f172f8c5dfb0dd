// The text-block file format, also that of the substitution lists: quoted strings in pairs,
// the first of a pair a name (or search text), the second its text (or replacement).
//
// Everything outside quotation marks is ignored. A string begins after a quotation mark and
// ends at the next one that is not doubled; inside it a doubled quotation mark stands for one,
// and every other byte, line breaks included, is taken unchanged. The reader keeps the
// format's old habits, which stored files may rely on:
//   - the last byte of the file never belongs to a string, so an unmatched last quotation mark
//     runs the string to the end of the file without its last byte;
//   - a pair with an empty string is dropped, and the quotation mark that closed the empty
//     string is then read as the next opening one (the pairs after it come out of step);
//   - a zero byte ends the text, as the end of the file does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One block: its name and its text, both at least one byte long.
struct TextBlockEntry {
  std::string Name;
  std::string Text;
  friend bool operator==(const TextBlockEntry&, const TextBlockEntry&) = default;
};

// The blocks in the order of the file.
using TextBlockList = std::vector<TextBlockEntry>;

// Files shorter than this hold no blocks (and are no error).
inline constexpr size_t kMinTextBlockFileSize = 7;

// The pairs of a file's bytes. Reads nothing outside bytes, and ends for every input.
TextBlockList ParseTextBlocks(std::string_view bytes);
