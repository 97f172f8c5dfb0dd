// TStaticText: text drawn in the view, wrapped at blanks to the view's width. A carriage
// return (or a line feed, or both) breaks the line; the control character 3 at the start of a
// line centres the lines from there up to the next line break.
#pragma once

#include <string>
#include <vector>

#include "tv/views/view.h"

inline constexpr char kCenterChar = '\x03';

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string_view text);
  // Stream form: the view's fields, then Text (a length byte and at most 255 bytes).
  explicit TStaticText(TStream& s);

  std::string Text;

  // The text to show; derived classes may compute it.
  virtual std::string GetText() const;

  void Draw() override;
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};

// One row of a wrapped static text.
struct TStaticLine {
  std::string Text;
  int Indent = 0;  // first column (non-zero for centred lines)
};
// The rows the text gives at this width, at most maxRows of them.
std::vector<TStaticLine> WrapStaticText(std::string_view text, int width, int maxRows);
