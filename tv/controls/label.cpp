/*
 * Draws a caption with a hot key and passes the focus on to the view in Link. A click or the hot
 * key ends in FocusLink. The highlight takes another path: HandleEvent turns the focus broadcasts
 * about Link into Light, and Draw picks its colours from Light.
 */
#include "tv/controls/label.h"

#include "tv/controls/control_text.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/stream.h"
#include "tv/views/group.h"

namespace {
// Normal text, highlighted text, normal hot key, highlighted hot key.
constexpr char kLabelPalette[] = "\x07\x08\x09\x09";
}  // namespace

TLabel::TLabel(const TRect& bounds, std::string_view text, TView* link)
    : TStaticText(bounds, text), Link(link) {
  // HandleEvent needs keys in both phases, as it matches the hot key differently in the
  // post-process phase.
  Options |= ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
}

TLabel::TLabel(TStream& s) : TStaticText(s) {
  // Link stays null until the owning group has read all its children.
  peers_.Read(s, Link);
}

void TLabel::Store(TStream& s) const {
  TStaticText::Store(s);
  TGroup::PutPeerViewPtr(s, Link);
}

uint16_t TLabel::StreamType() const {
  return kLabelType;
}

std::string_view TLabel::GetPalette() const {
  return {kLabelPalette, 4};
}

void TLabel::Draw() {
  // The low byte colours plain text, the high byte the hot key: 0x0301 uses palette entries 1 and
  // 3.
  uint16_t color = Light ? GetColor(0x0402) : GetColor(0x0301);
  TDrawBuffer b(Size.x);
  b.MoveChar(0, U' ', static_cast<uint8_t>(color), Size.x);
  b.MoveCStr(1, GetText(), color);
  WriteLine(0, 0, Size.x, 1, b);
}

void TLabel::FocusLink() {
  if (Link && (Link->Options & ofSelectable)) Link->Focus();
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.What == evMouseDown) {
    FocusLink();
    // Cleared even when FocusLink found nothing it could focus.
    ClearEvent(event);
  } else if (event.What == evKeyDown) {
    bool post = Owner && Owner->Phase == TPhase::PostProcess;
    if (IsHotKeyEvent(event, HotKey(Text), post)) {
      FocusLink();
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && Link && event.Message.InfoPtr == Link &&
             (event.Message.Command == cmReceivedFocus ||
              event.Message.Command == cmReleasedFocus)) {
    // Judged from the broadcast alone, so a label never looks at a link that is going away.
    Light = event.Message.Command == cmReceivedFocus;
    DrawView();
  }
}
