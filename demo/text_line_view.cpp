/*
 * Paints one text line over a blank area that grows with its owner's right and bottom edges.
 */
#include "demo/text_line_view.h"

TTextLineView::TTextLineView(const TRect& bounds, std::string_view text)
    : TView(bounds), Text(text) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

// Colour 1 is the window's interior (its scroller colour).
std::string_view TTextLineView::GetPalette() const {
  return {"\x06", 1};
}

void TTextLineView::Draw() {
  TDrawBuffer b(Size.x);
  const uint8_t color = MapColor(1);
  b.MoveChar(0, U' ', color, Size.x);
  // The blank rows go out before the text enters the buffer, because WriteLine repeats the same
  // buffer in each row.
  WriteLine(0, 1, Size.x, Size.y - 1, b);
  b.MoveStr(1, Text, color);
  WriteLine(0, 0, Size.x, 1, b);
}
