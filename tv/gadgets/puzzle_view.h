// TPuzzleView: the 15-puzzle. Fifteen numbered tiles and a gap on a 4 x 4 board, shuffled into
// a solvable order; an arrow key moves the tile beside the gap into it in the arrow's
// direction, a click moves a tile next to the gap. The moves are counted and shown below the
// board, and "Gelöst!" once the tiles are in order; a solved puzzle takes no more moves.
//
// Layout (16 x 7 cells): rows 0..3 the board, four cells per tile; row 5 "Züge: n"; row 6
// "Gelöst!" when solved.
#pragma once

#include <array>
#include <cstdint>

#include "tv/views/view.h"

class TPuzzleView : public TView {
 public:
  // Board cells row by row; 1..15 are tiles, 0 is the gap.
  using TBoard = std::array<uint8_t, 16>;

  // Shuffled from the seed; the same seed gives the same board.
  TPuzzleView(const TRect& bounds, uint32_t seed);
  explicit TPuzzleView(TStream& s);

  const TBoard& Board() const { return board_; }
  uint32_t Moves() const { return moves_; }
  bool Solved() const { return board_ == SolvedBoard(); }
  // False when the board read from a stream was damaged (not a solvable order of 0..15).
  bool BoardValid() const { return valid_; }

  // Sets a board and the moves counted so far; false (and nothing changed) when the board is
  // not a solvable order of 0..15.
  bool SetBoard(const TBoard& board, uint32_t moves = 0);
  // Shuffles anew from a seed and sets the moves to 0.
  void Shuffle(uint32_t seed);
  // Moves the tile at (column, row) into the gap when it is beside it; false otherwise, or
  // when the puzzle is solved.
  bool MoveTile(int column, int row);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  static TBoard SolvedBoard();
  // True when board holds 0..15 once each in an order that can be solved.
  static bool IsSolvable(const TBoard& board);
  // A seed from the system's random source.
  static uint32_t RandomSeed();

  static constexpr TPoint kSize{16, 7};
  static constexpr int kTileWidth = 4;

 private:
  int GapIndex() const;
  TBoard board_ = SolvedBoard();
  uint32_t moves_ = 0;
  bool valid_ = true;
};
