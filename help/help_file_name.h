// Where the help file is.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kHelpFileBaseName = "ZOLT.HLP";

// "ZOLT.HLP" when the current directory holds it, else the help file in the program directory
// when that holds it, else "" (opening the empty name then fails).
std::string HelpFileName();
// The same search with the program directory given ("" when it is not known).
std::string HelpFileNameIn(std::string_view programDirectory);
