// The resource file the program runs with and the numbered message texts taken from it. Both
// exist while the application object does; it opens them first thing and owns them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tv/objects/resource_file.h"
#include "tv/objects/string_list.h"

// The path of the resource file, beside the program file.
extern std::string ResourceFileName;

// The open resource file ("MenuBar", "StatusLine", "Strings" and the dialogs), or nullptr.
extern TResourceFile* ResourceFile;
// The texts of "Strings", or nullptr.
extern TStringList* MessageStrings;

// The resource of that name as a T, or nullptr (no resource file, unknown name, another
// class). The caller owns the result.
template <class T>
std::unique_ptr<T> GetResource(std::string_view name) {
  if (!ResourceFile) return nullptr;
  std::unique_ptr<TStreamable> object(ResourceFile->Get(name));
  T* typed = dynamic_cast<T*>(object.get());
  if (!typed) return nullptr;
  object.release();
  return std::unique_ptr<T>(typed);
}
