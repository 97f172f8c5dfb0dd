#include "tv/editors/editor_dialog.h"

#include "tv/platform/text_rule.h"
#include "tv/views/view_constants.h"

uint16_t DefaultEditorDialog(int, void*) {
  return cmCancel;
}

TEditorDialog EditorDialog = &DefaultEditorDialog;
uint16_t EditorFlags = efBackupFiles | efPromptOnReplace;
std::string FindStr;
std::string ReplaceStr;

std::string_view CutUtf8ToBytes(std::string_view s, size_t max_bytes) {
  if (s.size() <= max_bytes) return s;
  size_t end = 0;
  while (end < s.size()) {
    size_t n = Utf8SequenceLength(s, end);
    if (n == 0) n = 1;
    if (end + n > max_bytes) break;
    end += n;
  }
  return s.substr(0, end);
}

std::string CutToChars(std::string_view s, size_t max_chars) {
  size_t end = 0;
  for (size_t count = 0; end < s.size() && count < max_chars; ++count) {
    size_t n = Utf8SequenceLength(s, end);
    end += n == 0 ? 1 : n;
  }
  return std::string(s.substr(0, end));
}
