// TCheckBoxes: a cluster whose items are switched on and off; Value holds one bit per item
// (bit i for item i), drawn " [X] ".
#pragma once

#include "tv/controls/cluster.h"

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;

  bool Mark(int item) override;
  void Press(int item) override;
  void Draw() override;

  uint16_t StreamType() const override;
};
