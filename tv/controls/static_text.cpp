/*
 * Breaks a text into rows and paints them. WrapStaticText does the layout from plain values,
 * without a view. Draw gives it the result of the virtual GetText and the view's size, then writes
 * each row at its indent.
 */
#include "tv/controls/static_text.h"

#include "tv/controls/stream_ids.h"
#include "tv/objects/stream.h"
#include "tv/platform/text_rule.h"

namespace {
constexpr char kStaticTextPalette[] = "\x06";
bool IsBreak(char c) {
  return c == '\r' || c == '\n';
}
}  // namespace

TStaticText::TStaticText(const TRect& bounds, std::string_view text) : TView(bounds), Text(text) {}

TStaticText::TStaticText(TStream& s) : TView(s), Text(s.ReadStr()) {}

void TStaticText::Store(TStream& s) const {
  TView::Store(s);
  s.WriteStr(Text);
}

uint16_t TStaticText::StreamType() const {
  return kStaticTextType;
}

std::string TStaticText::GetText() const {
  return Text;
}

std::string_view TStaticText::GetPalette() const {
  return {kStaticTextPalette, 1};
}

std::vector<TStaticLine> WrapStaticText(std::string_view s, int width, int maxRows) {
  std::vector<TStaticLine> lines;
  // With no columns, a row would take no characters from the text.
  if (width <= 0) return lines;
  const size_t n = s.size();
  size_t p = 0;
  // Kept across rows, so the wrapped rows of a centred line are centred too.
  bool center = false;
  while (p < n && static_cast<int>(lines.size()) < maxRows) {
    while (p < n && s[p] == kCenterChar) {
      center = true;
      ++p;
    }
    // Take characters up to the width or the line break; remember the last blank that
    // follows a word, where the line may be wrapped.
    size_t start = p, q = p, wrapAt = std::string_view::npos;
    int cols = 0;
    bool inWord = false;
    while (q < n && !IsBreak(s[q]) && cols < width) {
      if (s[q] == ' ') {
        if (inWord) wrapAt = q;
        inWord = false;
      } else {
        inWord = true;
      }
      char32_t ch;
      q += DecodeDisplayChar(s, q, ch);
      ++cols;
    }
    size_t end = q;
    bool wrapped = q < n && !IsBreak(s[q]);
    // A word cut by the width moves to the next row: "one two" at width 6 stops inside "two" and
    // goes back to the blank at 3. A word longer than the width has no such blank and is split:
    // "abcdefgh" at width 5 gives "abcde" and "fgh".
    if (wrapped && s[q] != ' ' && inWord && wrapAt != std::string_view::npos) end = wrapAt;
    std::string_view text = s.substr(start, end - start);
    if (wrapped) {
      while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    }
    int len = static_cast<int>(DisplayLength(text));
    lines.push_back({std::string(text), center ? (width - len) / 2 : 0});
    p = end;
    // Blanks at the wrap point and before a line break are dropped.
    while (p < n && s[p] == ' ') ++p;
    // CR LF counts as one break. Two breaks in a row give an empty row, but a break at the very
    // end adds none.
    if (p < n && s[p] == '\r') {
      center = false;
      ++p;
      if (p < n && s[p] == '\n') ++p;
    } else if (p < n && s[p] == '\n') {
      center = false;
      ++p;
    }
  }
  return lines;
}

void TStaticText::Draw() {
  uint8_t color = MapColor(1);
  std::vector<TStaticLine> lines = WrapStaticText(GetText(), Size.x, Size.y);
  TDrawBuffer b(Size.x);
  // Rows below the text are written too, as blanks.
  for (int y = 0; y < Size.y; ++y) {
    b.MoveChar(0, U' ', color, Size.x);
    if (y < static_cast<int>(lines.size())) b.MoveStr(lines[y].Indent, lines[y].Text, color);
    WriteLine(0, y, Size.x, 1, b);
  }
}
