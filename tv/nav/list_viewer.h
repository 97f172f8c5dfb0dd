// TNavListViewer: a list viewer that walks on at its ends: Up or Left on the first item
// becomes Shift+Tab, Down or Right on the last becomes Tab (an empty list counts as standing
// on its first item), while it is active and focused.
#pragma once

#include "tv/controls/list_viewer.h"
#include "tv/controls/stream_ids.h"
#include "tv/nav/navigating.h"

class TNavListViewer : public TNavigating<TListViewer, kNavListViewerType> {
 public:
  using TNavigating::TNavigating;

  // At least 1 x 1.
  void SizeLimits(TPoint& min, TPoint& max) override;

 protected:
  void TranslateKey(TEvent& event) override;
};
