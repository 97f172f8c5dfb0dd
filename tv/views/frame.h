// TFrame: the border of a window with its title, number, close and zoom icons and resize corner.
#pragma once

#include "tv/views/view.h"

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);
  explicit TFrame(TStream& s) : TView(s) {}

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override { return 2; }
};
