// TBackground: the desktop's pattern.
#pragma once

#include "tv/views/view.h"

// Paints one repeated character over its area and adds only that character to what the base view
// streams.
class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, char32_t pattern);
  explicit TBackground(TStream& s);

  char32_t Pattern;

  void Draw() override;
  std::string_view GetPalette() const override;
  uint16_t StreamType() const override { return 30; }
  void Store(TStream& s) const override;
};
