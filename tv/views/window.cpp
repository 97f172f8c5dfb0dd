/*
 * Gives a group a frame, a title and the window commands: move and resize, zoom, close, Tab
 * between views and selection by number. HandleEvent lets TGroup go first and acts only on events
 * still uncleared after it. Selecting a window through SetState marks it and its frame active and
 * switches the commands its Flags allow. Store and the stream constructor mirror each other field
 * by field, so a change in one needs the same change in the other.
 */
#include "tv/views/window.h"

#include "tv/objects/stream.h"
#include "tv/platform/text_rule.h"
#include "tv/views/frame.h"
#include "tv/views/scroll_bar.h"

namespace {
// Window palettes map into the application palette's window blocks.
constexpr char kBlueWindow[] = "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F";
constexpr char kCyanWindow[] = "\x10\x11\x12\x13\x14\x15\x16\x17";
constexpr char kGrayWindow[] = "\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F";
}  // namespace

TWindow::TWindow(const TRect& bounds, std::string_view title, int16_t number)
    : TGroup(bounds), ZoomRect(bounds), Number(number), Title(title) {
  State |= sfShadow;
  Options |= ofSelectable | ofTopSelect;
  GrowMode = gfGrowAll | gfGrowRel;
  Frame = InitFrame(GetExtent());
  if (Frame) Insert(Frame);
}

// TGroup(s) has to read the subviews before GetSubViewPtr can turn the stored reference into a
// pointer. Frame becomes nullptr when that view is not a TFrame, so its users test it.
TWindow::TWindow(TStream& s) : TGroup(s) {
  Flags = s.ReadU8();
  ZoomRect.a.x = s.ReadI16();
  ZoomRect.a.y = s.ReadI16();
  ZoomRect.b.x = s.ReadI16();
  ZoomRect.b.y = s.ReadI16();
  Number = s.ReadI16();
  Palette = s.ReadI16();
  TView* frame = nullptr;
  GetSubViewPtr(s, &frame);
  Frame = dynamic_cast<TFrame*>(frame);
  Title = s.ReadStr();
}

void TWindow::Store(TStream& s) const {
  TGroup::Store(s);
  s.WriteU8(Flags);
  // Coordinates are stored as 16 bits; values outside -32768..32767 would not survive the round
  // trip.
  s.WriteI16(static_cast<int16_t>(ZoomRect.a.x));
  s.WriteI16(static_cast<int16_t>(ZoomRect.a.y));
  s.WriteI16(static_cast<int16_t>(ZoomRect.b.x));
  s.WriteI16(static_cast<int16_t>(ZoomRect.b.y));
  s.WriteI16(Number);
  s.WriteI16(Palette);
  PutSubViewPtr(s, Frame);
  s.WriteStr(Title);
}

TFrame* TWindow::InitFrame(const TRect& bounds) {
  return new TFrame(bounds);
}

// Any unknown Palette value, also one read from a stream, falls back to blue.
std::string_view TWindow::GetPalette() const {
  switch (Palette) {
    case wpCyanWindow:
      return {kCyanWindow, 8};
    case wpGrayWindow:
      return {kGrayWindow, 8};
    default:
      return {kBlueWindow, 8};
  }
}

std::string TWindow::GetTitle(int maxSize) {
  if (maxSize <= 0 || DisplayLength(Title) <= static_cast<size_t>(maxSize)) return Title;
  // Keep whole characters.
  std::string out;
  // pos counts bytes and n counts characters: "Readme" with maxSize 4 gives "Read".
  size_t pos = 0;
  for (int n = 0; n < maxSize && pos < Title.size(); ++n) {
    char32_t ch;
    size_t len = DecodeDisplayChar(Title, pos, ch);
    out.append(Title, pos, len);
    pos += len;
  }
  return out;
}

void TWindow::Close() {
  if (!Valid(cmClose)) return;
  // Destroyed once the current event is finished: callers up the stack may still hold it.
  TGroup* owner = Owner;
  if (owner) owner->Remove(this);
  DestroyLater(this);
}

void TWindow::Zoom() {
  TPoint min, max;
  SizeLimits(min, max);
  // Size decides the direction. With max 80x24, a 40x10 window at (5,3) saves (5,3)-(45,13) and
  // fills (0,0)-(80,24); the next Zoom finds Size equal to max and goes back.
  if (Size != max) {
    ZoomRect = GetBounds();
    TRect r(0, 0, max.x, max.y);
    Locate(r);
  } else {
    Locate(ZoomRect);
  }
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What == evCommand) {
    switch (event.Message.Command) {
      case cmResize:
        if (Flags & (wfMove | wfGrow)) {
          TRect limits = Owner ? Owner->GetExtent() : GetExtent();
          TPoint min, max;
          SizeLimits(min, max);
          // DragMode brings the limit bits, Flags the permitted actions: dmLimitLoY with both
          // flags set gives 0x20 | 0x01 | 0x02 = 0x23.
          uint8_t mode = DragMode;
          if (Flags & wfMove) mode |= dmDragMove;
          if (Flags & wfGrow) mode |= dmDragGrow;
          DragView(event, mode, limits, min, max);
          ClearEvent(event);
        }
        break;
      case cmClose:
        // A null InfoPtr addresses whichever window gets the command; a command naming another
        // window stays uncleared and passes on.
        if ((Flags & wfClose) &&
            (event.Message.InfoPtr == nullptr || event.Message.InfoPtr == this)) {
          ClearEvent(event);
          if (State & sfModal) {
            // A modal window is not destroyed here; it asks for cmCancel through PutEvent, and the
            // local event is cleared so that callers do not handle it too.
            event.SetCommand(cmCancel);
            PutEvent(event);
            ClearEvent(event);
          } else {
            Close();
          }
        }
        break;
      case cmZoom:
        if ((Flags & wfZoom) &&
            (event.Message.InfoPtr == nullptr || event.Message.InfoPtr == this)) {
          Zoom();
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  } else if (event.What == evKeyDown) {
    if (event.KeyDown.KeyCode == 0x0F09) {  // Tab
      FocusNext(true);
      ClearEvent(event);
    } else if (event.KeyDown.KeyCode == 0x0F00) {  // Shift+Tab
      FocusNext(false);
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmSelectWindowNum &&
             event.Message.InfoInt == Number && (Options & ofSelectable)) {
    Select();
    ClearEvent(event);
  }
}

void TWindow::SetState(uint16_t state, bool enable) {
  TGroup::SetState(state, enable);
  if (state & sfSelected) {
    // This nested call ends at once, because sfActive does not contain the sfSelected bit.
    SetState(sfActive, enable);
    if (Frame) Frame->SetState(sfActive, enable);
    TCommandSet windowCommands{cmNext, cmPrev};
    if (Flags & (wfGrow | wfMove)) windowCommands += cmResize;
    if (Flags & wfClose) windowCommands += cmClose;
    if (Flags & wfZoom) windowCommands += cmZoom;
    // The command set is shared by the whole program and the last call wins, so the old window
    // must be deselected before the new one is selected.
    if (enable) {
      EnableCommands(windowCommands);
    } else {
      DisableCommands(windowCommands);
    }
  }
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
  TView::SizeLimits(min, max);
  min = MinWinSize;
}

// The bar spares the corners of the frame: in a 40x10 window the vertical one is (39,1)-(40,9),
// the horizontal one (2,9)-(38,10). The group owns the bar; the returned pointer is for access
// only.
TScrollBar* TWindow::StandardScrollBar(bool vertical, bool handleKeyboard) {
  TRect r = GetExtent();
  if (vertical) {
    r = TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
  } else {
    r = TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
  }
  auto* bar = new TScrollBar(r);
  Insert(bar);
  if (handleKeyboard) bar->Options |= ofPostProcess;
  return bar;
}
