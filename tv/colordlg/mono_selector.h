// TMonoSelector: the colour dialog's choice for monochrome screens, four radio-button items
// that stand for the attributes normal (0x07), highlighted (0x0F), underlined (0x01) and
// inverse (0x70). Value is the attribute itself; choosing an item broadcasts its foreground
// and background halves like the colour selectors do, and cmColorSet marks the item of the
// attribute edited.
#pragma once

#include <array>

#include "tv/controls/cluster.h"

class TMonoSelector : public TCluster {
 public:
  explicit TMonoSelector(const TRect& bounds);
  explicit TMonoSelector(TStream& s);

  static constexpr std::array<uint8_t, 4> kMonoColors = {0x07, 0x0F, 0x01, 0x70};

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  bool Mark(int item) override;
  void Press(int item) override;
  void MovedTo(int item) override;

  uint32_t DataSize() override { return 0; }
  void GetData(void*) override {}
  void SetData(const void*) override {}

  uint16_t StreamType() const override;

 private:
  void NewColor();
};
