/*
 * Gives a label colours of its own while sfSelected is set; its size limits take max from TLabel
 * and replace only min.
 */
#include "tv/nav/label.h"

#include <algorithm>

#include "tv/controls/stream_ids.h"
#include "tv/platform/text_rule.h"

namespace {
constexpr char kSelectedLabelPalette[] = "\x09\x0A\x0B\x0C";
}

std::string_view TNavLabel::GetPalette() const {
  if (State & sfSelected) return {kSelectedLabelPalette, 4};
  return TLabel::GetPalette();
}

void TNavLabel::SizeLimits(TPoint& min, TPoint& max) {
  TLabel::SizeLimits(min, max);
  min = {std::max<int>(1, static_cast<int>(DisplayLength(Text))), 1};
}
