/*
 * Draws the history button and links an input line to a numbered history list. A click, or Down in
 * the focused line, first focuses the line, then records its text, runs the list window modally
 * and copies a chosen entry back. Broadcasts record the text without opening anything. With no
 * Link, events do nothing here.
 */
#include "tv/controls/history.h"

#include "tv/controls/control_text.h"
#include "tv/controls/input_line.h"
#include "tv/controls/run_modal.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/history_list.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/views/group.h"
#include "tv/views/window.h"

namespace {
// Arrow, sides.
constexpr char kHistoryPalette[] = "\x16\x17";
}  // namespace

THistory::THistory(const TRect& bounds, TInputLine* link, uint8_t historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
  // Post-processing lets the button see a Down key that the focused line left unhandled.
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

THistory::THistory(TStream& s) : TView(s) {
  // Link is stored as a peer index, not an address. The reads must keep the order of Store.
  peers_.Read(s, Link);
  HistoryId = s.ReadU8();
}

void THistory::Store(TStream& s) const {
  TView::Store(s);
  TGroup::PutPeerViewPtr(s, Link);
  s.WriteU8(HistoryId);
}

uint16_t THistory::StreamType() const {
  return kHistoryType;
}

std::string_view THistory::GetPalette() const {
  return {kHistoryPalette, 2};
}

void THistory::Draw() {
  TDrawBuffer b(Size.x);
  b.MoveChar(0, U' ', MapColor(2), Size.x);
  b.MoveCStr(0, "▐~↓~▌", GetColor(0x0102));
  WriteLine(0, 0, Size.x, Size.y, b);
}

TWindow* THistory::InitHistoryWindow(const TRect& bounds) {
  TWindow* w = WindowFactory ? WindowFactory(bounds, HistoryId) : nullptr;
  if (w && Link) w->HelpCtx = Link->HelpCtx;
  return w;
}

void THistory::RecordHistory(std::string_view text) {
  HistoryAdd(HistoryId, text);
}

void THistory::OpenList() {
  if (!Owner || !Link) return;
  // Recorded before the window is made, so the list can already offer the current text.
  RecordHistory(Link->Data);
  TRect r = Link->GetBounds();
  r.a.x -= 1;
  r.b.x += 1;
  r.b.y += 7;
  r.a.y -= 1;
  r.Intersect(Owner->GetExtent());
  // Done after clipping, so the window stays a row above the owner's bottom edge. A line in row 5
  // gives rows 4 to 11 when nothing is clipped.
  r.b.y -= 1;
  TWindow* window = InitHistoryWindow(r);
  if (!window) return;
  uint16_t result = RunModal(*Owner, window);
  if (result == cmOK) {
    if (auto* chooser = dynamic_cast<THistoryChooser*>(window)) {
      // The entry may be longer than the line allows. The cut is a view into a temporary string,
      // so it is copied within the same expression.
      Link->Data =
          std::string(CutAtChar(chooser->GetSelection(), static_cast<size_t>(Link->MaxLen)));
      Link->SelectAll(true);
      Link->DrawView();
    }
  }
  delete window;
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!Link) return;
  bool open =
      event.What == evMouseDown ||
      (event.What == evKeyDown && event.KeyDown.KeyCode == kbDown && (Link->State & sfFocused));
  if (open) {
    // If the line can't take the focus the list stays closed, but the event is used up all the
    // same.
    if (Link->Focus()) OpenList();
    ClearEvent(event);
  } else if (event.What == evBroadcast) {
    if ((event.Message.Command == cmReleasedFocus && event.Message.InfoPtr == Link) ||
        event.Message.Command == cmRecordHistory) {
      RecordHistory(Link->Data);
    }
  }
}
