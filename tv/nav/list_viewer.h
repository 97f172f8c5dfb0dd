// TNavListViewer: a list viewer that walks on at its ends: Up or Left on the first item
// becomes Shift+Tab, Down or Right on the last becomes Tab (an empty list counts as standing
// on its first item), while it is active and focused.
#pragma once

#include "tv/controls/list_viewer.h"
#include "tv/nav/control.h"

class TNavListViewer : public TListViewer, public TNavControl {
 public:
  using TListViewer::TListViewer;
  // Stream form: the list viewer's, then NavFlags and LeaveCommand.
  explicit TNavListViewer(TStream& s);

  void HandleEvent(TEvent& event) override;
  // At least 1 x 1.
  void SizeLimits(TPoint& min, TPoint& max) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};
