/*
 * Draws radio buttons in columns and keeps the cursor's item, Sel, apart from the marked one,
 * Value. Draw asks Column for an item's left edge and Mark for its bullet; Press changes Value and
 * redraws. TranslateKey runs before the cluster's own key handling, takes Insert itself and
 * rewrites the keys that leave the cluster.
 */
#include "tv/nav/radio_buttons.h"

#include <algorithm>

#include "tv/controls/stream_ids.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"
#include "tv/views/group.h"

namespace {
constexpr int kMarkWidth = 5;
}

bool TNavRadioButtons::Mark(int item) {
  // The sign is tested first, because -1 cast to unsigned would match a Value of 0xFFFFFFFF.
  return item >= 0 && Value == static_cast<uint32_t>(item);
}

void TNavRadioButtons::Press(int item) {
  Value = static_cast<uint32_t>(item);
  DrawView();
}

int TNavRadioButtons::Column(int item) const {
  if (Size.y <= 0) return 0;
  const int n = static_cast<int>(Strings.size());
  int start = 0;
  // Adds up the widest entry of each column to the left: with Size.y 3, item 7 lies in column 2,
  // so items 0 to 2 and 3 to 5 are measured.
  for (int column = 0; column < item / Size.y; ++column) {
    int widest = 0;
    for (int i = column * Size.y; i < (column + 1) * Size.y && i < n; ++i)
      widest = std::max(widest, kMarkWidth + CStrLen(Strings[i]));
    start += widest;
  }
  return start;
}

void TNavRadioButtons::Draw() {
  const uint16_t normal = GetColor(0x0301), current = GetColor(0x0402);
  TDrawBuffer blank(Size.x);
  blank.MoveChar(0, U' ', static_cast<uint8_t>(normal), Size.x);
  for (int y = 0; y < Size.y; ++y) WriteLine(0, y, Size.x, 1, blank);
  if (Size.y < 1) return;
  const bool focused =
      (State & (sfSelected | sfActive | sfFocused)) == (sfSelected | sfActive | sfFocused);
  const std::string bullet = EncodeUtf8(Cp437ToUnicode(7));
  for (int item = 0; item < static_cast<int>(Strings.size()); ++item) {
    int col = Column(item), row = item % Size.y;
    if (col >= Size.x) continue;
    bool isCurrent = focused && item == Sel;
    uint16_t color = isCurrent ? current : normal;
    bool enabled = ButtonState(item), marked = Mark(item);
    std::string mark = enabled ? (marked ? " (" + bullet + ") " : " ( ) ")
                               : (marked ? " -" + bullet + "- " : " - - ");
    TDrawBuffer entry(Size.x - col);
    entry.MoveChar(0, U' ', static_cast<uint8_t>(color), entry.Width());
    entry.MoveStr(0, mark, static_cast<uint8_t>(color));
    entry.MoveCStr(kMarkWidth, Strings[item], color);
    WriteLine(col, row, entry.Width(), 1, entry);
    // Offset 2 is the place of the bullet between the brackets.
    if (isCurrent) Cursor = {col + 2, row};
  }
}

void TNavRadioButtons::TranslateKey(TEvent& event) {
  // Outside the focused phase the key is left untouched for other views; a cluster without an
  // owner counts as focused.
  const bool focusedPhase = !Owner || Owner->Phase == TPhase::Focused;
  if (!focusedPhase) return;
  const int last = static_cast<int>(Strings.size()) - 1;
  switch (event.KeyDown.KeyCode) {
    case kbIns:
      Press(Sel);
      DrawView();
      ClearEvent(event);
      break;
    case kbDown:
      if (Sel == last) NavSetKey(event, kbTab);
      break;
    case kbUp:
      if (Sel == 0) NavSetKey(event, kbShiftTab);
      break;
    case kbEnter:
      if (!NavProbe(*this, cmProbeDefault, nullptr)) NavSetKey(event, kbTab);
      break;
    default:
      break;
  }
}

void TNavRadioButtons::SizeLimits(TPoint& min, TPoint& max) {
  TCluster::SizeLimits(min, max);
  min = {1, 1};
}
