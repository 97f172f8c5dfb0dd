#include "tv/filedlg/file_mask.h"

#include <vector>

#include "tv/platform/text_rule.h"

namespace {

// Folds the letters whose case the mask ignores.
char32_t FoldCase(char32_t ch) {
  if (ch >= U'A' && ch <= U'Z') return ch + 32;
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return ch + 32;  // À..Þ except ×
  return ch;
}

std::vector<char32_t> FoldedCharacters(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t pos = 0; pos < text.size();) {
    char32_t ch = 0;
    const size_t used = DecodeDisplayChar(text, pos, ch);
    // A byte that is not UTF-8 keeps its own value, so that it only matches itself.
    out.push_back(used == 1 ? FoldCase(static_cast<unsigned char>(text[pos])) : FoldCase(ch));
    pos += used == 0 ? 1 : used;
  }
  return out;
}

// Wildcard match that backtracks to the last '*'.
bool WildcardMatch(const std::vector<char32_t>& n, const std::vector<char32_t>& m) {
  size_t ni = 0, mi = 0;
  size_t starMask = m.size(), starName = 0;
  while (ni < n.size()) {
    if (mi < m.size() && m[mi] == U'*') {
      starMask = mi++;
      starName = ni;
    } else if (mi < m.size() && (m[mi] == U'?' || m[mi] == n[ni])) {
      ++mi;
      ++ni;
    } else if (starMask != m.size()) {
      mi = starMask + 1;
      ni = ++starName;
    } else {
      return false;
    }
  }
  while (mi < m.size() && m[mi] == U'*') ++mi;
  return mi == m.size();
}

}  // namespace

bool FileMatchesMask(std::string_view name, std::string_view mask) {
  if (mask.empty()) return false;
  const std::vector<char32_t> n = FoldedCharacters(name);
  std::vector<char32_t> m = FoldedCharacters(mask);
  if (WildcardMatch(n, m)) return true;
  if (m.size() >= 2 && m[m.size() - 2] == U'.' && m.back() == U'*') {
    m.resize(m.size() - 2);
    return !m.empty() && WildcardMatch(n, m);
  }
  return false;
}

bool IsWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}
