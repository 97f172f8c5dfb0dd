/*
 * Draws a push button and turns mouse, keyboard and default-button broadcasts into Press(), which
 * sends the command. The disabled state follows the command set: it is computed on construction
 * and loading and refreshed by cmCommandSetChanged. AmDefault moves between buttons by broadcast:
 * a button gaining focus grabs it, the bfDefault button gives it up, and takes it back when that
 * focus is lost. DrawState() only paints; the mouse loop changes down_ and redraws.
 */
#include "tv/controls/button.h"

#include <algorithm>

#include "tv/controls/control_text.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/stream.h"
#include "tv/views/group.h"

namespace {
// Normal, default, selected and disabled text; their hot keys; the shadow.
constexpr char kButtonPalette[] = "\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F";
constexpr char32_t kShadowTop = U'▄', kShadowSide = U'█', kShadowBottom = U'▀';
}  // namespace

TButton::TButton(const TRect& bounds, std::string_view title, uint16_t command, uint8_t flags)
    : TView(bounds),
      Title(title),
      Command(command),
      Flags(flags),
      AmDefault((flags & bfDefault) != 0) {
  // The pre- and post-process phases let the hot key work while another view has the focus.
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  if (!CommandEnabled(command)) State |= sfDisabled;
}

TButton::TButton(TStream& s) : TView(s) {
  Title = s.ReadStr();
  Command = s.ReadU16();
  Flags = s.ReadU8();
  AmDefault = s.ReadU8() != 0;
  // The stored disabled bit is overruled, since the command may have been enabled or disabled
  // since the button was stored.
  if (CommandEnabled(Command)) {
    State &= ~sfDisabled;
  } else {
    State |= sfDisabled;
  }
}

void TButton::Store(TStream& s) const {
  TView::Store(s);
  s.WriteStr(Title);
  s.WriteU16(Command);
  s.WriteU8(Flags);
  s.WriteU8(AmDefault ? 1 : 0);
}

uint16_t TButton::StreamType() const {
  return kButtonType;
}

std::string_view TButton::GetPalette() const {
  return {kButtonPalette, 8};
}

void TButton::Draw() {
  DrawState(down_);
}

void TButton::DrawState(bool down) {
  uint16_t color;
  if (State & sfDisabled) {
    // The low byte picks the text colour and the high byte the hot key colour, both as positions
    // in kButtonPalette. Disabled text uses entry 4 for both, so its hot key does not stand out.
    color = GetColor(0x0404);
  } else {
    color = GetColor(0x0501);
    if (State & sfActive) {
      if (State & sfSelected) {
        color = GetColor(0x0703);
      } else if (AmDefault) {
        color = GetColor(0x0602);
      }
    }
  }
  uint8_t shadow = MapColor(8);
  const int s = Size.x - 1;
  // The last row is kept for the shadow, so the face has Size.y - 1 rows. Heights 2 and 3 both put
  // the title in row 0.
  const int titleRow = Size.y / 2 - 1;
  TDrawBuffer b(Size.x);
  char32_t bottom = U' ';
  for (int y = 0; y <= Size.y - 2; ++y) {
    b.MoveChar(0, U' ', static_cast<uint8_t>(color), Size.x);
    b.PutAttribute(0, shadow);
    int indent;
    if (down) {
      b.PutAttribute(1, shadow);
      // A pressed face and its title sit one column further right, and the shadow characters are
      // left out.
      indent = 2;
    } else {
      b.PutAttribute(s, shadow);
      b.PutChar(s, y == 0 ? kShadowTop : kShadowSide);
      bottom = kShadowBottom;
      indent = 1;
    }
    if (y == titleRow && !Title.empty()) {
      int at = 1;
      // For width 10 and title "OK", s = 9 and at = (9 - 2 - 1) / 2 = 3. The title then starts in
      // column 4 when raised and 5 when pressed.
      if (!(Flags & bfLeftJust)) at = std::max(1, (s - CStrLen(Title) - 1) / 2);
      TDrawBuffer text(std::max(0, s - indent - at));
      text.MoveChar(0, U' ', static_cast<uint8_t>(color), text.Width());
      text.MoveCStr(0, Title, color);
      for (int i = 0; i < text.Width(); ++i) b[indent + at + i] = text[i];
    }
    WriteLine(0, y, Size.x, 1, b);
  }
  if (Size.y > 0) {
    b.MoveChar(0, U' ', shadow, 2);
    b.MoveChar(2, bottom, shadow, s - 1);
    WriteLine(0, Size.y - 1, Size.x, 1, b);
  }
}

void TButton::MakeDefault(bool enable) {
  // The bfDefault button never grabs: it is the default whenever no other button has taken over.
  if (!(Flags & bfDefault)) {
    Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    AmDefault = enable;
    DrawView();
  }
}

void TButton::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive)) DrawView();
  if (state & sfFocused) MakeDefault(enable);
}

void TButton::Press() {
  // Sent ahead of the command, so listeners record their history before the command acts.
  Message(Owner, evBroadcast, cmRecordHistory, nullptr);
  if (Flags & bfBroadcast) {
    Message(Owner, evBroadcast, Command, this);
  } else {
    TEvent e = TEvent::CommandEvent(Command, this);
    PutEvent(e);
  }
}

void TButton::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      if (!(State & sfDisabled)) {
        // Pressed while the mouse holds it inside; acts when released there.
        TRect area = GetExtent();
        area.b.x -= 1;  // not the shadow column
        bool inside = false;
        do {
          bool now = area.Contains(MakeLocal(event.Mouse.Where));
          if (now != inside) {
            inside = now;
            down_ = inside;
            DrawView();
          }
        } while (MouseEvent(event, evMouseMove));
        // Shown raised again before Press(), because the command may have effects of its own on
        // the screen.
        down_ = false;
        DrawView();
        if (inside) Press();
      }
      ClearEvent(event);
      break;
    }
    case evKeyDown: {
      // In the post-process phase the focused view has already passed the key up, so the plain
      // letter counts as the hot key too.
      bool post = Owner && Owner->Phase == TPhase::PostProcess;
      if (IsHotKeyEvent(event, HotKey(Title), post) ||
          ((State & sfFocused) && TypedChar(event.KeyDown) == U' ')) {
        if (!(State & sfDisabled)) Press();
        // A disabled button still consumes its hot key, just as it consumes a click.
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.Message.Command) {
        case cmDefault:
          if (AmDefault && !(State & sfDisabled)) {
            Press();
            // Cleared so that one Enter presses one button.
            ClearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          if (Flags & bfDefault) {
            // Not cleared, and ignored by buttons without bfDefault, including the sender.
            AmDefault = event.Message.Command == cmReleaseDefault;
            DrawView();
          }
          break;
        case cmCommandSetChanged:
          // True when the two disagree: for example, not disabled (false) while the command is no
          // longer enabled (false).
          if (((State & sfDisabled) != 0) == CommandEnabled(Command)) {
            SetState(sfDisabled, !CommandEnabled(Command));
            DrawView();
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}
