// Host path helpers of the standard dialogs. '/' is the only separator; names keep their case.
// A directory as these dialogs keep it ends in '/' ("/" for the root).
#pragma once

#include <string>
#include <string_view>

// The current directory with a trailing '/', or "/" when the system cannot tell it.
std::string CurrentDirectory();
// The absolute, lexically normalised form of path: relative paths are taken from the current
// directory; "//" and "." vanish, ".." removes the component before it (never above the root).
// A trailing '/' of the input is kept (so a directory stays recognisable); links are not
// resolved.
std::string ExpandFileName(std::string_view path);
// path taken apart at its last '/': dir gets everything up to and including it (empty when
// there is none), name the rest.
void SplitFileName(std::string_view path, std::string& dir, std::string& name);
// dir with a trailing '/' added when it has none (an empty dir stays empty).
std::string WithTrailingSlash(std::string_view dir);
// Whether path names an existing directory (links followed).
bool IsDirectory(const std::string& path);
// Whether path can name a file to open or create: not empty, not ending in '/', no NUL byte,
// and its directory part is an existing directory.
bool IsValidFileName(const std::string& path);
