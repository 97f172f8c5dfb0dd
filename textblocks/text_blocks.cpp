/*
 * Owns the program-wide block list and fills it from disk. Reloading builds on loading, which adds
 * the error box to plain reading; look-ups walk the list from the front.
 */
#include "textblocks/text_blocks.h"

#include "base/file_names.h"
#include "base/own_file_name.h"
#include "textblocks/text_block_file.h"
#include "tv/controls/message_hook.h"
#include "ui/show_message.h"

TextBlockList TextBlocks;

namespace {
constexpr std::string_view kLoadError = "Fehler beim Nachladen der TextBausteine.";
constexpr std::string_view kReloaded = "Textbaustein-Definitionen erneut nachgeladen!";
}  // namespace

std::string TextBlockFileName() {
  return OwnFileName(".TBS");
}

bool ReadTextBlocks(const std::string& fileName) {
  // ReadTextBlockFile appends, so without this the old entries would stay in front and hide the
  // changed ones from FindTextBlock.
  FreeTextBlocks();
  return ReadTextBlockFile(fileName, TextBlocks);
}

bool LoadTextBlocks(const std::string& fileName) {
  if (ReadTextBlocks(fileName)) return true;
  ProgramTextBox(kLoadError, mfError | mfOKButton);
  return false;
}

bool ReloadTextBlocksAfterClose(std::string_view title) {
  const std::string fileName = TextBlockFileName();
  if (title != fileName && NameWithExt(title) != fileName) return false;
  // A reload that failed has said so; confirming it as well would report a failure as success.
  if (LoadTextBlocks(fileName)) ProgramTextBox(kReloaded, mfInformation | mfOKButton);
  // True even after a failed reload, since the result tells only whose window closed.
  return true;
}

void FreeTextBlocks() {
  // The swap also releases the list's memory, which clear() would keep.
  TextBlockList().swap(TextBlocks);
}

const std::string* FindTextBlock(const TextBlockList& blocks, std::string_view name) {
  for (const TextBlockEntry& block : blocks) {
    // Points into the list, so it is valid only until the list changes.
    if (block.Name == name) return &block.Text;
  }
  return nullptr;
}

const std::string* FindTextBlock(std::string_view name) {
  return FindTextBlock(TextBlocks, name);
}
