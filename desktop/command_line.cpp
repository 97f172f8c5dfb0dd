#include "desktop/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/file_names.h"

bool FileCanBeRead(const std::string& name) {
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  const bool isFile = fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
  close(fd);
  return isFile;
}

bool IsDirectoryName(const std::string& name) {
  struct stat info;
  return stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

TCommandLineAction CommandLineAction(std::string_view argument,
                                     const std::function<bool(const std::string&)>& fileExists,
                                     const std::function<bool(const std::string&)>& isDirectory) {
  std::string name(argument);
  if (name.empty()) return {};
  if (name.back() == '/') name += "*.*";
  if (name.find_first_of("?*") != std::string::npos)
    return {TCommandLineAction::Kind::FileDialog, name};

  // The extension is looked for in the last component only: a point in a directory name
  // ("V1.2BETA/README", "../diss") says nothing about the file's own name.
  const std::string base = NameWithExt(name);
  const size_t point = base.find('.');
  const bool hasExtension = point != std::string::npos && base.size() - point - 1 <= 3;
  if (hasExtension) return {TCommandLineAction::Kind::OpenFile, ExpandPath(name)};
  if (fileExists(name)) return {TCommandLineAction::Kind::OpenFile, ExpandPath(name)};
  // A directory opens the file dialog there, like a name ending in '/'.
  if (isDirectory(name)) return {TCommandLineAction::Kind::FileDialog, name + "/*.*"};
  return {TCommandLineAction::Kind::OpenFile, ExpandPath(name + ".tex")};
}
