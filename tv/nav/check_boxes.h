// TNavCheckBoxes: check boxes that walk on while active, selected and focused: Down on the
// last item becomes Tab, Up on the first Shift+Tab, Enter becomes Tab when no button answers
// cmProbeDefault.
#pragma once

#include "tv/controls/check_boxes.h"
#include "tv/nav/control.h"

class TNavCheckBoxes : public TCheckBoxes, public TNavControl {
 public:
  using TCheckBoxes::TCheckBoxes;
  // Stream form: the cluster's, then NavFlags and LeaveCommand.
  explicit TNavCheckBoxes(TStream& s);

  void HandleEvent(TEvent& event) override;
  // At least 1 x 1.
  void SizeLimits(TPoint& min, TPoint& max) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};
