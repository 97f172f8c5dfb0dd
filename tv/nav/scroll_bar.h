// TNavScrollBar: a scroll bar whose cross keys walk on: Up and Down on a horizontal bar, Left
// and Right on a vertical one, become Shift+Tab and Tab while it is active and focused.
#pragma once

#include "tv/controls/stream_ids.h"
#include "tv/nav/navigating.h"
#include "tv/views/scroll_bar.h"

class TNavScrollBar : public TNavigating<TScrollBar, kNavScrollBarType> {
 public:
  using TNavigating::TNavigating;

  // Vertical: at least 1 x 3 and 1 wide; horizontal: at least 3 x 1 and 1 high.
  void SizeLimits(TPoint& min, TPoint& max) override;

 protected:
  void TranslateKey(TEvent& event) override;
};
