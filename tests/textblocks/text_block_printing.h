// Test failures show text blocks as their name and text.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "textblocks/text_block_parser.h"

inline void PrintTo(const TextBlockEntry& block, std::ostream* os) {
  *os << testing::PrintToString(block.Name) << " -> " << testing::PrintToString(block.Text);
}
