/*
 * Checks a word byte by byte and puts it in single quotes only when some byte could mean something
 * to the shell.
 */
#include "toolchain/shell_word.h"

#include <algorithm>

namespace {

bool IsPlainByte(char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  return std::string_view("._/+-,:@%").find(c) != std::string_view::npos;
}

}  // namespace

bool IsPlainShellWord(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsPlainByte);
}

std::string ShellWord(std::string_view text) {
  if (IsPlainShellWord(text)) return std::string(text);
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}
