/*
 * Looks for the help file in the current directory first, then beside the program, and returns an
 * empty string when neither place has a regular file of that name.
 */
#include "help/help_file_name.h"

#include <filesystem>
#include <system_error>

#include "base/own_file_name.h"

namespace {

bool IsFile(const std::string& path) {
  // Given an error code, is_regular_file reports a path it cannot examine as false instead of
  // throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string HelpFileNameIn(std::string_view programDirectory) {
  const std::string here(kHelpFileBaseName);
  if (IsFile(here)) return here;
  if (programDirectory.empty()) return {};
  std::string beside(programDirectory);
  if (beside.back() != '/') beside += '/';
  beside += kHelpFileBaseName;
  return IsFile(beside) ? beside : std::string();
}

std::string HelpFileName() {
  return HelpFileNameIn(ProgramDirectory());
}
