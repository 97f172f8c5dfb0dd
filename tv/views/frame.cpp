/*
 * Draws the border of a window and turns mouse presses on it into commands or drags. Colours and
 * line style follow the frame's own active and dragging bits, while title, note, number, flags and
 * size limits are asked of the owning window at each draw. A press on the top row can close, zoom
 * or move the window, and one at the lower right corner can resize it. Close and zoom are posted
 * as commands; dragging runs directly on the window.
 */
#include "tv/views/frame.h"

#include <algorithm>

#include "tv/platform/text_rule.h"
#include "tv/views/window.h"

namespace {
// Palette: passive frame, passive title, active frame, active title, icons.
constexpr char kFramePalette[] = "\x01\x01\x02\x02\x03";

bool HasFlag(const TWindow* w, uint8_t flag) {
  return w && (w->Flags & flag);
}
}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

std::string_view TFrame::GetPalette() const {
  // The explicit length keeps the array's terminating zero out of the palette.
  return {kFramePalette, 5};
}

void TFrame::Draw() {
  auto* window = dynamic_cast<TWindow*>(Owner);
  bool active = (State & sfActive) != 0;
  bool dragging = (State & sfDragging) != 0;
  // Dragging wins over active here, while the title colour and the line style look at the active
  // bit alone.
  uint8_t frameColor = MapColor(dragging ? 5 : active ? 3 : 1);
  uint8_t titleColor = MapColor(active ? 4 : 2);
  uint8_t iconColor = MapColor(5);
  const int w = Size.x;
  char32_t h = active ? U'═' : U'─';
  char32_t v = active ? U'║' : U'│';
  TDrawBuffer b(w);

  // Top row: corners, title, number and icons.
  b.MoveChar(0, h, frameColor, w);
  b.PutChar(0, active ? U'╔' : U'┌');
  b.PutChar(w - 1, active ? U'╗' : U'┐');
  if (window) {
    // A centred title leaves at least five columns at each side for corners and icons: width 40
    // allows 30 columns, from 5 to 34.
    int maxTitle = w - 10;
    std::string title = window->GetTitle(maxTitle > 0 ? maxTitle : 0);
    if (!title.empty() && maxTitle > 0) {
      int len = static_cast<int>(DisplayLength(title));
      if (len > maxTitle) len = maxTitle;
      int at = (w - len) / 2;
      b.PutChar(at - 1, U' ');
      b.MoveStr(at, title, titleColor);
      b.PutChar(at + len, U' ');
      for (int i = at; i < at + len; ++i) b.PutAttribute(i, titleColor);
    }
    // The note sits between the close icon and the title, where there is room for it.
    const std::string note = window->FrameNote();
    if (!note.empty()) {
      const int len = static_cast<int>(DisplayLength(note));
      // First column the note must stay clear of: the blank before the title or, without a title,
      // the place of the number beside a zoom icon.
      const int titleStart = title.empty() || maxTitle <= 0
                                 ? w - 7
                                 : (w - std::min<int>(DisplayLength(title), maxTitle)) / 2 - 1;
      // A note of 5 columns takes 6 to 12 with its blanks, so titleStart must be at least 14.
      if (7 + len + 1 < titleStart) {
        b.PutChar(6, U' ');
        b.MoveStr(7, note, frameColor);
        b.PutChar(7 + len, U' ');
      }
    }
    // Only 1 to 9 fit, because the digit is made by adding the number to '0'.
    if (window->Number > 0 && window->Number < 10) {
      int at = w - 4;
      if (HasFlag(window, wfZoom)) at -= 3;
      b.PutChar(at, U'0' + window->Number);
    }
    if (active && !dragging) {
      if (HasFlag(window, wfClose)) {
        b.MoveStr(2, "[", frameColor);
        b.PutChar(3, U'■');
        b.PutAttribute(3, iconColor);
        b.MoveStr(4, "]", frameColor);
      }
      if (HasFlag(window, wfZoom)) {
        TPoint min, max;
        window->SizeLimits(min, max);
        b.MoveStr(w - 5, "[", frameColor);
        b.PutChar(w - 4, window->Size == max ? U'↕' : U'↑');
        b.PutAttribute(w - 4, iconColor);
        b.MoveStr(w - 3, "]", frameColor);
      }
    }
  }
  WriteLine(0, 0, w, 1, b);

  // Sides.
  b.MoveChar(0, U' ', frameColor, w);
  b.PutChar(0, v);
  b.PutChar(w - 1, v);
  // The interior is filled too: the frame is the back-most view of its window.
  for (int y = 1; y < Size.y - 1; ++y) WriteLine(0, y, w, 1, b);

  // Bottom row with the resize corner.
  b.MoveChar(0, h, frameColor, w);
  b.PutChar(0, active ? U'╚' : U'└');
  b.PutChar(w - 1, active ? U'╝' : U'┘');
  if (active && !dragging && HasFlag(window, wfGrow)) {
    b.PutChar(w - 2, U'─');
    b.PutChar(w - 1, U'┘');
    b.PutAttribute(w - 2, iconColor);
    b.PutAttribute(w - 1, iconColor);
  }
  if (Size.y > 1) WriteLine(0, Size.y - 1, w, 1, b);
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto* window = dynamic_cast<TWindow*>(Owner);
  if (event.What != evMouseDown || !window) return;
  TPoint mouse = MakeLocal(event.Mouse.Where);
  if (mouse.y == 0) {
    if (HasFlag(window, wfClose) && (State & sfActive) && mouse.x >= 2 && mouse.x <= 4) {
      // The close icon acts when the button is released over it.
      while (MouseEvent(event, evMouseMove | evMouseAuto)) {
      }
      mouse = MakeLocal(event.Mouse.Where);
      if (mouse.y == 0 && mouse.x >= 2 && mouse.x <= 4) {
        event.SetCommand(cmClose, Owner);
        // Has to come before ClearEvent, which would wipe the command just put into the same
        // event.
        PutEvent(event);
      }
      ClearEvent(event);
    } else if (HasFlag(window, wfZoom) && (State & sfActive) &&
               (event.Mouse.Double || (mouse.x >= Size.x - 5 && mouse.x <= Size.x - 3))) {
      // Also reached by a double click anywhere on the top row that the close icon did not take.
      event.SetCommand(cmZoom, Owner);
      PutEvent(event);
      ClearEvent(event);
    } else if (HasFlag(window, wfMove)) {
      // The window is moved, not the frame, with its owner's extent as limits.
      window->DragView(event, window->DragMode | dmDragMove, window->Owner->GetExtent(),
                       TWindow::MinWinSize, window->Owner->Size);
      ClearEvent(event);
    }
  } else if ((State & sfActive) && mouse.x >= Size.x - 2 && mouse.y >= Size.y - 1 &&
             HasFlag(window, wfGrow)) {
    window->DragView(event, window->DragMode | dmDragGrow, window->Owner->GetExtent(),
                     TWindow::MinWinSize, window->Owner->Size);
    ClearEvent(event);
  }
}

void TFrame::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // Of the state bits, Draw looks at these two only, so other changes need no redraw here.
  if (state & (sfActive | sfDragging)) DrawView();
}
