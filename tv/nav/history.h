// TNavHistory: a history button that answers cmProbeHistory for its linked input line, so
// that Down in that line opens the list instead of walking on.
#pragma once

#include "tv/controls/history.h"
#include "tv/controls/stream_ids.h"
#include "tv/nav/navigating.h"

class TNavHistory : public TNavigating<THistory, kNavHistoryType> {
 public:
  using TNavigating::TNavigating;

  // At least 3 x 1.
  void SizeLimits(TPoint& min, TPoint& max) override;

 protected:
  bool AnswerProbe(const TEvent& event) override;
};
