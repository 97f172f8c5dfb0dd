// The LaTeX index: the LaTeX names and help topics that the help file has a page for, each with
// the help context of its page. The LaTeX browser lists it and help on the word looks words up
// in it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

struct TLatexIndexEntry {
  const char* Name;  // a command or environment name without backslash, or a topic
  uint16_t Context;  // the help context of its page, 3 to 652, unique in the table
};

inline constexpr size_t kLatexIndexSize = 618;

// Sorted alphabetically without regard to case (the names compared in upper case); the
// browser's type-ahead search relies on that order.
extern const std::array<TLatexIndexEntry, kLatexIndexSize> LatexIndex;

// The first entry, in table order, whose name is not less than word when both are compared
// without regard to case (only the first prefixLength characters of each name when given);
// the last entry when no earlier one is.
size_t LatexIndexLowerBound(std::string_view word, size_t prefixLength = std::string_view::npos);
