/*
 * Turns "~"-marked texts and key events into hot keys that can be compared, and moves through
 * UTF-8 text by whole characters. Hot keys are folded to upper-case ASCII before they are matched.
 * The position helpers all rest on NextCharPos, which decodes forwards; stepping back, counting
 * and cutting are repeated forward steps.
 */
#include "tv/controls/control_text.h"

#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"

namespace {
char UpperAscii(char32_t ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<char>(ch - 'a' + 'A');
  if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return static_cast<char>(ch);
  return 0;
}
}  // namespace

char HotKey(std::string_view text) {
  size_t at = text.find('~');
  if (at == std::string_view::npos || at + 1 >= text.size()) return 0;
  return UpperAscii(static_cast<unsigned char>(text[at + 1]));
}

uint16_t GetAltCode(char ch) {
  char up = UpperAscii(static_cast<unsigned char>(ch));
  if (up >= 'A' && up <= 'Z') return static_cast<uint16_t>(ScanCodeOfLetter(up) << 8);
  if (up == '0') return kbAlt0;
  if (up >= '1' && up <= '9') return static_cast<uint16_t>(kbAlt1 + (up - '1') * 0x100);
  return 0;
}

// The test for 0 matters because UpperAscii also gives 0 for keys that type nothing, which would
// otherwise match a text without a hot key. hot must already be upper case, as HotKey returns it.
bool IsHotKeyEvent(const TEvent& event, char hot, bool plainToo) {
  if (event.What != evKeyDown || hot == 0) return false;
  if (event.KeyDown.KeyCode == GetAltCode(hot)) return true;
  return plainToo && UpperAscii(TypedChar(event.KeyDown)) == hot;
}

char32_t TypedChar(const TKeyEventData& key) {
  char32_t ch = key.Char;
  if (ch == 0) {
    uint8_t code = key.CharCode();
    ch = code < 0x80 ? code : Cp437ToUnicode(code);
  }
  return ch >= 0x20 && ch != 0x7F ? ch : 0;
}

size_t NextCharPos(std::string_view text, size_t pos) {
  if (pos >= text.size()) return text.size();
  char32_t ch;
  return pos + DecodeDisplayChar(text, pos, ch);
}

// Scans from the start, since character lengths are found going forwards. In "a€b" the euro sign
// fills bytes 1 to 3, so pos 2 gives 1.
size_t CharBoundary(std::string_view text, size_t pos) {
  if (pos >= text.size()) return text.size();
  size_t at = 0;
  while (at < text.size()) {
    size_t next = NextCharPos(text, at);
    if (next > pos) return at;
    at = next;
  }
  return text.size();
}

size_t PrevCharPos(std::string_view text, size_t pos) {
  if (pos == 0) return 0;
  if (pos > text.size()) pos = text.size();
  return CharBoundary(text, pos - 1);
}

int CharsBetween(std::string_view text, size_t from, size_t to) {
  int n = 0;
  if (to > text.size()) to = text.size();
  while (from < to) {
    from = NextCharPos(text, from);
    ++n;
  }
  return n;
}

size_t AdvanceChars(std::string_view text, size_t pos, int n) {
  while (n-- > 0 && pos < text.size()) pos = NextCharPos(text, pos);
  return pos > text.size() ? text.size() : pos;
}

std::string_view CutAtChar(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t at = 0;
  while (at < text.size()) {
    size_t next = NextCharPos(text, at);
    // With "a€" and maxBytes 3 the second character would end at 4, so just "a" is kept.
    if (next > maxBytes) break;
    at = next;
  }
  return text.substr(0, at);
}
