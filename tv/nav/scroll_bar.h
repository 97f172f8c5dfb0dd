// TNavScrollBar: a scroll bar whose cross keys walk on: Up and Down on a horizontal bar, Left
// and Right on a vertical one, become Shift+Tab and Tab while it is active and focused.
#pragma once

#include "tv/nav/control.h"
#include "tv/views/scroll_bar.h"

class TNavScrollBar : public TScrollBar, public TNavControl {
 public:
  explicit TNavScrollBar(const TRect& bounds) : TScrollBar(bounds) {}
  // Stream form: the scroll bar's, then NavFlags and LeaveCommand.
  explicit TNavScrollBar(TStream& s);

  void HandleEvent(TEvent& event) override;
  // Vertical: at least 1 x 3 and 1 wide; horizontal: at least 3 x 1 and 1 high.
  void SizeLimits(TPoint& min, TPoint& max) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};
