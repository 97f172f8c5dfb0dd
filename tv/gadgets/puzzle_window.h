// TPuzzleWindow: the window "Puzzle" around a 15-puzzle; movable and closable, of fixed size.
// Any number of them can be open, each with its own board.
#pragma once

#include <cstdint>

#include "tv/views/window.h"

class TPuzzleView;

class TPuzzleWindow : public TWindow {
 public:
  // The board is shuffled from seed; origin is the top left corner in the desktop.
  explicit TPuzzleWindow(uint32_t seed, TPoint origin = {1, 1});
  // A board shuffled from the system's random source.
  TPuzzleWindow();
  explicit TPuzzleWindow(TStream& s);

  TPuzzleView* Puzzle = nullptr;

  // A window read from a damaged stream (no puzzle, a damaged board) is not valid.
  bool Valid(uint16_t command) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  static constexpr TPoint kSize{20, 9};
};
