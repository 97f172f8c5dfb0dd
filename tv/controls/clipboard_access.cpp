/*
 * Keeps one process-wide pointer to the installed clipboard, without owning it.
 */
#include "tv/controls/clipboard_access.h"

namespace {
TClipboardAccess* installed = nullptr;
}

TClipboardAccess* GetClipboardAccess() {
  return installed;
}

void SetClipboardAccess(TClipboardAccess* clipboard) {
  installed = clipboard;
}
