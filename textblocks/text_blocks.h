// The program's text blocks: the list read from the text-block file, and the look-up by name.
#pragma once

#include <string>
#include <string_view>

#include "textblocks/text_block_parser.h"

// The blocks in the order of the file; empty at start. The substitution lists set it aside
// while their own pairs take its place.
extern TextBlockList TextBlocks;

// Empties TextBlocks and fills it from the file. Returns false when the file cannot be read
// (TextBlocks is then empty); the caller reports that.
bool ReadTextBlocks(const std::string& fileName);

// Empties TextBlocks.
void FreeTextBlocks();

// The text of the first block named name (exact, case-sensitive), or nullptr. A later block of
// the same name is never found.
const std::string* FindTextBlock(const TextBlockList& blocks, std::string_view name);
const std::string* FindTextBlock(std::string_view name);
