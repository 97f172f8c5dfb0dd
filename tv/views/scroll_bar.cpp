/*
 * Turns a number with limits into a bar that can be clicked, dragged and driven by keys. Mouse and
 * keyboard both end in SetParams, which clamps the value, asks for a redraw and has ScrollDraw
 * tell the owner when the value moved. Drawing and hit testing share GetPos and GetSize, so a
 * click is judged against the cells that were drawn. A mouse press runs its own event loop until
 * the button is released.
 */
#include "tv/views/scroll_bar.h"

#include <algorithm>
#include <limits>

#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"
#include "tv/views/group.h"

namespace {
constexpr char kScrollBarPalette[] = "\x04\x05\x05";
const std::u32string kVerticalChars = U"▲▼▒■▓";
const std::u32string kHorizontalChars = U"◄►▒■▓";
}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  // Vertical() looks at Size.x, which the TView constructor has already set. A vertical bar moves
  // both x edges with the owner's right side and stretches downwards; a horizontal one does the
  // same with the axes swapped.
  if (Vertical()) {
    GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
    Chars = kVerticalChars;
  } else {
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    Chars = kHorizontalChars;
  }
}

TScrollBar::TScrollBar(TStream& s) : TView(s) {
  Value = s.ReadI32();
  Min = s.ReadI32();
  Max = s.ReadI32();
  PgStep = s.ReadI32();
  ArStep = s.ReadI32();
  // As SetParams keeps them: Min <= Value <= Max.
  Max = std::max(Max, Min);
  // std::clamp needs its lower limit not above the upper one, so Max is raised first.
  Value = std::clamp(Value, Min, Max);
  Chars.clear();
  for (int i = 0; i < 5; ++i) Chars += Cp437ToUnicode(s.ReadU8());
}

void TScrollBar::Store(TStream& s) const {
  TView::Store(s);
  s.WriteI32(Value);
  s.WriteI32(Min);
  s.WriteI32(Max);
  s.WriteI32(PgStep);
  s.WriteI32(ArStep);
  // Exactly five bytes are written, as the stream constructor reads five; a missing or unmappable
  // character becomes a space.
  for (int i = 0; i < 5; ++i) {
    int byte = i < static_cast<int>(Chars.size()) ? UnicodeToCp437(Chars[i]) : -1;
    s.WriteU8(byte < 0 ? ' ' : static_cast<uint8_t>(byte));
  }
}

std::string_view TScrollBar::GetPalette() const {
  return {kScrollBarPalette, 3};
}

// At least 3, for two arrows and one cell between them, which keeps the span in GetPos from going
// negative.
int TScrollBar::GetSize() const {
  return std::max(3, Vertical() ? Size.y : Size.x);
}

// Scales Value to the cells between the arrows, rounding to the nearest. With Min 0, Max 100,
// Value 50 and a size of 13, span is 10 and (500 + 50) / 100 + 1 gives cell 6. An empty range
// gives 1 and avoids dividing by zero.
int TScrollBar::GetPos() const {
  const long long r = static_cast<long long>(Max) - Min;
  if (r <= 0) return 1;
  const long long span = GetSize() - 3;
  return static_cast<int>(((static_cast<long long>(Value) - Min) * span + (r >> 1)) / r) + 1;
}

void TScrollBar::Draw() {
  int s = GetSize() - 1;
  TDrawBuffer b(s + 1);
  uint8_t page = MapColor(1), arrows = MapColor(2), indicator = MapColor(3);
  b.MoveChar(0, Chars.size() > 0 ? Chars[0] : U'<', arrows, 1);
  // With nothing to scroll, the full-bar character fills the middle and no indicator is drawn.
  if (Max == Min) {
    b.MoveChar(1, Chars.size() > 4 ? Chars[4] : U' ', page, s - 1);
  } else {
    b.MoveChar(1, Chars.size() > 2 ? Chars[2] : U' ', page, s - 1);
    b.MoveChar(GetPos(), Chars.size() > 3 ? Chars[3] : U'#', indicator, 1);
  }
  b.MoveChar(s, Chars.size() > 1 ? Chars[1] : U'>', arrows, 1);
  // The bar is built as one row; a vertical bar hands it out cell by cell, one per line.
  if (Vertical()) {
    for (int y = 0; y <= s && y < Size.y; ++y) {
      TDrawBuffer cell(1);
      cell[0] = b[y];
      WriteLine(0, y, 1, 1, cell);
    }
  } else {
    WriteLine(0, 0, s + 1, 1, b);
  }
}

// Passes the bar itself as InfoPtr, so a receiver with two bars can tell which one changed.
void TScrollBar::ScrollDraw() {
  Message(Owner, evBroadcast, cmScrollBarChanged, this);
}

// Bit 0 of part gives the direction and bit 1 selects page or arrow step; the vertical parts are 4
// higher, which leaves both bits alone. sbPageDown (7) with Value 10 and PgStep 5 gives 15. The
// result may lie outside Min..Max, since SetParams clamps it.
int TScrollBar::ScrollStep(int part) {
  // In 64 bits: a bar read from a stream may stand at the ends of int.
  const long long step = (part & 2) ? PgStep : ArStep;
  const long long to = (part & 1) ? Value + step : Value - step;
  return static_cast<int>(
      std::clamp<long long>(to, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void TScrollBar::SetParams(int value, int min, int max, int pgStep, int arStep) {
  if (max < min) max = min;
  value = std::clamp(value, min, max);
  int oldValue = Value;
  // A new range alone redraws without a broadcast, unless clamping moves the value: 90 becomes 50
  // and is reported when Max drops to 50.
  if (Value != value || Min != min || Max != max) {
    Value = value;
    Min = min;
    Max = max;
    DrawView();
    if (oldValue != value) ScrollDraw();
  }
  PgStep = pgStep;
  ArStep = arStep;
}

int TScrollBar::PartAt(TPoint p) const {
  TRect extent = GetExtent();
  // One cell of slack on each side keeps a held button working when the mouse strays slightly off
  // the bar.
  extent.Grow(1, 1);
  if (!extent.Contains(p)) return -1;
  int mark = Vertical() ? p.y : p.x;
  int s = GetSize() - 1;
  int pos = GetPos();
  int part;
  // The indicator is tested first and keeps its number for both directions. With size 13 and the
  // indicator at 6, mark 0 is the back arrow, 3 the page before, 8 the page after and 12 the
  // forward arrow.
  if (mark == pos) {
    part = sbIndicator;
  } else {
    if (mark < 1) {
      part = sbLeftArrow;
    } else if (mark < pos) {
      part = sbPageLeft;
    } else if (mark < s) {
      part = sbPageRight;
    } else {
      part = sbRightArrow;
    }
    if (Vertical()) part += 4;
  }
  return part;
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evMouseDown) {
    Message(Owner, evBroadcast, cmScrollBarClicked, this);
    TPoint mouse = MakeLocal(event.Mouse.Where);
    int part = PartAt(mouse);
    if (part == sbIndicator) {
      // Drag the indicator along the bar.
      int s = GetSize() - 1;
      do {
        mouse = MakeLocal(event.Mouse.Where);
        int at = std::clamp(Vertical() ? mouse.y : mouse.x, 1, std::max(1, s - 1));
        int span = std::max(1, s - 2);
        const long long range = static_cast<long long>(Max) - Min;
        // The reverse of GetPos: with size 13 and range 100, cell 6 gives (5 * 100 + 5) / 10 = 50
        // above Min.
        if (range > 0) SetValue(Min + static_cast<int>(((at - 1) * range + span / 2) / span));
      } while (MouseEvent(event, evMouseMove));
    } else if (part >= 0) {
      do {
        mouse = MakeLocal(event.Mouse.Where);
        // Steps repeat while the mouse stays on the part first pressed, so paging stops once the
        // indicator reaches the pointer.
        if (PartAt(mouse) == part) SetValue(ScrollStep(part));
      } while (MouseEvent(event, evMouseAuto));
    }
    ClearEvent(event);
  } else if (event.What == evKeyDown && (State & sfVisible)) {
    int part = -1;
    int value = Value;
    uint16_t key = event.KeyDown.KeyCode;
    if (Vertical()) {
      switch (key) {
        case kbUp:
          part = sbUpArrow;
          break;
        case kbDown:
          part = sbDownArrow;
          break;
        case kbPgUp:
          part = sbPageUp;
          break;
        case kbPgDn:
          part = sbPageDown;
          break;
        case kbCtrlPgUp:
          value = Min;
          break;
        case kbCtrlPgDn:
          value = Max;
          break;
        default:
          // Other keys leave the event untouched for other views.
          return;
      }
    } else {
      switch (key) {
        case kbLeft:
          part = sbLeftArrow;
          break;
        case kbRight:
          part = sbRightArrow;
          break;
        case kbCtrlLeft:
          part = sbPageLeft;
          break;
        case kbCtrlRight:
          part = sbPageRight;
          break;
        case kbHome:
          value = Min;
          break;
        case kbEnd:
          value = Max;
          break;
        default:
          return;
      }
    }
    // The jumps to Min and Max leave part at -1 and keep the value they set.
    if (part >= 0) value = ScrollStep(part);
    SetValue(value);
    ClearEvent(event);
  }
}
