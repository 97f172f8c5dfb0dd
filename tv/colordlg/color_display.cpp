/*
 * Shows a sample text in an attribute owned by someone else and edits that byte in place. SetColor
 * announces the new attribute to the owner's views, and the selectors' broadcasts come back
 * through HandleEvent.
 */
#include "tv/colordlg/color_display.h"

#include "tv/colordlg/color_dialog_ids.h"
#include "tv/objects/stream.h"
#include "tv/platform/text_rule.h"
#include "tv/views/group.h"

TColorDisplay::TColorDisplay(const TRect& bounds, std::string_view text)
    : TView(bounds), Text(text) {
  EventMask |= evBroadcast;
}

TColorDisplay::TColorDisplay(TStream& s) : TView(s), Text(s.ReadStr()) {}

uint16_t TColorDisplay::StreamType() const {
  return kStreamColorDisplay;
}

void TColorDisplay::Store(TStream& s) const {
  TView::Store(s);
  s.WriteStr(Text);
}

void TColorDisplay::SetColor(uint8_t* color) {
  Color = color;
  // Before insertion there is no owner to pass the broadcast on.
  if (Owner && Color) {
    TEvent e;
    e.What = evBroadcast;
    e.Message.Command = cmColorSet;
    e.Message.InfoPtr = this;
    e.Message.InfoInt = *Color;
    Owner->HandleEvent(e);
  }
  DrawView();
}

void TColorDisplay::Draw() {
  uint8_t attr = Color ? *Color : 0x07;
  if (attr == 0) attr = 0xCF;  // invisible: the error attribute, as the views do
  TDrawBuffer b(Size.x);
  const int length = static_cast<int>(DisplayLength(Text));
  b.MoveChar(0, U' ', attr, Size.x);
  // An empty text would never advance x. Only whole copies are drawn: five columns of text in a
  // width of 12 appear at 0 and 5, and the rest stays blank.
  if (length > 0)
    for (int x = 0; x + length <= Size.x; x += length) b.MoveStr(x, Text, attr);
  WriteLine(0, 0, Size.x, Size.y, b);
}

void TColorDisplay::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evBroadcast || !Color) return;
  const auto value = static_cast<uint8_t>(event.Message.InfoInt);
  // The high four bits are the background, the low four the foreground: 0x1E becomes 0x4E with
  // background 4, or 0x17 with foreground 7.
  if (event.Message.Command == cmColorBackgroundChanged) {
    *Color = static_cast<uint8_t>((*Color & 0x0F) | ((value << 4) & 0xF0));
    DrawView();
  } else if (event.Message.Command == cmColorForegroundChanged) {
    *Color = static_cast<uint8_t>((*Color & 0xF0) | (value & 0x0F));
    DrawView();
  }
}
