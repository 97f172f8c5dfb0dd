/*
 * Works on paths mostly as plain text: expanding, splitting and adding slashes never look at the
 * file system beyond asking for the current directory. IsDirectory does look, and IsValidFileName
 * relies on it for the directory part.
 */
#include "tv/platform/host_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    // ERANGE means the buffer was too small, so it doubles from 256 to 512 and onwards; any other
    // error ends the search.
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return WithTrailingSlash(buffer.data());
}

std::string ExpandFileName(std::string_view path) {
  std::string full;
  if (path.empty() || path.front() != '/') full = CurrentDirectory();
  full += path;
  // Noted now because splitting drops the empty last component. For example "/a/./b/../c/" leaves
  // the parts a and c and becomes "/a/c/".
  const bool trailingSlash = full.back() == '/';

  std::vector<std::string_view> parts;
  // The parts are views into full, which must stay unchanged until the result is built.
  std::string_view rest = full;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string result;
  for (const std::string_view part : parts) {
    result += '/';
    result += part;
  }
  if (result.empty() || trailingSlash) result += '/';
  return result;
}

// The outputs are written while path is still being read, so path must not view dir or name.
// "/a/b" gives "/a/" and "b".
void SplitFileName(std::string_view path, std::string& dir, std::string& name) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) {
    dir.clear();
    name = path;
  } else {
    dir = path.substr(0, slash + 1);
    name = path.substr(slash + 1);
  }
}

std::string WithTrailingSlash(std::string_view dir) {
  std::string out(dir);
  if (!out.empty() && out.back() != '/') out += '/';
  return out;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsValidFileName(const std::string& path) {
  if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos) return false;
  std::string dir, name;
  SplitFileName(path, dir, name);
  if (name == "." || name == "..") return false;
  // A bare name has no directory part to check, as it belongs to the current directory.
  return dir.empty() ? true : IsDirectory(dir);
}
