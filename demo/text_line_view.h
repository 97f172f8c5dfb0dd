// A view that shows one line of text at its top, on the window's interior colour.
#pragma once

#include <string>
#include <string_view>

#include "tv/views/view.h"

class TTextLineView : public TView {
 public:
  TTextLineView(const TRect& bounds, std::string_view text);

  std::string Text;

  void Draw() override;
  std::string_view GetPalette() const override;
};
