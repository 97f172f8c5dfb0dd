/*
 * Derives macro file names, slot titles and program-side paths by working on the text of the
 * names.
 */
#include "macros/macro_names.h"

#include "base/file_names.h"
#include "base/own_file_name.h"

void ForceMacroExt(std::string& fileName) {
  const size_t ext = MacroWildcard.rfind('.');
  if (ext == std::string_view::npos) return;
  const size_t slash = fileName.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t point = fileName.rfind('.');
  // A point counts only from nameStart on: in "/v1.0/TEST" it is at 3 and the name starts at 6, so
  // the extension is appended at 10.
  const size_t cut = point != std::string::npos && point >= nameStart ? point : fileName.size();
  fileName.replace(cut, std::string::npos, MacroWildcard.substr(ext));
}

std::string MacroSlotTitle(std::string_view slotPath) {
  return slotPath.empty() ? std::string() : NameWithoutExt(slotPath);
}

std::string ProgramDir() {
  std::string dir = ProgramDirectory();
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string MacroSlotFileName() {
  return OwnFileName(".MKD");
}
