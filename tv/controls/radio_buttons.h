// TRadioButtons: a cluster of which exactly one item is marked; Value is the number of the
// marked item, which follows the selection. Drawn " (•) ".
#pragma once

#include "tv/controls/cluster.h"

class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;

  bool Mark(int item) override;
  void Press(int item) override;
  void MovedTo(int item) override;
  void Draw() override;
  void SetData(const void* rec) override;

  uint16_t StreamType() const override;
};
