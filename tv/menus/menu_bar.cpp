/*
 * Lays out a menu's items side by side on one row and draws them. GetItemRect and Draw each walk
 * the list with the same start column and widths; they must change together, or boxes open away
 * from their entries.
 */
#include "tv/menus/menu_view.h"

TMenuBar::TMenuBar(const TRect& bounds, TMenu* menu) : TMenuView(bounds, menu) {
  GrowMode = gfGrowHiX;
  Options |= ofPreProcess;
}

TMenuBar::TMenuBar(TStream& s) : TMenuView(s) {}

// Items start in column 1; each takes its text and a blank on either side.
TRect TMenuBar::GetItemRect(TMenuItem* item) {
  if (!Menu || !item) return {};
  int x = 1;
  for (TMenuItem* p = Menu->Items; p; p = p->Next) {
    // "~F~ile" counts 4 columns plus 2 blanks, so as the first item it covers columns 1 to 6 and
    // the next starts at 7.
    int width = CStrLen(p->Text()) + 2;
    if (p == item) return TRect(x, 0, x + width, 1);
    x += width;
  }
  return {};
}

void TMenuBar::Draw() {
  const uint16_t normal = GetColor(0x0301), selected = GetColor(0x0604);
  const uint16_t disabled = GetColor(0x0202), selectedDisabled = GetColor(0x0505);
  TDrawBuffer b(Size.x);
  b.MoveChar(0, U' ', static_cast<uint8_t>(normal), Size.x);
  if (Menu) {
    int x = 1;
    for (TMenuItem* item = Menu->Items; item && x < Size.x; item = item->Next) {
      std::string_view text = item->Text();
      int width = CStrLen(text) + 2;
      bool enabled = ItemEnabled(item);
      uint16_t color =
          item == Current ? (enabled ? selected : selectedDisabled) : (enabled ? normal : disabled);
      b.MoveChar(x, U' ', static_cast<uint8_t>(color), width);
      b.MoveCStr(x + 1, text, color);
      x += width;
    }
  }
  WriteLine(0, 0, Size.x, 1, b);
}
