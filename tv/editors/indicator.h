// TIndicator: the line:column display at the bottom left of an editor window, with a mark while
// the text is modified.
#pragma once

#include <string>

#include "tv/views/view.h"

class TIndicator : public TView {
 public:
  explicit TIndicator(const TRect& bounds);
  // Stream constructor: the view only; the value comes from the editor.
  explicit TIndicator(TStream& s);

  TPoint Location;        // cursor column and line, from 0
  bool Modified = false;  // draws the modified mark

  void SetValue(TPoint location, bool modified);
  // " line:column " of Location, counted from 1.
  std::string PositionText() const;

  void Draw() override;
  bool FillsExtent() const override { return true; }
  std::string_view GetPalette() const override;
  void SetState(uint16_t state, bool enable) override;

  uint16_t StreamType() const override { return 73; }
  void Store(TStream& s) const override { TView::Store(s); }
};
