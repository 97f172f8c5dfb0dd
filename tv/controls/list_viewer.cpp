/*
 * Shows a window of items laid out column by column and moves the focus through them by mouse,
 * keyboard or vertical scroll bar. All three routes go through FocusItemNum, which clamps the
 * index and calls the virtual FocusItem; that sets the bar and shifts TopItem to bring the item
 * into the window. A bar change leads back to FocusItemNum only when its value differs from
 * Focused, so bar and list do not chase each other. Scroll bar pointers pass through LiveBar
 * before they are followed.
 */
#include "tv/controls/list_viewer.h"

#include <algorithm>
#include <limits>

#include "tv/controls/control_text.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/views/group.h"
#include "tv/views/scroll_bar.h"

namespace {
// Active, inactive, focused, selected, divider.
constexpr char kListViewerPalette[] = "\x1A\x1A\x1B\x1C\x1D";
constexpr char32_t kDivider = U'│';
}  // namespace

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar,
                         TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), NumCols(std::max(1, numCols)) {
  Options |= ofFirstClick | ofSelectable;
  EventMask |= evBroadcast;
  UpdateScrollSteps();
}

TListViewer::TListViewer(TStream& s) : TView(s) {
  peers_.Read(s, HScrollBar);
  peers_.Read(s, VScrollBar);
  // At least 1, because NumCols is a divisor in Draw, HandleEvent and UpdateScrollSteps.
  NumCols = std::clamp<int>(s.ReadI16(), 1, 256);
  TopItem = s.ReadI32();
  Focused = s.ReadI32();
  // No list holds 2^30 items; a larger count is damaged data, and the bound keeps the index
  // arithmetic (an item plus a page of items) inside int.
  Range = std::clamp(s.ReadI32(), 0, 1 << 30);
  // Both indexes stand before Range in the stream, so they can be clamped only now. For an empty
  // list the inner max keeps the upper bound at 0, as std::clamp needs a bound not below the lower
  // one.
  TopItem = std::clamp(TopItem, 0, std::max(0, Range - 1));
  Focused = std::clamp(Focused, 0, std::max(0, Range - 1));
}

void TListViewer::Store(TStream& s) const {
  TView::Store(s);
  TGroup::PutPeerViewPtr(s, HScrollBar);
  TGroup::PutPeerViewPtr(s, VScrollBar);
  s.WriteI16(static_cast<int16_t>(NumCols));
  // As the loader will take them: inside the range of the items stored.
  const int range = StoredRange();
  s.WriteI32(std::clamp(TopItem, 0, std::max(0, range - 1)));
  s.WriteI32(std::clamp(Focused, 0, std::max(0, range - 1)));
  s.WriteI32(range);
}

uint16_t TListViewer::StreamType() const {
  return kListViewerType;
}

std::string_view TListViewer::GetPalette() const {
  return {kListViewerPalette, 5};
}

// Without an owner there is no list of siblings to ask, so the pointer is taken as passed.
TScrollBar* TListViewer::LiveBar(TScrollBar* bar) const {
  // Once inserted, a bar counts only while it is a sibling: one destroyed before the viewer
  // is no longer in the owner's list, and the pointer is then not followed.
  if (!bar || (Owner && Owner->IndexOf(bar) < 0)) return nullptr;
  return bar;
}

void TListViewer::UpdateScrollSteps() {
  if (TScrollBar* v = LiveBar(VScrollBar)) {
    // A single column pages one row short of the height, so one row stays in sight; several
    // columns page by the full window. With 10 rows, one column gives 9 and three columns give 30.
    int page = NumCols == 1 ? std::max(1, Size.y - 1) : std::max(1, Size.y * NumCols);
    v->SetStep(page, 1);
  }
  if (TScrollBar* h = LiveBar(HScrollBar)) h->SetStep(std::max(1, Size.x / NumCols), 1);
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  // The page steps are derived from Size, so they are worked out again after the base class has
  // changed it.
  UpdateScrollSteps();
}

std::string TListViewer::GetText(int, int) {
  return {};
}

bool TListViewer::IsSelected(int item) {
  return item == Focused;
}

void TListViewer::SelectItem(int) {
  Message(Owner, evBroadcast, cmListItemSelected, this);
}

void TListViewer::FocusItem(int item) {
  // Set before the bar moves: HandleEvent ignores a bar value equal to Focused, so a change
  // broadcast for this item does not start FocusItem again.
  Focused = item;
  if (TScrollBar* v = LiveBar(VScrollBar)) v->SetValue(item);
  DrawView();
  // At least 1, as rows is a divisor below and the view may have no height.
  int rows = std::max(1, Size.y);
  // One column scrolls just far enough: with 10 rows and TopItem 0, item 12 gives TopItem 3.
  // Several columns scroll by whole columns, so that items keep their row: with 10 rows, 2 columns
  // and TopItem 0, item 25 gives 25 - 5 - 10 = 10, and the window holds items 10 to 29.
  if (item < TopItem) {
    TopItem = NumCols == 1 ? item : item - item % rows;
  } else if (item >= TopItem + rows * NumCols) {
    TopItem = NumCols == 1 ? item - rows + 1 : item - item % rows - rows * (NumCols - 1);
  }
  if (TopItem < 0) TopItem = 0;
}

void TListViewer::FocusItemNum(int item) {
  if (item < 0) {
    item = 0;
  } else if (item >= Range && Range > 0) {
    item = Range - 1;
  }
  if (Range != 0) FocusItem(item);
}

void TListViewer::SetRange(int range) {
  Range = std::max(0, range);
  // Focused is pulled into the new range before the bar receives it. Shrinking from 50 to 20 items
  // with Focused 40 gives 19, and the bar then runs from 0 to 19.
  if (Focused >= Range) Focused = std::max(0, Range - 1);
  if (TopItem >= Range) TopItem = std::max(0, Range - 1);
  if (TScrollBar* v = LiveBar(VScrollBar))
    v->SetParams(Focused, 0, std::max(0, Range - 1), v->PgStep, v->ArStep);
  DrawView();
}

void TListViewer::Draw() {
  bool active = (State & (sfSelected | sfActive)) == (sfSelected | sfActive);
  uint8_t normal = MapColor(active ? 1 : 2);
  uint8_t focusedColor = MapColor(3);
  uint8_t selectedColor = MapColor(4);
  uint8_t divider = MapColor(5);
  TScrollBar* h = LiveBar(HScrollBar);
  // The extra cell holds the divider. It also puts the last column's divider at or beyond Size.x:
  // width 20 with 2 columns gives 11, so the dividers fall at 10 and 21. HandleEvent uses the same
  // formula to find the column under the mouse.
  int colWidth = Size.x / NumCols + 1;
  // A scroll bar read from a stream may stand anywhere; colWidth + indent must stay an int.
  int indent = h ? std::clamp(h->Value, 0, std::numeric_limits<int>::max() - colWidth) : 0;
  TDrawBuffer b(Size.x);
  for (int row = 0; row < Size.y; ++row) {
    for (int col = 0; col < NumCols; ++col) {
      // Items run down each column first: with 10 rows, row 3 of column 1 is TopItem + 13.
      int item = col * Size.y + row + TopItem;
      int x = col * colWidth;
      uint8_t color;
      if (active && (State & sfFocused) && item == Focused && Range > 0) {
        color = focusedColor;
        Cursor = {x + 1, row};
      } else if (item < Range && IsSelected(item)) {
        color = selectedColor;
      } else {
        color = normal;
      }
      b.MoveChar(x, U' ', color, colWidth);
      if (item < Range) {
        // The characters scrolled off to the left are requested too. With colWidth 21 and indent
        // 5, 26 characters are asked for, 5 are dropped and at most 19 are shown. The cuts use
        // AdvanceChars because substr counts bytes, not characters.
        std::string text = GetText(item, colWidth + indent);
        size_t from = AdvanceChars(text, 0, indent);
        std::string_view shown = std::string_view(text).substr(from);
        shown = shown.substr(0, AdvanceChars(shown, 0, std::max(0, colWidth - 2)));
        TDrawBuffer cell(std::max(0, colWidth - 2));
        cell.MoveChar(0, U' ', color, cell.Width());
        cell.MoveStr(0, shown, color);
        // The text goes through its own buffer, which keeps it clear of the blank on its left and
        // the divider on its right. The second condition stops at the end of b when the column
        // reaches past the view.
        for (int i = 0; i < cell.Width() && x + 1 + i < Size.x; ++i) b[x + 1 + i] = cell[i];
      } else if (row == 0 && col == 0) {
        b.MoveStr(x + 1, kEmptyText, MapColor(1));
      }
      b.MoveChar(x + colWidth - 1, kDivider, divider, 1);
    }
    WriteLine(0, row, Size.x, 1, b);
  }
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  int rows = std::max(1, Size.y);
  if (event.What == evMouseDown) {
    int colWidth = Size.x / NumCols + 1;
    int oldItem = Focused;
    // The inverse of the layout in Draw: with 10 rows and colWidth 11, the mouse at (12, 3) gives
    // TopItem + 13.
    auto itemAt = [&](TPoint mouse) { return mouse.y + rows * (mouse.x / colWidth) + TopItem; };
    int newItem = itemAt(MakeLocal(event.Mouse.Where));
    // Read now, because MouseEvent puts later mouse events into event.
    bool isDouble = event.Mouse.Double;
    do {
      // Focuses the item found in the previous pass; the one found in the last pass is focused
      // after the loop.
      if (newItem != oldItem) FocusItemNum(newItem);
      oldItem = newItem;
      TPoint mouse = MakeLocal(event.Mouse.Where);
      if (MouseInView(event.Mouse.Where)) {
        newItem = itemAt(mouse);
      } else if (event.What == evMouseAuto) {
        // Dragging past the top or bottom scrolls.
        if (mouse.y < 0)
          newItem = Focused - 1;
        else if (mouse.y >= Size.y)
          newItem = Focused + 1;
      }
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
    FocusItemNum(newItem);
    // In an empty list Focused and Range are both 0, so nothing is selected.
    if (isDouble && Focused < Range) SelectItem(Focused);
    ClearEvent(event);
    return;
  }
  if (event.What == evKeyDown) {
    int newItem;
    if (TypedChar(event.KeyDown) == U' ' && Focused < Range) {
      SelectItem(Focused);
      newItem = Focused;
    } else {
      switch (event.KeyDown.KeyCode) {
        case kbUp:
          newItem = Focused - 1;
          break;
        case kbDown:
          newItem = Focused + 1;
          break;
        case kbRight:
          // Leaves the event uncleared, so the key stays available to other views.
          if (NumCols == 1) return;
          newItem = Focused + rows;
          break;
        case kbLeft:
          if (NumCols == 1) return;
          newItem = Focused - rows;
          break;
        case kbPgDn:
          newItem = Focused + rows * NumCols;
          break;
        case kbPgUp:
          newItem = Focused - rows * NumCols;
          break;
        case kbHome:
          // Home and End stay within the window. With 10 rows, one column and TopItem 20, they go
          // to items 20 and 29.
          newItem = TopItem;
          break;
        case kbEnd:
          newItem = TopItem + rows * NumCols - 1;
          break;
        case kbCtrlPgDn:
          newItem = Range - 1;
          break;
        case kbCtrlPgUp:
          newItem = 0;
          break;
        default:
          return;
      }
    }
    // The index may lie outside the list, such as -1 for Up on item 0; the clamping happens here.
    FocusItemNum(newItem);
    ClearEvent(event);
    return;
  }
  if (event.What == evBroadcast && (Options & ofSelectable)) {
    void* info = event.Message.InfoPtr;
    if (event.Message.Command == cmScrollBarClicked && info &&
        (info == HScrollBar || info == VScrollBar)) {
      Focus();
    } else if (event.Message.Command == cmScrollBarChanged && info) {
      if (info == VScrollBar && LiveBar(VScrollBar)) {
        // The bar is followed only after the pointer comparison and LiveBar have both passed.
        if (VScrollBar->Value != Focused) FocusItemNum(VScrollBar->Value);
        DrawView();
      } else if (info == HScrollBar) {
        DrawView();
      }
    }
  }
}

void TListViewer::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive | sfVisible)) {
    // Judged from State after the base class has updated it, so the bars show only while the
    // viewer is both active and visible.
    bool show = (State & sfActive) && (State & sfVisible);
    for (TScrollBar* bar : {LiveBar(HScrollBar), LiveBar(VScrollBar)}) {
      if (!bar) continue;
      if (show)
        bar->Show();
      else
        bar->Hide();
    }
    DrawView();
  }
}
