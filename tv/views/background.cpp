/*
 * Fills the whole view with one character, held in memory as Unicode but streamed as a single code
 * page 437 byte.
 */
#include "tv/views/background.h"

#include "tv/objects/stream.h"
#include "tv/platform/text_rule.h"

TBackground::TBackground(const TRect& bounds, char32_t pattern) : TView(bounds), Pattern(pattern) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

TBackground::TBackground(TStream& s) : TView(s) {
  Pattern = Cp437ToUnicode(s.ReadU8());
}

void TBackground::Store(TStream& s) const {
  TView::Store(s);
  int byte = UnicodeToCp437(Pattern);
  // A pattern with no code page 437 equivalent is stored as a space.
  s.WriteU8(byte < 0 ? ' ' : static_cast<uint8_t>(byte));
}

std::string_view TBackground::GetPalette() const {
  return {"\x01", 1};
}

void TBackground::Draw() {
  TDrawBuffer b(Size.x);
  b.MoveChar(0, Pattern, MapColor(1), Size.x);
  WriteLine(0, 0, Size.x, Size.y, b);
}
