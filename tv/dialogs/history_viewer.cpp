/*
 * Presents one history list in reverse of its stored order and turns the user's choice into the
 * end of the modal run. The range is taken from the list when the viewer is made or loaded, while
 * GetText asks for the count again and maps a row to an entry counted from the end. Ending keys
 * and clicks are handled before the base class, which gets the remaining events.
 */
#include "tv/dialogs/history_viewer.h"

#include <algorithm>

#include "tv/controls/control_text.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/history_list.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"
#include "tv/views/scroll_bar.h"

namespace {
constexpr char kHistoryViewerPalette[] = "\x06\x06\x07\x06\x06";
}

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               uint8_t historyId)
    : TNavListViewer(bounds, 1, hScrollBar, vScrollBar), HistoryId(historyId) {
  SetRange(HistoryCount(historyId));
  // With one entry or none there is no row 1, so the focus stays as it is.
  if (Range > 1) FocusItem(1);
  // Entries 40 columns wide in a view of 30 give a range of 0 to 13; max keeps the range from
  // turning negative when they fit with room to spare.
  if (hScrollBar) hScrollBar->SetRange(0, std::max(0, HistoryWidth() - Size.x + 3));
}

THistoryViewer::THistoryViewer(TStream& s) : TNavListViewer(s) {
  // Read in the order Store writes, and needed before the entries can be counted.
  HistoryId = s.ReadU8();
  // The entries are those of the running program, not of the time it was stored.
  SetRange(HistoryCount(HistoryId));
}

void THistoryViewer::Store(TStream& s) const {
  TNavListViewer::Store(s);
  s.WriteU8(HistoryId);
}

uint16_t THistoryViewer::StreamType() const {
  return kHistoryViewerType;
}

std::string_view THistoryViewer::GetPalette() const {
  return {kHistoryViewerPalette, 5};
}

int THistoryViewer::HistoryWidth() {
  int width = 0;
  for (int i = 0; i < HistoryCount(HistoryId); ++i)
    width = std::max(width, static_cast<int>(DisplayLength(HistoryStr(HistoryId, i))));
  return width;
}

std::string THistoryViewer::GetText(int item, int maxLen) {
  int count = HistoryCount(HistoryId);
  if (item < 0 || item >= count) return {};
  // With 5 entries, item 0 reads stored entry 4 and item 4 reads stored entry 0.
  std::string text = HistoryStr(HistoryId, count - 1 - item);
  return text.substr(0, AdvanceChars(text, 0, maxLen));
}

void THistoryViewer::HandleEvent(TEvent& event) {
  if ((event.What == evMouseDown && event.Mouse.Double) ||
      (event.What == evKeyDown && event.KeyDown.KeyCode == kbEnter)) {
    EndModal(cmOK);
    ClearEvent(event);
  } else if ((event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) ||
             (event.What == evCommand && event.Message.Command == cmCancel)) {
    EndModal(cmCancel);
    ClearEvent(event);
  } else {
    TNavListViewer::HandleEvent(event);
  }
}
