// TNavHistory: a history button that answers cmProbeHistory for its linked input line, so
// that Down in that line opens the list instead of walking on.
#pragma once

#include "tv/controls/history.h"
#include "tv/nav/control.h"

class TNavHistory : public THistory, public TNavControl {
 public:
  using THistory::THistory;
  // Stream form: the history's, then NavFlags and LeaveCommand.
  explicit TNavHistory(TStream& s);

  void HandleEvent(TEvent& event) override;
  // At least 3 x 1.
  void SizeLimits(TPoint& min, TPoint& max) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};
