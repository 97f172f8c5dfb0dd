// TBannerBox: the start-up banner on the desktop, a static text with a frame. It lies directly in
// front of the desktop's background, behind every window, and draws a single-line frame with its
// text one cell inside: an empty line, the program title centred, then the maker's notice. It takes
// the desktop's background colour.
#pragma once

#include <string>
#include <string_view>

#include "tv/controls/static_text.h"

inline constexpr std::string_view kProgramTitle = "TeX-ZOLT V1.6a";

class TBannerBox : public TStaticText {
 public:
  // Centred in its owner in both directions.
  explicit TBannerBox(const TRect& bounds);

  // The frame, and inside it the text's lines ('\n' breaks a line, a line that begins with
  // the character 3 is centred).
  void Draw() override;
  std::string_view GetPalette() const override;
  // When the desktop changes its size (a new screen size), the box is centred anew.
  void CalcBounds(TRect& bounds, TPoint delta) override;

  // The banner's text: title and maker's notice.
  static std::string BannerText();
};
