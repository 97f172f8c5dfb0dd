#include "settings/recent_files.h"

#include <algorithm>

#include "base/char_boundary.h"
#include "base/file_names.h"
#include "settings/settings.h"
#include "tv/editors/file_editor.h"
#include "tv/windows/edit_window.h"

std::string RecentFileName(size_t index) {
  if (index >= kRecentFileCount) return {};
  // Host names may hold blanks, so the padding is taken off the end instead of cutting at the
  // first blank.
  return TrimPaddingRight(Settings.RecentFile[index].View());
}

void EnterRecentFile(std::string_view title) {
  // An unnamed text has no file to reopen: entered, its title would open a file "OhneName".
  if (title.empty() || title == kClipboardTitle || title == kUntitledName) return;
  auto& list = Settings.RecentFile;
  if (title.size() > list[0].Capacity) return;

  size_t found = kRecentFileCount - 1;  // not found: the last entry drops out
  for (size_t i = 0; i < kRecentFileCount; ++i) {
    if (RecentFileName(i) == title) {
      found = i;
      break;
    }
  }
  for (size_t k = found; k > 0; --k) list[k] = list[k - 1];
  list[0].Set(title);

  size_t width = kRecentFileMinWidth;
  for (size_t i = 0; i < kRecentFileCount; ++i)
    width = std::max(width, CharacterCount(RecentFileName(i)));
  for (size_t i = 0; i < kRecentFileCount; ++i) {
    const std::string name = RecentFileName(i);
    if (!name.empty()) list[i].Set(PadRight(name, width));
  }
}
