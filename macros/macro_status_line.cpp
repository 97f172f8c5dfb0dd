#include "macros/macro_status_line.h"

#include "tv/platform/text_rule.h"
#include "tv/views/screen.h"

TMacroStatusLine::TMacroStatusLine(std::string_view text)
    : TView(TRect(0, TScreen::Height() - 1, TScreen::Width(), TScreen::Height())), Text(text) {
  // The row follows the bottom of the screen when the terminal changes its size.
  GrowMode = gfGrowLoY | gfGrowHiY | gfGrowHiX;
  const size_t width = static_cast<size_t>(TScreen::Width() > 0 ? TScreen::Width() : 0);
  const size_t length = DisplayLength(Text);
  if (length < width) Text.append(width - length, ' ');
}

void TMacroStatusLine::Draw() {
  const uint8_t color = MapColor(4);
  TDrawBuffer b(Size.x);
  b.MoveChar(0, U' ', color, Size.x);
  b.MoveStr(0, Text, color);
  WriteLine(0, 0, Size.x, 1, b);
}
