// The text-block file and the substitution lists (one format): any bytes give a list of pairs
// and their texts as the editor takes them, reading nothing outside the bytes.
#include <cstdlib>

#include "tests/fuzz/fuzz_support.h"
#include "textblocks/substitution_list.h"
#include "textblocks/text_block_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TextBlockList blocks = ParseTextBlocks(fuzz::Bytes(data, size));
  for (const TextBlockEntry& block : blocks) {
    if (block.Name.empty() || block.Text.empty()) std::abort();
    (void)SubstitutionText(block.Name, LineEnding::Lf);
    (void)SubstitutionText(block.Text, LineEnding::CrLf);
  }
  return 0;
}
