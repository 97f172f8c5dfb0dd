// File masks as DOS users write them, for the framework's file dialogs and everything else that
// lists files by a mask: '*' stands for any run of characters, '?' for exactly one, letters
// match regardless of case (ASCII and the Latin-1 letters, so "*.TeX" finds "diss.tex" and
// "Ä*" finds "ärger.txt"), and a mask ending in ".*" also matches names without an extension
// (so "*.*" matches every name). Names are compared character by character (UTF-8 sequences
// are single characters), never changed.
#pragma once

#include <string_view>

// Whether a file name (without directory) matches mask. An empty mask matches nothing.
bool FileMatchesMask(std::string_view name, std::string_view mask);

// Whether text holds a wildcard character ('*' or '?').
bool IsWildcard(std::string_view text);
