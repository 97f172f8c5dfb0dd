#include "tv/editors/indicator.h"

#include <algorithm>
#include <string>

namespace {
constexpr char kIndicatorPalette[] = "\x02\x03";
constexpr char32_t kModifiedMark = U'☼';
}  // namespace

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) {
  GrowMode = gfGrowLoY | gfGrowHiY;
}

TIndicator::TIndicator(TStream& s) : TView(s) {}

std::string_view TIndicator::GetPalette() const {
  return {kIndicatorPalette, 2};
}

void TIndicator::SetValue(TPoint location, bool modified) {
  if (location == Location && modified == Modified) return;
  Location = location;
  Modified = modified;
  // A position too long for the view widens it, so that line and column show whole.
  const int needed = static_cast<int>(PositionText().size()) + 1;
  if (needed > Size.x) GrowTo(needed, Size.y);
  DrawView();
}

std::string TIndicator::PositionText() const {
  return " " + std::to_string(Location.y + 1) + ":" + std::to_string(Location.x + 1) + " ";
}

void TIndicator::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state == sfDragging) DrawView();
}

void TIndicator::Draw() {
  const bool dragging = GetState(sfDragging);
  const uint8_t color = MapColor(dragging ? 2 : 1);
  TDrawBuffer b(Size.x);
  b.MoveChar(0, dragging ? U'─' : U'═', color, Size.x);
  if (Modified) b.PutChar(0, kModifiedMark);
  // " line:column ", placed so that the colon stands in column 8 while it fits, further left
  // when a long position needs the room.
  const std::string line = std::to_string(Location.y + 1);
  const std::string text = PositionText();
  const int left = std::min(8 - static_cast<int>(line.size() + 1),
                            Size.x - static_cast<int>(text.size()));
  b.MoveStr(std::max(0, left), text, color);
  WriteLine(0, 0, Size.x, 1, b);
}
