// TNavRadioButtons: radio buttons whose cursor keys move a selection without marking it; Space,
// Insert or a click marks the selected item (Value is its number). Down on the last item and
// Up on the first walk on (Tab, Shift+Tab), Enter walks on when no button answers
// cmProbeDefault; these act while the owner handles the cluster as its focused view.
//
// Drawing: each entry is a five-character mark and the item text: " (•) " marked,
// " ( ) " not marked, " -•- " and " - - " for disabled items. Columns begin where the
// widest entry of the column before ends.
#pragma once

#include "tv/controls/cluster.h"
#include "tv/controls/stream_ids.h"
#include "tv/nav/navigating.h"

class TNavRadioButtons : public TNavigating<TCluster, kNavRadioButtonsType> {
 public:
  using TNavigating::TNavigating;

  void Draw() override;
  // At least 1 x 1.
  void SizeLimits(TPoint& min, TPoint& max) override;
  bool Mark(int item) override;
  void Press(int item) override;
  int Column(int item) const override;

 protected:
  void TranslateKey(TEvent& event) override;
};
