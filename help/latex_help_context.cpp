/*
 * Finds a command's help page by an exact scan of LatexIndex, so "Gamma" gives 215 and "gamma"
 * gives 216.
 */
#include "help/latex_help_context.h"

#include "base/help_contexts.h"
#include "help/latex_index.h"

uint16_t LatexHelpContext(std::string_view word) {
  if (word.empty()) return 0;
  for (const TLatexIndexEntry& entry : LatexIndex)
    if (word == entry.Name) return entry.Context;
  if (word.size() == 1 && kSingleCharacterCommands.find(word[0]) != std::string_view::npos)
    return hcSingleCharacterCommands;
  return 0;
}
