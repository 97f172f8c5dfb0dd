// Which help page belongs to a LaTeX command name.
#pragma once

#include <cstdint>
#include <string_view>

// The characters that form a LaTeX command of their own after a backslash ("\," "\\" "\{" …);
// the digit 3 is among them.
inline constexpr std::string_view kSingleCharacterCommands = "'!#$%&()+,-./3:;<=>@[\\]^_`{|}~";

// The help context of a LaTeX command name: that of the index entry with exactly this name
// (letter case counts), the page of the single-character commands for one such character, and
// 0 (no help) for anything else.
uint16_t LatexHelpContext(std::string_view word);
