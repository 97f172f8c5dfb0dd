/*
 * Gives views their common behaviour: placing themselves in an owner, drawing, taking events and
 * holding state. Coordinates are relative to the owner, so drawing, colour mapping and mouse
 * conversion walk the Owner chain upwards. DrawView only asks TScreen for a redraw; the Write
 * methods reach the cell buffer while TScreen renders, through WriteCells. Dragging and mouse
 * tracking fetch events in loops of their own, and geometry changes made by moving or growing pass
 * through Locate.
 */
#include "tv/views/view.h"

#include <algorithm>

#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"
#include "tv/views/group.h"
#include "tv/views/screen.h"
#include "tv/views/shift_state.h"

TCommandSet TView::CurCommandSet = [] {
  TCommandSet s;
  for (int c = 0; c <= 255; ++c) s.EnableCmd(static_cast<uint16_t>(c));
  // The window commands are enabled by the windows that can carry them out.
  for (uint16_t c : {cmZoom, cmClose, cmResize, cmNext, cmPrev}) s.DisableCmd(c);
  return s;
}();
// Raised when a call really alters the command set; nothing here lowers it.
bool TView::CommandSetChanged = false;

namespace {
constexpr uint8_t kErrorAttr = 0xCF;
}

TView::TView(const TRect& bounds) {
  SetBounds(bounds);
}

// Reads the fields in the order and widths Store writes them, so the two must change together.
TView::TView(TStream& s) {
  Origin.x = s.ReadI16();
  Origin.y = s.ReadI16();
  Size.x = s.ReadI16();
  Size.y = s.ReadI16();
  Cursor.x = s.ReadI16();
  Cursor.y = s.ReadI16();
  GrowMode = s.ReadU8();
  DragMode = s.ReadU8();
  HelpCtx = s.ReadU16();
  State = s.ReadU16();
  Options = s.ReadU16();
  EventMask = s.ReadU16();
  // A damaged stream must not leave a view of absurd size behind.
  Size.x = std::clamp(Size.x, 0, 4096);
  Size.y = std::clamp(Size.y, 0, 4096);
  // Run-time states are not taken from the stream.
  State &= ~(sfActive | sfSelected | sfFocused | sfDragging | sfModal | sfExposed);
}

TView::~TView() {
  // Drops any pending single redraw of this view, so TScreen keeps no pointer to a destroyed
  // object.
  TScreen::Forget(this);
  if (Owner) Owner->Remove(this);
}

// Geometry is stored in 16 bits, so coordinates must lie within -32768..32767 to survive the round
// trip.
void TView::Store(TStream& s) const {
  uint16_t saveState = State & ~(sfActive | sfSelected | sfFocused | sfExposed | sfModal);
  s.WriteI16(static_cast<int16_t>(Origin.x));
  s.WriteI16(static_cast<int16_t>(Origin.y));
  s.WriteI16(static_cast<int16_t>(Size.x));
  s.WriteI16(static_cast<int16_t>(Size.y));
  s.WriteI16(static_cast<int16_t>(Cursor.x));
  s.WriteI16(static_cast<int16_t>(Cursor.y));
  s.WriteU8(GrowMode);
  s.WriteU8(DragMode);
  s.WriteU16(HelpCtx);
  s.WriteU16(saveState);
  s.WriteU16(Options);
  s.WriteU16(EventMask);
}

// ---- drawing ----

void TView::Draw() {
  TDrawBuffer b(Size.x);
  b.MoveChar(0, U' ', MapColor(1), Size.x);
  WriteLine(0, 0, Size.x, Size.y, b);
}

void TView::DrawView() {
  if (!Exposed()) return;
  WholeViewChanged();
  // A view that leaves some of its cells unwritten needs whatever lies behind it drawn first,
  // hence the redraw of the whole tree.
  if (FillsExtent()) {
    TScreen::InvalidateView(this);
  } else {
    TScreen::Invalidate();
  }
}

std::string_view TView::GetPalette() const {
  return {};
}

// Follows a palette index up the owners: if entry 3 of this view's palette holds 8, colour 3
// becomes 8, and entry 8 is looked up in the next owner that has a palette. Views with an empty
// palette are passed over. Index 0 or one past a palette's end gives kErrorAttr.
uint8_t TView::MapColor(uint8_t color) const {
  if (color == 0) return kErrorAttr;
  for (const TView* v = this; v; v = v->Owner) {
    std::string_view p = v->GetPalette();
    if (p.empty()) continue;
    if (color > p.size()) return kErrorAttr;
    color = static_cast<uint8_t>(p[color - 1]);
    if (color == 0) return kErrorAttr;
  }
  return color;
}

uint16_t TView::GetColor(uint16_t pair) const {
  uint16_t result = 0;
  // A zero high byte means no second colour and stays zero, where MapColor would return the error
  // attribute.
  if (pair & 0xFF00) result = static_cast<uint16_t>(MapColor(pair >> 8)) << 8;
  result |= MapColor(static_cast<uint8_t>(pair & 0xFF));
  return result;
}

bool TView::RenderPosition(TPoint& origin, TRect& clip) const {
  // A write outside a render pass draws nothing; it asks for a full redraw, which calls Draw in
  // its turn.
  if (!TScreen::Rendering()) {
    TScreen::Invalidate();
    return false;
  }
  origin = Origin;
  clip = TRect(Origin, Origin + Size);
  // At each step clip is in the coordinates of g, so it is cut to g's extent before being moved
  // outwards. A view at x 70, 20 wide, in a group at x 10 that is 75 wide, goes from 70..90 to
  // 70..75 and then to 80..85.
  for (const TGroup* g = Owner; g; g = g->Owner) {
    clip.Intersect(TRect(0, 0, g->Size.x, g->Size.y));
    origin += g->Origin;
    clip.Move(g->Origin.x, g->Origin.y);
  }
  clip.Intersect(TRect(0, 0, TScreen::Width(), TScreen::Height()));
  return !clip.Empty();
}

// Copies w by h cells, clipped to the owners and the screen. stride is the distance between source
// rows; 0 repeats the first row on every line.
void TView::WriteCells(int x, int y, int w, int h, const TScreenCell* cells, int stride) {
  TPoint origin;
  TRect clip;
  if (w <= 0 || h <= 0 || !RenderPosition(origin, clip)) return;
  TScreenBuffer& screen = TScreen::Buffer();
  const bool alone = TScreen::DrawnAlone() != nullptr;
  for (int row = 0; row < h; ++row) {
    int sy = origin.y + y + row;
    if (sy < clip.a.y || sy >= clip.b.y) continue;
    const TScreenCell* src = cells + static_cast<ptrdiff_t>(row) * stride;
    const int left = std::max(origin.x + x, clip.a.x);
    const int right = std::min(origin.x + x + w, clip.b.x);
    if (left >= right) continue;
    TScreenCell* dst = &screen.At(0, sy);
    const TView** owners = TScreen::OwnerRow(sy);
    const int shift = origin.x + x;  // screen column of src[0]
    // The whole run is copied at once in a full pass, or when this view owns every cell in it. In
    // a full pass a later view overwrites both cells and owners, so the frontmost one ends up as
    // owner.
    if (!alone || std::all_of(owners + left, owners + right,
                              [this](const TView* owner) { return owner == this; })) {
      // Source indexes are relative to the unclipped start: with shift 80 and left 82, copying
      // begins at src[2].
      std::copy(src + (left - shift), src + (right - shift), dst + left);
      std::fill(owners + left, owners + right, this);
      continue;
    }
    for (int sx = left; sx < right; ++sx) {
      // Drawn alone, a view keeps off the cells views above it cover.
      if (alone && owners[sx] != this) continue;
      dst[sx] = src[sx - shift];
      owners[sx] = this;
    }
  }
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf) {
  w = std::min(w, buf.Width());
  // A buffer with room for w * h cells is read as consecutive rows, otherwise its one row is
  // repeated. For w 10 and h 2, 20 cells give stride 10 and 10 cells give 0.
  int stride = (buf.Width() >= w * h && h > 1) ? w : 0;
  WriteCells(x, y, w, h, buf.Data(), stride);
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
  WriteCells(x, y, std::min(w, buf.Width()), h, buf.Data(), 0);
}

void TView::WriteChar(int x, int y, char32_t ch, uint8_t color, int count) {
  if (count <= 0) return;
  TDrawBuffer b(count);
  b.MoveChar(0, ch, MapColor(color), count);
  WriteLine(x, y, count, 1, b);
}

void TView::WriteStr(int x, int y, std::string_view text, uint8_t color) {
  TDrawBuffer b(static_cast<int>(text.size()));
  int n = b.MoveStr(0, text, MapColor(color));
  // The width written is the cell count from MoveStr, not the byte length of text.
  WriteLine(x, y, n, 1, b);
}

// ---- events ----

void TView::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown) {
    if (!(State & (sfSelected | sfDisabled)) && (Options & ofSelectable)) {
      // The click that selects a view is used up by that, unless ofFirstClick lets it through as
      // well; a refused focus change uses it up in any case.
      if (!Focus() || !(Options & ofFirstClick)) ClearEvent(event);
    }
  }
}

void TView::GetEvent(TEvent& event) {
  if (Owner) {
    Owner->GetEvent(event);
  } else {
    event.What = evNothing;
  }
}

void TView::PutEvent(TEvent& event) {
  if (Owner) Owner->PutEvent(event);
}

// Marks the event as handled and leaves this view in InfoPtr, which Message returns to its sender
// as the answer.
void TView::ClearEvent(TEvent& event) {
  event.What = evNothing;
  event.Message.InfoPtr = this;
}

bool TView::EventAvail() {
  TEvent event;
  GetEvent(event);
  // There is no peeking: the event is taken and put back.
  if (event.What != evNothing) PutEvent(event);
  return event.What != evNothing;
}

// Waits for an event in mask or a button release, dropping others on the way. False means the
// button was released or the program is being forced to exit, so drag loops end on either.
bool TView::MouseEvent(TEvent& event, uint16_t mask) {
  do {
    GetEvent(event);
    if (TGroup::ForcedExit) return false;
  } while (!(event.What & (mask | evMouseUp)));
  return event.What != evMouseUp;
}

void TView::KeyEvent(TEvent& event) {
  do {
    GetEvent(event);
    // The event need not be a key here, so callers check ForcedExit before reading it.
    if (TGroup::ForcedExit) return;
  } while (event.What != evKeyDown);
}

bool TView::MouseInView(TPoint mouse) const {
  TPoint local = MakeLocal(mouse);
  return GetExtent().Contains(local);
}

bool TView::CommandEnabled(uint16_t command) const {
  return CurCommandSet.Has(command);
}

uint8_t TView::ShiftState() {
  return GetShiftState();
}

// ---- modal ----

uint16_t TView::Execute() {
  return cmCancel;
}

void TView::EndModal(uint16_t command) {
  // Passes the request to the nearest modal view. The test against this stops the base version
  // from calling itself without end.
  if (TView* top = TopView(); top && top != this) top->EndModal(command);
}

bool TView::Valid(uint16_t) {
  return true;
}

TView* TView::TopView() {
  for (TView* v = this; v; v = v->Owner) {
    if (v->State & sfModal) return v;
  }
  return nullptr;
}

// ---- geometry ----

TRect TView::GetBounds() const {
  return TRect(Origin, Origin + Size);
}

TRect TView::GetExtent() const {
  return TRect(0, 0, Size.x, Size.y);
}

TRect TView::GetClipRect() const {
  TRect clip = GetBounds();
  if (Owner) clip.Intersect(Owner->Clip);
  // The owner's Clip is in owner coordinates; the move turns the result into this view's own.
  clip.Move(-Origin.x, -Origin.y);
  return clip;
}

void TView::SetBounds(const TRect& bounds) {
  Origin = bounds.a;
  Size = bounds.b - bounds.a;
}

void TView::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  DrawView();
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  if (Owner) {
    max = Owner->Size;
  } else {
    max = {0x7FFF, 0x7FFF};
  }
}

// Computes new bounds after the owner changed size by delta. Owner->Size must already be the new
// size, since s minus delta is taken as the old one.
void TView::CalcBounds(TRect& bounds, TPoint delta) {
  bounds = GetBounds();
  // A view that does not follow its owner's size keeps its own: cutting it to a smaller owner
  // would lose its layout for good, since nothing grows it back.
  if ((GrowMode & gfGrowAll) == 0) return;
  TPoint s = Owner ? Owner->Size : TPoint{};
  // An edge at 20 in an owner growing from 80 to 100 goes to (20 * 100 + 40) / 80 = 25 with
  // gfGrowRel, and to 40 without it.
  auto grow = [&](int& i) {
    if (GrowMode & gfGrowRel) {
      // Relative growth: the position keeps its proportion of the owner's size.
      i = (i * s.x + ((s.x - delta.x) >> 1)) / std::max(1, s.x - delta.x);
    } else {
      i += delta.x;
    }
  };
  auto growY = [&](int& i) {
    if (GrowMode & gfGrowRel) {
      i = (i * s.y + ((s.y - delta.y) >> 1)) / std::max(1, s.y - delta.y);
    } else {
      i += delta.y;
    }
  };
  if (GrowMode & gfGrowLoX) grow(bounds.a.x);
  if (GrowMode & gfGrowHiX) grow(bounds.b.x);
  if (GrowMode & gfGrowLoY) growY(bounds.a.y);
  if (GrowMode & gfGrowHiY) growY(bounds.b.y);
  TPoint min, max;
  SizeLimits(min, max);
  // The size is limited by moving the far edge. The inner std::max keeps the clamp valid when an
  // owner is smaller than the minimum.
  bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
}

// Limits the size, writes the result back into bounds and calls ChangeBounds if the view really
// moves or resizes.
void TView::Locate(TRect& bounds) {
  TPoint min, max;
  SizeLimits(min, max);
  bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
  if (bounds != GetBounds()) {
    ChangeBounds(bounds);
    // ChangeBounds may ask for this view alone, but the cells it moved away from need the views
    // behind it drawn.
    TScreen::Invalidate();
  }
}

void TView::MoveTo(int x, int y) {
  TRect r(x, y, x + Size.x, y + Size.y);
  Locate(r);
}

void TView::GrowTo(int x, int y) {
  TRect r(Origin.x, Origin.y, Origin.x + x, Origin.y + y);
  Locate(r);
}

TPoint TView::MakeGlobal(TPoint source) const {
  for (const TView* v = this; v; v = v->Owner) source += v->Origin;
  return source;
}

TPoint TView::MakeLocal(TPoint source) const {
  for (const TView* v = this; v; v = v->Owner) source -= v->Origin;
  return source;
}

namespace {
void MoveGrow(TView* v, TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize,
              uint8_t mode) {
  s.x = std::clamp(s.x, minSize.x, std::max(minSize.x, maxSize.x));
  s.y = std::clamp(s.y, minSize.y, std::max(minSize.y, maxSize.y));
  // At least one column stays inside limits: with limits 0..80 and a width of 20, p.x can run from
  // -19 to 79. The mode flags then tighten this. The high limits come last, so they win when the
  // view is larger than limits.
  p.x = std::min(std::max(p.x, limits.a.x - s.x + 1), limits.b.x - 1);
  p.y = std::min(std::max(p.y, limits.a.y - s.y + 1), limits.b.y - 1);
  if (mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
  if (mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
  if (mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
  if (mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
  TRect r(p.x, p.y, p.x + s.x, p.y + s.y);
  v->Locate(r);
}
}  // namespace

// Moves or resizes the view until the button is released or, from the keyboard, until Enter or
// Esc. Each step goes through MoveGrow, so the view follows live.
void TView::DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
  SetState(sfDragging, true);
  if (event.What == evMouseDown) {
    if (mode & dmDragMove) {
      // The offset keeps the grabbed cell under the mouse: with Origin.x 10 and a press at 13 it
      // is -3, so a mouse at 20 puts the view at 17.
      TPoint offset = Origin - event.Mouse.Where;
      do {
        event.Mouse.Where += offset;
        MoveGrow(this, event.Mouse.Where, Size, limits, minSize, maxSize, mode);
        event.Mouse.Where -= offset;
      } while (MouseEvent(event, evMouseMove));
    } else {
      TPoint offset = Size - event.Mouse.Where;
      do {
        event.Mouse.Where += offset;
        MoveGrow(this, Origin, event.Mouse.Where, limits, minSize, maxSize, mode);
        event.Mouse.Where -= offset;
      } while (MouseEvent(event, evMouseMove));
    }
  } else {
    TRect saveBounds = GetBounds();
    for (;;) {
      TPoint p = Origin;
      TPoint s = Size;
      KeyEvent(event);
      // The view stays where it is, and sfDragging is still cleared below.
      if (TGroup::ForcedExit) break;
      // Shift switches the arrows from moving to growing; where moving is not allowed they grow
      // without it.
      bool grow = (mode & dmDragGrow) && ((ShiftState() & kb::Shift) != 0 || !(mode & dmDragMove));
      auto adjust = [&](int dx, int dy) {
        if (grow) {
          s.x += dx;
          s.y += dy;
        } else {
          p.x += dx;
          p.y += dy;
        }
      };
      // Comparing the high byte alone matches a key whatever its low byte holds.
      switch (event.KeyDown.KeyCode & 0xFF00) {
        case 0x4B00:
          adjust(-1, 0);
          break;  // Left
        case 0x4D00:
          adjust(1, 0);
          break;  // Right
        case 0x4800:
          adjust(0, -1);
          break;  // Up
        case 0x5000:
          adjust(0, 1);
          break;  // Down
        case 0x7300:
          adjust(-8, 0);
          break;  // Ctrl+Left
        case 0x7400:
          adjust(8, 0);
          break;  // Ctrl+Right
        // This case and the next three jump to the left, right, top and bottom of limits, and move
        // the view even while growing.
        case 0x4700:
          p.x = limits.a.x;
          break;
        case 0x4F00:
          p.x = limits.b.x - s.x;
          break;
        case 0x4900:
          p.y = limits.a.y;
          break;
        case 0x5100:
          p.y = limits.b.y - s.y;
          break;
        default:
          break;
      }
      uint16_t code = event.KeyDown.KeyCode;
      if (code == 0x1C0D) break;  // Enter keeps the new place
      if (code == 0x011B) {       // Esc restores the old one
        // saveBounds goes straight to Locate, so the drag limits do not alter the restored place.
        Locate(saveBounds);
        break;
      }
      MoveGrow(this, p, s, limits, minSize, maxSize, mode);
    }
  }
  SetState(sfDragging, false);
}

// ---- state ----

void TView::SetState(uint16_t state, bool enable) {
  if (enable) {
    State |= state;
  } else {
    State &= ~state;
  }
  // Without an owner the bits change and nothing else follows.
  if (!Owner) return;
  switch (state) {
    case sfVisible:
      // Exposure follows visibility only inside an exposed owner. The owner then picks its current
      // view again, as a selectable one has appeared or gone.
      if (Owner->GetState(sfExposed)) SetState(sfExposed, enable);
      if (Options & ofSelectable) Owner->ResetCurrent();
      TScreen::Invalidate();
      break;
    case sfFocused:
      Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
      TScreen::Invalidate();
      break;
    default:
      TScreen::Invalidate();
      break;
  }
}

void TView::Show() {
  if (!(State & sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
  if (State & sfVisible) SetState(sfVisible, false);
}

void TView::Select() {
  if (!(Options & ofSelectable)) return;
  // A view with ofTopSelect is selected by bringing it to the front, where PutInFrontOf lets the
  // owner reset its current view.
  if (Options & ofTopSelect) {
    MakeFirst();
  } else if (Owner) {
    Owner->SetCurrent(this, true);
  }
}

// Focuses the owners first, then selects this view. The owner's current view can refuse through
// Valid if it has ofValidate, and a refusal at any level makes the result false.
bool TView::Focus() {
  bool result = true;
  if (!(State & (sfSelected | sfModal))) {
    if (Owner) {
      result = Owner->Focus();
      if (result) {
        TView* cur = Owner->Current;
        if (!cur || !(cur->Options & ofValidate) || cur->Valid(cmReleasedFocus)) {
          Select();
        } else {
          result = false;
        }
      }
    }
  }
  return result;
}

uint16_t TView::GetHelpCtx() {
  if (State & sfDragging) return hcDragging;
  return HelpCtx;
}

// Checks that this view and its owners are visible; being covered or clipped does not count.
bool TView::Exposed() const {
  for (const TView* v = this; v; v = v->Owner) {
    if (!(v->State & sfVisible)) return false;
  }
  return true;
}

void TView::SetCursor(int x, int y) {
  if (Cursor.x == x && Cursor.y == y) return;
  Cursor = {x, y};
  TScreen::InvalidateCursor();
}

// ---- order ----

TView* TView::NextView() const {
  if (!Owner) return nullptr;
  const auto& v = Owner->Subviews();
  int i = Owner->IndexOf(this);
  // A higher index lies further back; IndexOf gives a negative number when the view is not in the
  // list.
  return (i >= 0 && i + 1 < static_cast<int>(v.size())) ? v[i + 1] : nullptr;
}

TView* TView::PrevView() const {
  if (!Owner) return nullptr;
  int i = Owner->IndexOf(this);
  return i > 0 ? Owner->Subviews()[i - 1] : nullptr;
}

void TView::MakeFirst() {
  PutInFrontOf(Owner ? Owner->First() : nullptr);
}

void TView::PutInFrontOf(TView* target) {
  if (!Owner || target == this) return;
  if (target && target->Owner != Owner) return;
  TGroup* owner = Owner;
  // Nothing is moved when the view already stands directly before target.
  if (target == nullptr || owner->IndexOf(this) != owner->IndexOf(target) - 1) {
    uint16_t saveState = State;
    bool wasCurrent = owner->Current == this;
    owner->Remove(this);
    if (wasCurrent) owner->Current = nullptr;
    owner->InsertBefore(this, target);
    // Removing and inserting may change the state, so the visible and active bits are put back.
    State |= saveState & (sfVisible | sfActive);
    TScreen::Invalidate();
  }
  if (Options & ofSelectable) owner->ResetCurrent();
}

// ---- data ----

uint32_t TView::DataSize() {
  return 0;
}
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

// ---- commands ----

void TView::EnableCommands(const TCommandSet& commands) {
  // Comparing with a copy keeps CommandSetChanged down when the commands were already enabled.
  TCommandSet before = CurCommandSet;
  CurCommandSet.EnableCmd(commands);
  if (!(before == CurCommandSet)) CommandSetChanged = true;
}

void TView::DisableCommands(const TCommandSet& commands) {
  TCommandSet before = CurCommandSet;
  CurCommandSet.DisableCmd(commands);
  if (!(before == CurCommandSet)) CommandSetChanged = true;
}

void TView::EnableCommand(uint16_t command) {
  EnableCommands(TCommandSet{command});
}
void TView::DisableCommand(uint16_t command) {
  DisableCommands(TCommandSet{command});
}

void TView::SetCommands(const TCommandSet& commands) {
  // The comparison must come before the assignment, which would make the sets equal.
  if (!(CurCommandSet == commands)) CommandSetChanged = true;
  CurCommandSet = commands;
}

void TView::SetCmdState(const TCommandSet& commands, bool enable) {
  if (enable) {
    EnableCommands(commands);
  } else {
    DisableCommands(commands);
  }
}

// Sends an event directly to receiver and returns InfoPtr if it was cleared, normally the view
// that handled it. A null receiver or an event left unhandled gives null.
void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
  if (!receiver) return nullptr;
  TEvent event;
  event.What = what;
  event.Message.Command = command;
  event.Message.InfoPtr = infoPtr;
  if (what == evKeyDown) {
    // A key sent as a message: the command word is the key code, as typed.
    event.KeyDown.KeyCode = command;
    uint8_t ch = command & 0xFF;
    // Control codes carry no character: command 0x1C0D has low byte 0x0D, so Char is 0.
    event.KeyDown.Char = ch >= 0x20 ? Cp437ToUnicode(ch) : 0;
  }
  receiver->HandleEvent(event);
  return event.What == evNothing ? event.Message.InfoPtr : nullptr;
}
