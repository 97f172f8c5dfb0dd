// TMacroStatusLine: a one-row message over the bottom row of the screen. It says that a macro
// is being played or recorded and how to stop it; the paragraph formatter shows its wait line
// with it too.
#pragma once

#include <string>
#include <string_view>

#include "tv/views/view.h"

class TMacroStatusLine : public TView {
 public:
  // The whole bottom row of the screen; text gets blanks appended up to the screen's width.
  explicit TMacroStatusLine(std::string_view text);

  std::string Text;  // the message, padded with blanks to the width it was made for

  // Text at the left in colour 4 of the owner's palette; the rest of the row, if the row has
  // grown since, blank in that colour.
  void Draw() override;
};
