#include "tv/gadgets/puzzle_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using TBoard = TPuzzleView::TBoard;

TBoard Swapped(TBoard b, int i, int j) {
  std::swap(b[i], b[j]);
  return b;
}

TEST(PuzzleSolvable, ParityAndPermutation) {
  TBoard solved = TPuzzleView::SolvedBoard();
  EXPECT_TRUE(TPuzzleView::IsSolvable(solved));
  EXPECT_TRUE(TPuzzleView::IsSolvable(Swapped(solved, 14, 15)));   // gap moved left
  EXPECT_TRUE(TPuzzleView::IsSolvable(Swapped(solved, 11, 15)));   // gap moved up
  EXPECT_FALSE(TPuzzleView::IsSolvable(Swapped(solved, 13, 14)));  // 14 and 15 exchanged
  EXPECT_FALSE(TPuzzleView::IsSolvable(Swapped(solved, 0, 1)));
  TBoard twice = solved;
  twice[0] = 2;  // 2 twice, 1 missing
  EXPECT_FALSE(TPuzzleView::IsSolvable(twice));
  TBoard big = solved;
  big[3] = 16;
  EXPECT_FALSE(TPuzzleView::IsSolvable(big));
}

TEST(PuzzleShuffle, SolvableUnsolvedAndReproducibleFromTheSeed) {
  std::set<TBoard> boards;
  for (uint32_t seed = 0; seed < 300; ++seed) {
    TPuzzleView p(TRect(0, 0, 16, 7), seed);
    ASSERT_TRUE(TPuzzleView::IsSolvable(p.Board())) << seed;
    ASSERT_FALSE(p.Solved()) << seed;
    EXPECT_EQ(p.Moves(), 0u);
    TPuzzleView again(TRect(0, 0, 16, 7), seed);
    EXPECT_EQ(again.Board(), p.Board()) << seed;
    boards.insert(p.Board());
  }
  EXPECT_GT(boards.size(), 290u);  // seeds give different boards
}

TEST(PuzzleMoves, OnlyTilesBesideTheGapMoveAndASolvedPuzzleStays) {
  TPuzzleView p(TRect(0, 0, 16, 7), 1);
  // Gap at (2, 3), 15 at (3, 3), 12 at (3, 2).
  ASSERT_TRUE(p.SetBoard(Swapped(TPuzzleView::SolvedBoard(), 14, 15), 5));
  EXPECT_FALSE(p.MoveTile(0, 0));  // far away
  EXPECT_FALSE(p.MoveTile(3, 2));  // diagonal
  EXPECT_FALSE(p.MoveTile(4, 3));  // off the board
  EXPECT_FALSE(p.MoveTile(2, 3));  // the gap itself
  EXPECT_EQ(p.Moves(), 5u);
  EXPECT_TRUE(p.MoveTile(1, 3));  // 14 into the gap, gap now at (1, 3)
  EXPECT_EQ(p.Moves(), 6u);
  EXPECT_TRUE(p.MoveTile(2, 3));  // and back
  EXPECT_TRUE(p.MoveTile(3, 3));  // 15 home
  EXPECT_TRUE(p.Solved());
  EXPECT_EQ(p.Moves(), 8u);
  EXPECT_FALSE(p.MoveTile(3, 2));
  EXPECT_EQ(p.Moves(), 8u);
  // A board that cannot be solved is refused.
  EXPECT_FALSE(p.SetBoard(Swapped(TPuzzleView::SolvedBoard(), 13, 14)));
  EXPECT_TRUE(p.Solved());
}

}  // namespace
