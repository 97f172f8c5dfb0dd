// THistoryWindow: the modal window a history opens below its input line, holding a history
// viewer with its scroll bars. A press outside the window cancels it. Stream form: the
// navigating window's, then the viewer as a subview index.
#pragma once

#include "tv/controls/history.h"
#include "tv/nav/window.h"

class THistoryViewer;

class THistoryWindow : public TNavWindow, public THistoryChooser {
 public:
  THistoryWindow(const TRect& bounds, uint8_t historyId);
  explicit THistoryWindow(TStream& s);

  THistoryViewer* Viewer = nullptr;

  virtual THistoryViewer* InitViewer(const TRect& bounds, uint8_t historyId);
  // The focused entry.
  std::string GetSelection() override;

  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  // The factory THistory uses.
  static TWindow* Make(const TRect& bounds, uint8_t historyId);
};
