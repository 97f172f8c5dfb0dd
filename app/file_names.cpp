/*
 * Takes path strings apart, makes them absolute, matches names against wildcard masks and pads
 * text to a width. Apart from the current directory, which ExpandPath asks the system for,
 * everything works on the text alone, so no file needs to exist. Matching and padding go by
 * characters rather than bytes.
 */
#include "app/file_names.h"

#include <unistd.h>

#include <cerrno>

#include <vector>

#include "app/char_boundary.h"

std::string NameWithExt(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Only the last point counts: "a/b.c.tex" gives "b.c", and ".tex" gives an empty name.
std::string NameWithoutExt(std::string_view path) {
  std::string name = NameWithExt(path);
  const size_t point = name.rfind('.');
  if (point != std::string::npos) name.erase(point);
  return name;
}

// The slash is dropped, so "/x" gives an empty string just as "x" does.
std::string DirectoryPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

namespace {

// The current directory, or "/" when the system cannot tell it.
std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "/";
    // ERANGE means the buffer was too short; it doubles until the path fits.
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

std::string ExpandPath(std::string_view path) {
  std::string full;
  if (path.empty() || path.front() != '/') {
    full = CurrentDirectory();
    full += '/';
  }
  full += path;

  // The parts are views into full, which must stay unchanged until the result is built.
  // "/a/./b/../c" becomes "/a/c"; symbolic links are not resolved, and ".." at the root is
  // dropped.
  std::vector<std::string_view> parts;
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
  if (parts.empty()) return "/";
  std::string result;
  for (const std::string_view part : parts) {
    result += '/';
    result += part;
  }
  return result;
}

namespace {

bool SameCharacterIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() != 1) return a == b;
  // Only ASCII letters are folded; longer characters must be equal byte for byte.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return lower(a[0]) == lower(b[0]);
}

// Wildcard match with backtracking to the last '*'.
bool WildcardMatch(std::string_view name, std::string_view mask) {
  const std::vector<std::string_view> n = SplitCharacters(name);
  const std::vector<std::string_view> m = SplitCharacters(mask);
  size_t ni = 0, mi = 0;
  size_t starMask = std::string_view::npos, starName = 0;
  while (ni < n.size()) {
    if (mi < m.size() && m[mi] == "*") {
      starMask = mi++;
      starName = ni;
    } else if (mi < m.size() && (m[mi] == "?" || SameCharacterIgnoringCase(m[mi], n[ni]))) {
      ++mi;
      ++ni;
    } else if (starMask != std::string_view::npos) {
      // The last star takes one more character and the rest is tried again: "*.c" on "a.b.c" fails
      // at "b", then matches from the second point.
      mi = starMask + 1;
      ni = ++starName;
    } else {
      return false;
    }
  }
  while (mi < m.size() && m[mi] == "*") ++mi;
  return mi == m.size();
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
  if (WildcardMatch(name, mask)) return true;
  // A final ".*" may also stand for no extension at all, so "*.*" finds "readme".
  if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*")
    return WildcardMatch(name, mask.substr(0, mask.size() - 2));
  return false;
}

std::string PadRight(std::string_view text, size_t width) {
  std::string padded(text);
  const size_t count = CharacterCount(text);
  // Longer text is kept whole, never cut.
  if (count < width) padded.append(width - count, ' ');
  return padded;
}

std::string TrimPaddingRight(std::string_view text) {
  const size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}
