/*
 * Determines the path of the running program and keeps it in one static string, from which the
 * names of companion files are built. SetProgramPath asks the system first and falls back to argv0
 * and PATH, while SetProgramFile stores a path directly. One of the setters has to run before the
 * getters, which otherwise work with an empty path.
 */
#include "base/own_file_name.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "base/console_message.h"
#include "base/file_names.h"

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace {

std::string programFile;

// The path of the running binary as the system tells it, or "" when it cannot.
std::string PathFromSystem() {
#if defined(__linux__)
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return "";
    // readlink truncates silently, so a length that fills the buffer may mean a cut path; the
    // buffer doubles until room is left over.
    if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
#elif defined(__APPLE__)
  uint32_t size = 0;
  // With size 0 this call only stores the size needed.
  _NSGetExecutablePath(nullptr, &size);
  std::vector<char> buffer(size + 1);
  if (_NSGetExecutablePath(buffer.data(), &size) != 0) return "";
  char* real = realpath(buffer.data(), nullptr);
  if (!real) return ExpandPath(buffer.data());
  std::string result(real);
  free(real);
  return result;
#else
  return "";
#endif
}

bool IsExecutableFile(const std::string& path) {
  struct stat info;
  // Directories can pass X_OK too, hence the test for a regular file.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string SearchAlongPath(std::string_view name, std::string_view pathList) {
  if (name.empty()) return "";
  for (;;) {
    const size_t colon = pathList.find(':');
    std::string dir(pathList.substr(0, colon));
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/" + std::string(name);
    if (IsExecutableFile(candidate)) return ExpandPath(candidate);
    if (colon == std::string_view::npos) return "";
    pathList.remove_prefix(colon + 1);
  }
}

bool SetProgramPathFrom(std::string systemPath, const char* argv0) {
  programFile = std::move(systemPath);
  if (!programFile.empty()) return true;
  const std::string_view name = argv0 ? argv0 : "";
  if (name.find('/') != std::string_view::npos) {
    programFile = ExpandPath(name);
    return true;
  }
  const char* path = std::getenv("PATH");
  // An unset PATH becomes an empty list, which still counts as one empty entry, so the current
  // directory is searched.
  programFile = SearchAlongPath(name, path ? path : "");
  if (!programFile.empty()) return true;
  WriteConsoleMessage("Kann ZOLT.EXE nicht finden.\r\n");
  return false;
}

bool SetProgramPath(const char* argv0) {
  return SetProgramPathFrom(PathFromSystem(), argv0);
}

void SetProgramFile(std::string path) {
  programFile = std::move(path);
}

const std::string& ProgramFile() {
  return programFile;
}

std::string ProgramDirectory() {
  // For "/ZOLT" DirectoryPart gives "", which would look like an unknown program file.
  if (programFile.rfind('/') == 0) return "/";
  return DirectoryPart(programFile);
}

std::string OwnFileName(std::string_view ext) {
  if (programFile.empty()) return std::string(ext);
  const size_t slash = programFile.rfind('/');
  std::string result = slash == std::string::npos ? "" : programFile.substr(0, slash + 1);
  return result + NameWithoutExt(programFile) + std::string(ext);
}
