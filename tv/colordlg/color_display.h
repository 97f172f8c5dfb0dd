// TColorDisplay: a sample of text in the colour being edited. It points into the colour
// dialog's copy of the palette and changes that entry when a selector broadcasts a new
// foreground or background colour.
#pragma once

#include <string>

#include "tv/views/view.h"

class TColorDisplay : public TView {
 public:
  TColorDisplay(const TRect& bounds, std::string_view text);
  explicit TColorDisplay(TStream& s);

  // The attribute shown and changed; nullptr until SetColor (the sample then shows blank).
  uint8_t* Color = nullptr;
  std::string Text;  // repeated across the view

  // Points the sample at an attribute and tells the selectors (cmColorSet).
  virtual void SetColor(uint8_t* color);

  void Draw() override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
  // Stream form: the view's, then Text as a string.
  void Store(TStream& s) const override;
};
