/*
 * Sizes and draws a menu as a framed box with one row per item, the first on row 1. MenuSize gives
 * the size wanted before the box exists, but the menu walk may cut it down to fit the host.
 * GetItemRect and Draw therefore both stop short of the bottom frame row.
 */
#include "tv/menus/menu_view.h"

#include <algorithm>

namespace {
// Blank columns between an item's text and its key text, and room for the submenu marker.
constexpr int kKeyTextGap = 2;
constexpr int kMarkerWidth = 2;
constexpr int kMinInterior = 6;
}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent)
    : TMenuView(bounds, menu, parent) {
  State |= sfShadow;
}

TMenuBox::TMenuBox(TStream& s) : TMenuView(s) {}

TPoint TMenuBox::MenuSize(const TMenu* menu) {
  int interior = kMinInterior;
  int rows = 0;
  if (menu) {
    for (const TMenuItem* item = menu->Items; item; item = item->Next, ++rows) {
      if (item->IsSeparator()) continue;
      // A blank on either side of the text: "~O~pen" with key text "F3" needs 1 + 4 + 1, then 2 +
      // 2, so 10 inside and 12 with the frame.
      int width = 1 + CStrLen(item->Text()) + 1;
      int keyText = CStrLen(item->KeyText());
      if (keyText > 0) width += kKeyTextGap + keyText;
      if (item->IsSubMenu()) width += kMarkerWidth;
      interior = std::max(interior, width);
    }
  }
  return {interior + 2, rows + 2};
}

// One row per item inside the frame.
TRect TMenuBox::GetItemRect(TMenuItem* item) {
  if (!Menu || !item) return {};
  int y = 1;
  for (TMenuItem* p = Menu->Items; p; p = p->Next, ++y) {
    if (p == item) return y < Size.y - 1 ? TRect(1, y, Size.x - 1, y + 1) : TRect();
  }
  return {};
}

void TMenuBox::Draw() {
  const uint8_t frame = MapColor(1);
  const uint16_t normal = GetColor(0x0301), selected = GetColor(0x0604);
  const uint16_t disabled = GetColor(0x0202), selectedDisabled = GetColor(0x0505);
  const int w = Size.x;
  TDrawBuffer b(w);

  auto border = [&](char32_t left, char32_t fill, char32_t right) {
    b.MoveChar(0, fill, frame, w);
    b.PutChar(0, left);
    b.PutChar(w - 1, right);
  };

  border(U'┌', U'─', U'┐');
  WriteLine(0, 0, w, 1, b);
  int y = 1;
  for (TMenuItem* item = Menu ? Menu->Items : nullptr; item && y < Size.y - 1;
       item = item->Next, ++y) {
    if (item->IsSeparator()) {
      border(U'├', U'─', U'┤');
    } else {
      bool enabled = ItemEnabled(item);
      uint16_t color =
          item == Current ? (enabled ? selected : selectedDisabled) : (enabled ? normal : disabled);
      border(U'│', U' ', U'│');
      b.MoveChar(1, U' ', static_cast<uint8_t>(color), w - 2);
      b.MoveCStr(2, item->Text(), color);
      // The key text ends just before this column: at width 12, "F3" fills columns 8 and 9, and 10
      // stays blank.
      int right = w - 2;  // the blank before the right frame
      if (item->IsSubMenu()) {
        b.PutChar(right - 1, U'►');
        right -= kMarkerWidth;
      }
      std::string_view keyText = item->KeyText();
      if (!keyText.empty()) {
        int len = CStrLen(keyText);
        // Copies the low byte into both halves, 0x1F to 0x1F1F, so a "~" in the key text changes
        // no colour.
        b.MoveCStr(right - len, keyText, static_cast<uint16_t>((color & 0xFF) * 0x101));
      }
    }
    WriteLine(0, y, w, 1, b);
  }
  // Fills the rows left over when the box is taller than its list.
  for (; y < Size.y - 1; ++y) {
    border(U'│', U' ', U'│');
    WriteLine(0, y, w, 1, b);
  }
  border(U'└', U'─', U'┘');
  WriteLine(0, Size.y - 1, w, 1, b);
}
