// Reading a text-block or substitution file from disk into a list of blocks.
#pragma once

#include <string>

#include "textblocks/text_block_parser.h"

// Reads the file at path whole (there is no size limit) and appends its blocks to blocks. A
// file shorter than kMinTextBlockFileSize adds nothing and is no failure. Returns false when
// the file cannot be opened or read, or is not a regular file; blocks then stay as they were.
bool ReadTextBlockFile(const std::string& path, TextBlockList& blocks);
