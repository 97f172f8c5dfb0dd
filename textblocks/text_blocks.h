// The program's text blocks: the list read from the text-block file, and the look-up by name.
#pragma once

#include <string>
#include <string_view>

#include "textblocks/text_block_parser.h"

// The blocks in the order of the file; empty at start. The substitution lists set it aside
// while their own pairs take its place.
extern TextBlockList TextBlocks;

// The text-block file: ZOLT.TBS beside the program (OwnFileName with ".TBS").
std::string TextBlockFileName();

// Empties TextBlocks and fills it from the file. Returns false when the file cannot be read
// (TextBlocks is then empty); the caller reports that.
bool ReadTextBlocks(const std::string& fileName);

// ReadTextBlocks, and when the file cannot be read the error box "Fehler beim Nachladen der
// TextBausteine.". Returns whether the file was read.
bool LoadTextBlocks(const std::string& fileName);

// After an editor window titled title has closed: when the title, or its name without the
// directory, is the text-block file's name, reloads the blocks from that file and confirms with
// "Textbaustein-Definitionen erneut nachgeladen!" (only the error box when it cannot be read).
// Returns whether the window was that of the text-block file.
bool ReloadTextBlocksAfterClose(std::string_view title);

// Empties TextBlocks.
void FreeTextBlocks();

// The text of the first block named name (exact, case-sensitive), or nullptr. A later block of
// the same name is never found.
const std::string* FindTextBlock(const TextBlockList& blocks, std::string_view name);
const std::string* FindTextBlock(std::string_view name);
