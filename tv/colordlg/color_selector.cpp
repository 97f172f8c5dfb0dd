/*
 * Draws a grid of colours and turns mouse and arrow input into one chosen colour, announced by
 * ColorChanged() through the owner. MaxColor() gives the last valid colour and bounds drawing,
 * input and loading alike. A cmColorSet broadcast travels the other way: it sets Color and redraws
 * without announcing, so the two directions do not feed each other.
 */
#include "tv/colordlg/color_selector.h"

#include <algorithm>

#include "tv/colordlg/color_dialog_ids.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"
#include "tv/views/group.h"

TColorSelector::TColorSelector(const TRect& bounds, TSelType selType)
    : TView(bounds), SelType(selType) {
  Options |= ofSelectable | ofFirstClick | ofFramed;
  EventMask |= evBroadcast;
}

TColorSelector::TColorSelector(TStream& s) : TView(s) {
  Color = s.ReadU8();
  SelType = s.ReadU8() == 0 ? TSelType::Background : TSelType::Foreground;
  // Clamped only now because MaxColor() depends on SelType, which follows Color in the stream. A
  // background selector storing 12 loads as 7.
  Color = static_cast<uint8_t>(std::min<int>(Color, MaxColor()));
}

uint16_t TColorSelector::StreamType() const {
  return kStreamColorSelector;
}

void TColorSelector::Store(TStream& s) const {
  TView::Store(s);
  s.WriteU8(Color);
  s.WriteU8(static_cast<uint8_t>(SelType));
}

void TColorSelector::Draw() {
  TDrawBuffer b(Size.x);
  for (int row = 0; row < Size.y; ++row) {
    b.MoveChar(0, U' ', 0x70, Size.x);
    for (int col = 0; col < 4; ++col) {
      const int c = row * 4 + col;
      if (c > MaxColor()) break;
      // The colour number serves as the attribute: a full block in foreground c on black fills the
      // cell with colour c.
      b.MoveChar(col * 3, U'█', static_cast<uint8_t>(c), 3);
      if (c == Color) {
        b.PutChar(col * 3 + 1, Cp437ToUnicode(8));
        if (c == 0) b.PutAttribute(col * 3 + 1, 0x70);  // black on black would not show
      }
    }
    WriteLine(0, row, Size.x, 1, b);
  }
}

void TColorSelector::ColorChanged() {
  TEvent e;
  e.What = evBroadcast;
  e.Message.Command =
      SelType == TSelType::Foreground ? cmColorForegroundChanged : cmColorBackgroundChanged;
  e.Message.InfoPtr = this;
  e.Message.InfoInt = Color;
  if (Owner) Owner->HandleEvent(e);
}

void TColorSelector::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  const int maxCol = MaxColor();
  switch (event.What) {
    case evMouseDown: {
      const uint8_t old = Color;
      do {
        const TPoint mouse = MakeLocal(event.Mouse.Where);
        // Cells are 3 columns wide, so x = 7 in row 1 gives 1 * 4 + 7 / 3 = colour 6. Columns from
        // 12 on belong to no cell.
        if (MouseInView(event.Mouse.Where) && mouse.x / 3 < 4) {
          const int c = mouse.y * 4 + mouse.x / 3;
          if (c >= 0 && c <= maxCol) Color = static_cast<uint8_t>(c);
        }
        DrawView();
      } while (MouseEvent(event, evMouseMove));
      // Dragging only redraws; the owner hears of the colour once, after release, and only if it
      // differs.
      if (Color != old) ColorChanged();
      ClearEvent(event);
      break;
    }
    case evKeyDown: {
      int c = Color;
      switch (event.KeyDown.KeyCode) {
        case kbLeft:
          c = c > 0 ? c - 1 : maxCol;
          break;
        case kbRight:
          c = c < maxCol ? c + 1 : 0;
          break;
        case kbUp:
          // Up from the top row goes to the bottom of the column to the left: with 16 colours 1
          // becomes 12, and 0 wraps to 15. Down is the exact reverse.
          c = c > 3 ? c - 4 : (c == 0 ? maxCol : c + maxCol - 4);
          break;
        case kbDown:
          c = c < maxCol - 3 ? c + 4 : (c == maxCol ? 0 : c - maxCol + 4);
          break;
        default:
          return;
      }
      Color = static_cast<uint8_t>(c);
      ColorChanged();
      DrawView();
      ClearEvent(event);
      break;
    }
    case evBroadcast:
      if (event.Message.Command == cmColorSet) {
        const auto attr = static_cast<uint8_t>(event.Message.InfoInt);
        // The background half drops bit 7, as there are just 8 background colours: 0x9E gives
        // background 1 and foreground 14.
        Color = SelType == TSelType::Background ? (attr >> 4) & 0x07 : attr & 0x0F;
        DrawView();
      }
      break;
    default:
      break;
  }
}
