/*
 * Cuts paths at the last '/' through LastPos and pads or trims text with blanks; absolute paths
 * and masks are left to ExpandFileName and FileMatchesMask.
 */
#include "base/file_names.h"

#include <vector>

#include "base/char_boundary.h"
#include "tv/filedlg/file_mask.h"
#include "tv/platform/host_path.h"

size_t LastPos(char c, std::string_view text) {
  const size_t at = text.rfind(c);
  // at + 1 is also the 0-based index just after c: "a/b" gives 2, where "b" starts.
  return at == std::string_view::npos ? 0 : at + 1;
}

std::string NameWithExt(std::string_view path) {
  return std::string(path.substr(LastPos('/', path)));
}

std::string NameWithoutExt(std::string_view path) {
  std::string name = NameWithExt(path);
  const size_t point = name.rfind('.');
  if (point != std::string::npos) name.erase(point);
  return name;
}

std::string DirectoryPart(std::string_view path) {
  const size_t slash = LastPos('/', path);
  // Without the test for 0, slash - 1 would wrap round and the whole path would come back.
  return slash == 0 ? std::string() : std::string(path.substr(0, slash - 1));
}

std::string ExpandPath(std::string_view path) {
  std::string full = ExpandFileName(path);
  if (full.size() > 1 && full.back() == '/') full.pop_back();
  return full;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  return FileMatchesMask(name, mask);
}

std::string PadRight(std::string_view text, size_t width) {
  std::string padded(text);
  const size_t count = CharacterCount(text);
  // The comparison keeps the unsigned width - count from wrapping when text is longer.
  if (count < width) padded.append(width - count, ' ');
  return padded;
}

std::string TrimPaddingRight(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}
