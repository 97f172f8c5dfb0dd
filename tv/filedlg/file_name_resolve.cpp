/*
 * Expands the input to a full path first and considers the mask's extension afterwards, so the
 * tests for an existing entry and for a missing extension see the final name. When an extension is
 * to be added, the directory is searched for a matching file before the extension is simply
 * appended.
 */
#include "tv/filedlg/file_name_resolve.h"

#include <sys/stat.h>

#include "tv/filedlg/file_collection.h"
#include "tv/filedlg/file_mask.h"
#include "tv/platform/host_path.h"

namespace {

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Exists(const std::string& path) {
  // lstat does not follow links, so a symbolic link with a missing target still counts as existing
  // and keeps its name.
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

// The mask's extension with its point, when it is a plain one ("*.tex" gives ".tex").
std::string PlainExtension(std::string_view mask) {
  std::string dir, name;
  SplitFileName(mask, dir, name);
  const size_t point = name.rfind('.');
  // A mask such as "*.*" gets past this test but yields ".*", which the wildcard check below turns
  // into an empty result.
  if (point == std::string::npos || point + 1 == name.size()) return {};
  const std::string ext = name.substr(point);
  return IsWildcard(ext) ? std::string() : ext;
}

}  // namespace

std::string FileDialogFullName(std::string_view input, std::string_view directory,
                               std::string_view mask) {
  const std::string_view text = Trim(input);
  std::string full = ExpandFileName(!text.empty() && text.front() == '/'
                                        ? std::string(text)
                                        : std::string(directory) + std::string(text));
  std::string dir, name;
  SplitFileName(full, dir, name);
  // A point anywhere counts as an extension, so ".profile" is left alone.
  if (name.empty() || name == ".." || IsWildcard(name) || name.find('.') != std::string::npos ||
      Exists(full))
    return full;
  const std::string ext = PlainExtension(mask);
  if (ext.empty()) return full;
  // An existing file spelled with the extension in another case is the one meant.
  TFileCollection found;
  // The name serves as a mask here, which ignores letter case. Directories are passed over, and
  // the first file in the collection's order wins.
  ReadDirectory(found, dir, name + ext);
  for (int i = 0; i < found.Count(); ++i)
    if (!found.RecAt(i)->IsDirectory()) return dir + found.RecAt(i)->Name;
  return full + ext;
}
