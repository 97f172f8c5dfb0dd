// TNavCheckBoxes: check boxes that walk on while active, selected and focused: Down on the
// last item becomes Tab, Up on the first Shift+Tab, Enter becomes Tab when no button answers
// cmProbeDefault.
#pragma once

#include "tv/controls/check_boxes.h"
#include "tv/controls/stream_ids.h"
#include "tv/nav/navigating.h"

class TNavCheckBoxes : public TNavigating<TCheckBoxes, kNavCheckBoxesType> {
 public:
  using TNavigating::TNavigating;

  // At least 1 x 1.
  void SizeLimits(TPoint& min, TPoint& max) override;

 protected:
  void TranslateKey(TEvent& event) override;
};
