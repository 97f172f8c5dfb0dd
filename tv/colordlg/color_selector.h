// TColorSelector: a grid of colour cells, 4 per row, 3 columns each: 16 foreground colours (4
// rows) or 8 background colours (2 rows). The chosen colour is marked; arrows and the mouse
// choose, and every change is broadcast to the owner (cmColorForegroundChanged or
// cmColorBackgroundChanged, InfoInt the colour). A cmColorSet broadcast (InfoInt an attribute)
// sets the colour from the attribute's foreground or background half.
#pragma once

#include "tv/views/view.h"

class TColorSelector : public TView {
 public:
  enum class TSelType : uint8_t { Background = 0, Foreground = 1 };

  TColorSelector(const TRect& bounds, TSelType selType);
  explicit TColorSelector(TStream& s);

  uint8_t Color = 0;  // 0..15 (foreground) or 0..7 (background)
  TSelType SelType;

  void Draw() override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
  // Stream form: the view's, then Color and SelType, one byte each.
  void Store(TStream& s) const override;

 private:
  int MaxColor() const { return SelType == TSelType::Background ? 7 : 15; }
  void ColorChanged();
};
