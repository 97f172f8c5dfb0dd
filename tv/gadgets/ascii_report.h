// TAsciiReport: the line under the ASCII table that names the selected byte, as
// "Zeichen: A  Dezimal:  65  Hex: 41". It follows the table's cmCharFocused broadcasts.
#pragma once

#include <cstdint>
#include <string>

#include "tv/views/view.h"

class TAsciiReport : public TView {
 public:
  explicit TAsciiReport(const TRect& bounds);
  explicit TAsciiReport(TStream& s);

  uint8_t Code() const { return code_; }
  void SetCode(uint8_t code);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  // The line for a byte, its character as the code page 437 glyph (UTF-8).
  static std::string Text(uint8_t code);

 private:
  uint8_t code_ = 0;
};
