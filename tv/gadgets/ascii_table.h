// TAsciiTable: all 256 bytes as a 16 x 16 grid of their code page 437 glyphs, two columns per
// character, with a cursor on the selected one. Arrows, Home/End (row), PgUp/PgDn (column) and
// the mouse move the cursor; typing a character selects its code. Every change is broadcast to
// the owner as cmCharFocused, so that the report line beside the table can follow.
#pragma once

#include <cstdint>

#include "tv/views/view.h"

// Broadcast from the table to its owner: InfoInt is the byte now selected.
inline constexpr uint16_t cmCharFocused = 8000;

class TAsciiTable : public TView {
 public:
  explicit TAsciiTable(const TRect& bounds);
  explicit TAsciiTable(TStream& s);

  uint8_t Selected() const { return selected_; }
  // Selects a byte: moves the cursor there and tells the owner.
  void Select(uint8_t code);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  static constexpr TPoint kSize{32, 16};
  // The cell (column, row) of a byte in the grid, and the byte at a cell (-1 outside).
  static TPoint CellOf(uint8_t code) { return {(code % 16) * 2, code / 16}; }
  static int CodeAt(TPoint cell);

 private:
  void PlaceCursor();
  uint8_t selected_ = 0;
};
