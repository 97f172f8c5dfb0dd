#include "textblocks/text_blocks.h"

#include "textblocks/text_block_file.h"

TextBlockList TextBlocks;

bool ReadTextBlocks(const std::string& fileName) {
  FreeTextBlocks();
  return ReadTextBlockFile(fileName, TextBlocks);
}

void FreeTextBlocks() {
  TextBlockList().swap(TextBlocks);
}

const std::string* FindTextBlock(const TextBlockList& blocks, std::string_view name) {
  for (const TextBlockEntry& block : blocks) {
    if (block.Name == name) return &block.Text;
  }
  return nullptr;
}

const std::string* FindTextBlock(std::string_view name) {
  return FindTextBlock(TextBlocks, name);
}
