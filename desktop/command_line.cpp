#include "desktop/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/file_names.h"
#include "tv/platform/regular_file.h"

bool FileCanBeRead(const std::string& name) {
  struct stat info;
  if (stat(name.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  // A FIFO or device is taken as the file meant, so that opening it says why it is refused;
  // it is never opened here (that could hang).
  if (!S_ISREG(info.st_mode)) return true;
  const int fd = OpenRegularFile(name, O_RDONLY);
  if (fd < 0) return false;
  close(fd);
  return true;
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
