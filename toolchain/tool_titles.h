// The tool titles of the settings (ToolTitle 1 to 3) are kept padded with blanks to a common
// width, so that the texts beside the tool entries of the menu line up: the longest title,
// but at least the main TeX file's name plus 12 and at least 31 characters.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr size_t kToolTitleMinWidth = 31;
inline constexpr size_t kToolTitleMainFileExtra = 12;

// Removes the trailing blanks of the three tool titles.
void TrimToolTitles();
// Trims the titles, then fills every non-empty one with blanks up to the common width (as far
// as the field holds); an empty title stays empty.
void PadToolTitles();
// The common width for the given main TeX file and the longest trimmed title.
size_t ToolTitleWidth(std::string_view mainTexFile, size_t longestTitle);
