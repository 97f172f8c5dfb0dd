/*
 * Turns a directory path into indented list rows: the path is cut into components, its
 * subdirectories are read through a temporary file list, and the rows are added from the root
 * down, each with the full path it stands for.
 */
#include "tv/filedlg/dir_tree.h"

#include <vector>

#include "tv/filedlg/file_collection.h"
#include "tv/platform/host_path.h"

int BuildDirTree(TDirCollection& list, const std::string& dirText) {
  list.FreeAll();
  const std::string dir = ExpandFileName(WithTrailingSlash(dirText));

  std::vector<std::string> parts;
  for (size_t pos = 1; pos < dir.size();) {
    const size_t slash = dir.find('/', pos);
    parts.push_back(dir.substr(pos, slash - pos));
    pos = slash + 1;
  }

  // The subdirectories, sorted as the file list sorts them.
  TFileCollection entries;
  // The empty mask keeps dot names out; plain files are dropped below.
  ReadDirectory(entries, dir, "");
  std::vector<std::string> subdirs;
  for (int i = 0; i < entries.Count(); ++i) {
    const TSearchRec* rec = entries.RecAt(i);
    if (rec->IsDirectory() && rec->Name != "..") subdirs.push_back(rec->Name);
  }

  list.Add("/", "/");
  std::string path = "/";
  for (size_t i = 0; i < parts.size(); ++i) {
    path += parts[i] + "/";
    const bool branches = i + 1 < parts.size() || !subdirs.empty();
    list.Add(std::string(2 * i, ' ') + (branches ? "└─┬" : "└──") + parts[i], path);
  }
  const std::string indent(2 * parts.size(), ' ');
  for (size_t i = 0; i < subdirs.size(); ++i)
    list.Add(indent + (i + 1 < subdirs.size() ? "├──" : "└──") + subdirs[i],
             dir + subdirs[i] + "/");
  // The root is row 0, so /home/user/ with its two parts returns 2.
  return static_cast<int>(parts.size());
}
