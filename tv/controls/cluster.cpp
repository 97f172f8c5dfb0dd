/*
 * Lays out labelled items in columns, filled from top to bottom, and handles selection by mouse,
 * arrows, hot keys and Space. Derived classes give Value its meaning through Mark() or
 * MultiMark(), Press() and MovedTo(); the base class only decides when to call them. Column() and
 * Row() define the layout, and FindSel() reverses it for the mouse, so the three must agree.
 * EnableMask decides which items react, and once none does the whole cluster stops being
 * selectable and ignores input.
 */
#include "tv/controls/cluster.h"

#include <algorithm>
#include <cstring>

#include "tv/controls/control_text.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/views/group.h"

namespace {
// Normal text, selected text, normal hot key, selected hot key, disabled text.
constexpr char kClusterPalette[] = "\x10\x11\x12\x12\x1F";
}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), Strings(std::move(items)) {
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  SetCursor(2, 0);
  ShowCursor();
}

TCluster::TCluster(TStream& s) : TView(s) {
  Value = s.ReadU32();
  Sel = s.ReadI16();
  EnableMask = s.ReadU32();
  uint16_t count = s.ReadU16();
  // Every item takes at least its length byte.
  if (count > s.Remaining()) {
    s.Error(stReadError, 0);
    count = 0;
  }
  for (uint16_t i = 0; i < count && s.Status == stOk; ++i) Strings.push_back(s.ReadStr());
  // Sel indexes Strings without further checks, so a stored value outside the list is pulled to
  // its nearest end, or to 0 when the list is empty.
  Sel = Strings.empty() ? 0 : std::clamp(Sel, 0, static_cast<int>(Strings.size()) - 1);
}

void TCluster::Store(TStream& s) const {
  TView::Store(s);
  s.WriteU32(Value);
  s.WriteI16(static_cast<int16_t>(Sel));
  s.WriteU32(EnableMask);
  // The count and the loop below share the same limit, so a reader finds exactly as many strings
  // as announced.
  s.WriteU16(static_cast<uint16_t>(std::min<size_t>(Strings.size(), 0xFFFF)));
  for (size_t i = 0; i < Strings.size() && i < 0xFFFF; ++i) s.WriteStr(Strings[i]);
}

uint16_t TCluster::StreamType() const {
  return kClusterType;
}

std::string_view TCluster::GetPalette() const {
  return {kClusterPalette, 5};
}

bool TCluster::Mark(int) {
  return false;
}

uint8_t TCluster::MultiMark(int item) {
  // The result is an index into the markers of DrawMultiBox(): 0 is blank and 1 the mark.
  return Mark(item) ? 1 : 0;
}

void TCluster::Press(int) {}

void TCluster::MovedTo(int) {}

bool TCluster::ButtonState(int item) const {
  // The mask has 32 bits, so items from 32 on cannot be disabled; negative numbers name no item.
  if (item < 0 || item >= 32) return item >= 32;
  return (EnableMask & (1u << item)) != 0;
}

void TCluster::SetButtonState(uint32_t mask, bool enable) {
  if (enable) {
    EnableMask |= mask;
  } else {
    EnableMask &= ~mask;
  }
  // HandleEvent() tests ofSelectable first, so clearing it here turns off a cluster whose items
  // are all disabled.
  bool any = false;
  for (int i = 0; i < static_cast<int>(Strings.size()); ++i) any = any || ButtonState(i);
  if (any) {
    Options |= ofSelectable;
  } else {
    Options &= ~ofSelectable;
  }
  DrawView();
}

int TCluster::Column(int item) const {
  if (Size.y <= 0 || item < Size.y) return 0;
  // Starting at -6 brings the first column to 0. Each later one adds the widest text before it
  // plus 6: 5 cells of icon and 1 of gap. With 2 rows and items "Rot", "Blau", "Gelb", item 2
  // starts at 4 + 6 = 10.
  int width = 0, col = -6;
  for (int i = 0; i <= item && i < static_cast<int>(Strings.size()) + Size.y; ++i) {
    if (i % Size.y == 0) {
      col += width + 6;
      width = 0;
    }
    if (i < static_cast<int>(Strings.size())) width = std::max(width, CStrLen(Strings[i]));
  }
  return col;
}

int TCluster::Row(int item) const {
  return Size.y > 0 ? item % Size.y : 0;
}

int TCluster::FindSel(TPoint p) const {
  if (!GetExtent().Contains(p) || Size.y <= 0) return -1;
  // i becomes the top item of the column hit. A click in the gap after a text still counts for the
  // column on its left.
  int i = 0;
  const int n = static_cast<int>(Strings.size());
  while (i + Size.y < n && p.x >= Column(i + Size.y)) i += Size.y;
  int s = i + p.y;
  // The last column may be partly empty; a click below its last item finds nothing.
  return s < n ? s : -1;
}

void TCluster::DrawBox(std::string_view icon, char32_t marker) {
  std::u32string markers = {U' ', marker};
  DrawMultiBox(icon, markers);
}

void TCluster::DrawMultiBox(std::string_view icon, std::u32string_view markers) {
  uint16_t normal = GetColor(0x0301), selected = GetColor(0x0402), disabled = GetColor(0x0505);
  const int n = static_cast<int>(Strings.size());
  TDrawBuffer b(Size.x);
  for (int y = 0; y < Size.y; ++y) {
    b.MoveChar(0, U' ', static_cast<uint8_t>(normal), Size.x);
    for (int item = y; item < n; item += Size.y) {
      int col = Column(item);
      if (col >= Size.x) continue;
      uint16_t color = (item == Sel && (State & sfSelected)) ? selected : normal;
      if (!ButtonState(item)) color = disabled;
      // Fills to the right edge; the next column then paints over its own part.
      b.MoveChar(col, U' ', static_cast<uint8_t>(color), Size.x - col);
      b.MoveStr(col, icon, static_cast<uint8_t>(color));
      uint8_t m = MultiMark(item);
      if (m < markers.size()) b.PutChar(col + 2, markers[m]);
      b.MoveCStr(col + 5, Strings[item], color);
    }
    WriteLine(0, y, Size.x, 1, b);
  }
  // Puts the cursor on the selected item's marker, where the icon has its blank.
  Cursor = {Column(Sel) + 2, Row(Sel)};
}

void TCluster::MoveSel(int item) {
  if (item < 0 || item >= static_cast<int>(Strings.size())) return;
  Sel = item;
  // Lets a derived class choose an item just by moving to it, as TMonoSelector does.
  MovedTo(Sel);
  DrawView();
}

bool TCluster::OwnsFocusedKeys() const {
  // A focused cluster also sees keys in the pre- and post-process phases. The phase test keeps it
  // from acting on arrows and Space outside its own turn.
  return (State & sfFocused) && (!Owner || Owner->Phase == TPhase::Focused);
}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(Options & ofSelectable)) return;
  const int n = static_cast<int>(Strings.size());
  if (event.What == evMouseDown) {
    int i = FindSel(MakeLocal(event.Mouse.Where));
    if (i >= 0 && ButtonState(i)) Sel = i;
    DrawView();
    // Waits for the release; the item is pressed only if the mouse is then over the selected one.
    while (MouseEvent(event, evMouseMove)) {
    }
    i = FindSel(MakeLocal(event.Mouse.Where));
    if (i >= 0 && i == Sel && ButtonState(Sel)) {
      Press(Sel);
      DrawView();
    }
    ClearEvent(event);
    return;
  }
  if (event.What != evKeyDown || n == 0) return;
  const uint16_t key = event.KeyDown.KeyCode;
  if (OwnsFocusedKeys() && (key == kbUp || key == kbDown || key == kbLeft || key == kbRight)) {
    int s = Sel;
    if (key == kbUp || key == kbDown) {
      int step = key == kbUp ? -1 : 1;
      // Skips disabled items and wraps at both ends; n tries visit each item at most once, so the
      // loop ends even if none is enabled.
      for (int tries = 0; tries < n; ++tries) {
        s = (s + step + n) % n;
        if (ButtonState(s)) break;
      }
    } else if (key == kbRight) {
      s = Sel + Size.y;
      // Past the last column, Right goes on in the first column one row lower: with 5 items in 2
      // rows, item 4 leads to (4 + 1) % 2 = 1.
      if (s >= n) s = (Sel + 1) % std::max(1, Size.y);
      if (s >= n) s = 0;
    } else {
      int rows = std::max(1, Size.y);
      if (s > 0) {
        s -= rows;
        if (s < 0) {
          // Left from the first column goes to the last column one row higher: with 5 items in 2
          // rows, item 1 gives s = -1, then 6 - 1 - 1 = 4. If that place is empty, the last item
          // is taken.
          s = ((n + rows - 1) / rows) * rows + s - 1;
          if (s >= n) s = n - 1;
        }
      } else {
        s = n - 1;
      }
    }
    // Left and Right do not search on: a disabled target leaves the selection where it was, but
    // the key is still used up.
    if (ButtonState(s)) MoveSel(s);
    ClearEvent(event);
    return;
  }
  bool plainToo = (State & sfFocused) || (Owner && Owner->Phase == TPhase::PostProcess);
  for (int i = 0; i < n; ++i) {
    if (IsHotKeyEvent(event, HotKey(Strings[i]), plainToo)) {
      // The hot key may arrive while another view has the focus, so the cluster takes the focus
      // first and changes nothing if that fails.
      if (ButtonState(i) && Focus()) {
        Sel = i;
        MovedTo(Sel);
        Press(Sel);
        DrawView();
      }
      ClearEvent(event);
      return;
    }
  }
  if (OwnsFocusedKeys() && TypedChar(event.KeyDown) == U' ') {
    if (ButtonState(Sel)) Press(Sel);
    DrawView();
    ClearEvent(event);
  }
}

void TCluster::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state == sfSelected) DrawView();
}

uint32_t TCluster::DataSize() {
  return 2;
}

void TCluster::GetData(void* rec) {
  // The data record is 16 bits wide and carries the low half of Value; SetData() sets the upper
  // half to 0. memcpy is used because rec need not be aligned.
  uint16_t v = static_cast<uint16_t>(Value);
  std::memcpy(rec, &v, 2);
}

void TCluster::SetData(const void* rec) {
  uint16_t v = 0;
  std::memcpy(&v, rec, 2);
  Value = v;
  DrawView();
}
