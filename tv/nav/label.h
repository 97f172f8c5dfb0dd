// TNavLabel: a label with the navigating event rules (no key translation of its own), a
// palette of its own while it is selected, and a minimum width of its text.
#pragma once

#include "tv/controls/label.h"
#include "tv/controls/stream_ids.h"
#include "tv/nav/navigating.h"

class TNavLabel : public TNavigating<TLabel, kNavLabelType> {
 public:
  using TNavigating::TNavigating;

  // While selected: the entries 9, 10, 11, 12 of the owner's palette.
  std::string_view GetPalette() const override;
  // At least as wide as its text with the tildes counted (1 for an empty text), 1 high.
  void SizeLimits(TPoint& min, TPoint& max) override;
};
