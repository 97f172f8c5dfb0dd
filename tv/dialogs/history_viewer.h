// THistoryViewer: the list of a history window: the entries of history list HistoryId, the
// newest first, with the one before the newest focused. Enter or a double click ends the
// window with cmOK, Esc with cmCancel. Stream form: the navigating list viewer's, then
// HistoryId (8-bit).
#pragma once

#include <cstdint>

#include "tv/nav/list_viewer.h"

class THistoryViewer : public TNavListViewer {
 public:
  THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 uint8_t historyId);
  explicit THistoryViewer(TStream& s);

  uint8_t HistoryId = 0;

  // The length of the longest entry.
  int HistoryWidth();
  std::string GetText(int item, int maxLen) override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};
