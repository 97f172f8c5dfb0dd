// The tree the change-directory dialog shows: the root, each component of a directory's path
// one level deeper, and the directory's subdirectories below it:
//
//   /
//   └─┬home
//     └─┬user
//       ├──briefe
//       └──diss
#pragma once

#include <string>

#include "tv/filedlg/dir_collection.h"

// Fills list (emptied first) with the tree of the absolute directory dir (with or without a
// trailing '/'). Subdirectories are sorted by name ignoring case; those beginning with '.' are
// hidden and left out. Returns the index of dir's own entry.
int BuildDirTree(TDirCollection& list, const std::string& dir);
