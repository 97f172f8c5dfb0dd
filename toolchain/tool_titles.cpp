/*
 * Measures and pads the tool titles in characters, not bytes, so that umlauts do not upset the
 * alignment.
 */
#include "toolchain/tool_titles.h"

#include <algorithm>
#include <string>

#include "base/char_boundary.h"
#include "base/file_names.h"
#include "settings/settings.h"

size_t ToolTitleWidth(std::string_view mainTexFile, size_t longestTitle) {
  // A file name of 25 characters and a longest title of 20 give max(20, 37, 31) = 37.
  return std::max(
      {longestTitle, CharacterCount(mainTexFile) + kToolTitleMainFileExtra, kToolTitleMinWidth});
}

void TrimToolTitles() {
  for (auto& title : Settings.ToolTitle) title.Set(TrimPaddingRight(title.View()));
}

void PadToolTitles() {
  // Padding left from an earlier call would otherwise count as part of the longest title.
  TrimToolTitles();
  size_t longest = 0;
  for (const auto& title : Settings.ToolTitle)
    longest = std::max(longest, CharacterCount(title.View()));
  const size_t width = ToolTitleWidth(Settings.MainTexFile.View(), longest);
  for (auto& title : Settings.ToolTitle)
    if (!title.Empty()) title.Set(PadRight(title.View(), width));
}
