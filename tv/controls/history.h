// THistory: the small button beside an input line (its Link) that opens the line's history
// list: a click, or Down while the line has the focus. The chosen entry replaces the line's
// text. The line's text is added to history list HistoryId when the line loses the focus and
// when a button is pressed (cmRecordHistory).
//
// The window that shows the list belongs to the dialog layer above this one; it installs a
// factory here (THistory::WindowFactory). A derived class may make its own window instead.
#pragma once

#include <cstdint>
#include <string>

#include "tv/controls/peer_links.h"
#include "tv/views/view.h"

class TInputLine;
class TWindow;

// What a history opens: a window that runs modally and ends with cmOK when an entry was
// chosen; GetSelection then gives that entry.
class THistoryChooser {
 public:
  virtual ~THistoryChooser() = default;
  virtual std::string GetSelection() = 0;
};

using THistoryWindowFactory = TWindow* (*)(const TRect& bounds, uint8_t historyId);

class THistory : public TView {
 public:
  THistory(const TRect& bounds, TInputLine* link, uint8_t historyId);
  // Stream form: the view's fields, Link as a peer view index, HistoryId (8-bit).
  explicit THistory(TStream& s);

  TInputLine* Link = nullptr;
  uint8_t HistoryId = 0;

  // The window the list opens in (its result must also be a THistoryChooser); nullptr when
  // none can be made.
  virtual TWindow* InitHistoryWindow(const TRect& bounds);
  virtual void RecordHistory(std::string_view text);

  void Draw() override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  static inline THistoryWindowFactory WindowFactory = nullptr;

 protected:
  // Opens the list below the linked line and takes the chosen entry.
  void OpenList();

 private:
  TPeerLinks peers_;
};
