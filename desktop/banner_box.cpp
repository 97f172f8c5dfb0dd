/*
 * Composes a fixed notice and paints it inside a line frame. BannerText marks the lines to be
 * centred with a leading control character, Lines splits the text again at each draw, and Draw
 * strips the mark and works out the indent. CalcBounds keeps the box in the middle of its owner.
 */
#include "desktop/banner_box.h"

#include <algorithm>
#include <vector>

#include "tv/platform/text_rule.h"
#include "tv/views/group.h"

namespace {

constexpr char kCentre = kCenterChar;

// Single-line frame: corners, horizontal and vertical lines.
constexpr char32_t kTopLeft = U'┌', kTopRight = U'┐', kBottomLeft = U'└', kBottomRight = U'┘',
                   kHorizontal = U'─', kVertical = U'│';

// The pieces are views into text, which must outlive them; Draw therefore keeps its string in a
// local. An empty text gives one empty line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

TBannerBox::TBannerBox(const TRect& bounds) : TStaticText(bounds, BannerText()) {
  Options |= ofCentered;
}

std::string TBannerBox::BannerText() {
  // An empty line first, then the title; every line is centred.
  const std::string_view lines[] = {
      kProgramTitle,
      "",
      "Ein Editor für TeX und LaTeX",
      "mit Übersetzer-, Vorschau- und Druckaufruf,",
      "Fehlersuche im Protokoll, Befehlsprüfung,",
      "Textbausteinen und Tastaturmakros.",
      "",
      "Entwickelt vom ZOLT-Team,",
      "frei verwendbar und weiterzugeben.",
      "",
      "Hilfe zu jeder Stelle mit F1,",
      "das Menü mit F10.",
  };
  std::string text;
  for (std::string_view line : lines) {
    // The break comes before each line, not after it, which yields the empty first line and no
    // empty last one.
    text += '\n';
    if (!line.empty()) text += kCentre;
    text += line;
  }
  return text;
}

std::string_view TBannerBox::GetPalette() const {
  return {"\x01", 1};
}

void TBannerBox::Draw() {
  const uint8_t color = MapColor(1);
  const int w = Size.x, h = Size.y;
  TDrawBuffer b(w);
  if (w <= 0 || h <= 0) return;

  b.MoveChar(0, kHorizontal, color, w);
  b.PutChar(0, kTopLeft);
  b.PutChar(w - 1, kTopRight);
  WriteLine(0, 0, w, 1, b);

  const std::string content = GetText();
  const std::vector<std::string_view> lines = Lines(content);
  const int inner = std::max(0, w - 2);
  for (int y = 1; y < h - 1; ++y) {
    b.MoveChar(0, U' ', color, w);
    b.PutChar(0, kVertical);
    b.PutChar(w - 1, kVertical);
    const size_t index = static_cast<size_t>(y - 1);
    if (index < lines.size() && inner > 0) {
      std::string_view line = lines[index];
      int indent = 0;
      if (!line.empty() && line.front() == kCentre) {
        line.remove_prefix(1);
        // With 40 inner cells the 14 characters of the title get an indent of 13. A line wider
        // than the box would give a negative value and starts at 0 instead.
        indent = std::max(0, (inner - static_cast<int>(DisplayLength(line))) / 2);
      }
      // The text gets a buffer of its own, only as wide as the room left, so a long line is cut
      // before it reaches the right border.
      TDrawBuffer text(inner - indent);
      text.MoveChar(0, U' ', color, inner - indent);
      text.MoveStr(0, line, color);
      for (int x = 0; x < inner - indent; ++x) b[1 + indent + x] = text[x];
    }
    WriteLine(0, y, w, 1, b);
  }

  // In a box one row high the top edge stays; the bottom edge would overwrite it.
  if (h > 1) {
    b.MoveChar(0, kHorizontal, color, w);
    b.PutChar(0, kBottomLeft);
    b.PutChar(w - 1, kBottomRight);
    WriteLine(0, h - 1, w, 1, b);
  }
}

// The proposed delta is ignored: the size stays and only the position is worked out anew. A box of
// 50 x 16 in an owner of 80 x 23 goes to (15, 3). Without an owner the bounds stay as they are.
void TBannerBox::CalcBounds(TRect& bounds, TPoint) {
  bounds = GetBounds();
  if (!Owner) return;
  const TPoint at{(Owner->Size.x - Size.x) / 2, (Owner->Size.y - Size.y) / 2};
  bounds.Move(at.x - bounds.a.x, at.y - bounds.a.y);
}
