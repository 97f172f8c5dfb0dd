#include "base/input_file_lookup.h"

#include <sys/stat.h>

#include <vector>

#include "base/file_names.h"

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// dir + "/" + name, or name alone in the current directory (dir empty).
std::string Joined(std::string_view dir, std::string_view name) {
  if (dir.empty()) return ExpandPath(name);
  return ExpandPath(std::string(dir) + "/" + std::string(name));
}

// The directory of a window's or main file's name, made absolute; empty for no name.
std::string DirectoryOf(std::string_view file) {
  if (file.empty()) return {};
  const std::string full = ExpandPath(file);
  const std::string dir = DirectoryPart(full);
  return dir.empty() ? std::string("/") : dir;
}

}  // namespace

std::string FindInputFile(std::string_view name, std::string_view currentFile,
                          std::string_view mainFile) {
  const std::string withTex = std::string(name) + ".tex";
  std::vector<std::string> dirs;
  if (!name.empty() && name.front() == '/') {
    dirs.push_back({});
  } else {
    for (const std::string& dir : {DirectoryOf(currentFile), DirectoryOf(mainFile)})
      if (!dir.empty()) dirs.push_back(dir);
    dirs.push_back({});  // the current directory
  }
  for (const std::string& dir : dirs)
    for (const std::string& candidate : {std::string(name), withTex})
      if (const std::string path = Joined(dir, candidate); IsRegularFile(path)) return path;
  const bool hasExtension = NameWithExt(name).find('.') != std::string::npos;
  return Joined(dirs.front(), hasExtension ? std::string(name) : withTex);
}
