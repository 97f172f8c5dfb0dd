#include "tv/gadgets/puzzle_window.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/tv/gadgets/gadget_app.h"
#include "tv/gadgets/puzzle_view.h"
#include "tv/platform/key_codes.h"

namespace {

using TBoard = TPuzzleView::TBoard;

// A puzzle window at desktop (1, 1): tile (column, row) is at screen (3 + 4 column, 3 + row),
// the move count on screen row 8 and the solved line on row 9.
class PuzzleWindowTest : public GadgetTest {
 protected:
  void SetUp() override {
    GadgetTest::SetUp();
    Start();
    window_ = Open(new TPuzzleWindow(42, {1, 1}));
  }
  TPuzzleView& Puzzle() { return *window_->Puzzle; }
  static TPoint At(int column, int row) { return {3 + 4 * column + 1, 3 + row}; }
  void SetBoard(const TBoard& board) {
    h_.Post([&] { ASSERT_TRUE(Puzzle().SetBoard(board)); });
  }
  // The board as the screen shows it.
  void ExpectScreenShows(const TBoard& board) {
    for (int i = 0; i < 16; ++i) {
      char text[8];
      std::snprintf(text, sizeof text, "%3d ", board[i]);
      EXPECT_EQ(Cells(h_, 3 + 4 * (i % 4), 3 + i / 4, 4), board[i] ? text : "    ") << i;
    }
  }

  TPuzzleWindow* window_ = nullptr;
};

// 1..15 in order except the last row: 13 14 _ 15 (gap at column 2 of row 3).
TBoard OneMoveLeft() {
  TBoard b = TPuzzleView::SolvedBoard();
  std::swap(b[14], b[15]);
  return b;
}

TEST_F(PuzzleWindowTest, OpensShuffledWithNoMoves) {
  EXPECT_NE(h_.Row(2).find(" Puzzle "), std::string::npos) << h_.Row(2);
  EXPECT_FALSE(Puzzle().Solved());
  ExpectScreenShows(Puzzle().Board());
  EXPECT_EQ(Cells(h_, 3, 8, 8), "Züge: 0 ");
  EXPECT_EQ(Cells(h_, 3, 9, 7), "       ");
}

TEST_F(PuzzleWindowTest, ArrowsMoveTheTileBesideTheGapIntoIt) {
  SetBoard(OneMoveLeft());
  h_.Keys({kbRight});  // 14 to the right
  TBoard expect = OneMoveLeft();
  std::swap(expect[13], expect[14]);
  EXPECT_EQ(Puzzle().Board(), expect);
  h_.Keys({kbDown});  // 10 down
  std::swap(expect[9], expect[13]);
  EXPECT_EQ(Puzzle().Board(), expect);
  ExpectScreenShows(expect);
  EXPECT_EQ(Cells(h_, 3, 8, 8), "Züge: 2 ");
  h_.Keys({kbUp, kbLeft});  // back: 10 up, 14 left
  EXPECT_EQ(Puzzle().Board(), OneMoveLeft());
  EXPECT_EQ(Puzzle().Moves(), 4u);
  // Gap in the bottom row: nothing below it can move up.
  h_.Keys({kbUp});
  EXPECT_EQ(Puzzle().Moves(), 4u);
}

TEST_F(PuzzleWindowTest, ClicksMoveATileBesideTheGapAndSolvedIsShown) {
  SetBoard(OneMoveLeft());
  h_.Click(At(0, 0).x, At(0, 0).y);  // not beside the gap
  h_.Click(At(3, 2).x, At(3, 2).y);  // diagonal
  EXPECT_EQ(Puzzle().Moves(), 0u);
  h_.Click(At(3, 3).x, At(3, 3).y);  // 15 into the gap: solved
  EXPECT_TRUE(Puzzle().Solved());
  ExpectScreenShows(TPuzzleView::SolvedBoard());
  EXPECT_EQ(Cells(h_, 3, 8, 8), "Züge: 1 ");
  EXPECT_EQ(Cells(h_, 3, 9, 7), "Gelöst!");
  // Solved is the end of the game.
  h_.Keys({kbRight});
  h_.Click(At(3, 2).x, At(3, 2).y);
  EXPECT_TRUE(Puzzle().Solved());
  EXPECT_EQ(Puzzle().Moves(), 1u);
}

TEST_F(PuzzleWindowTest, SeveralPuzzlesPlayOnTheirOwn) {
  auto* second = Open(new TPuzzleWindow(7, {40, 2}));
  TBoard first = Puzzle().Board();
  h_.Keys({kbLeft, kbRight, kbUp, kbDown});
  EXPECT_GT(second->Puzzle->Moves(), 0u);
  EXPECT_EQ(Puzzle().Board(), first);
  EXPECT_EQ(Puzzle().Moves(), 0u);
}

TEST_F(PuzzleWindowTest, StreamCopyComesBackEqual) {
  h_.Keys({kbLeft, kbUp, kbRight, kbDown, kbLeft});
  uint32_t moves = Puzzle().Moves();
  ASSERT_GT(moves, 0u);
  TBoard board = Puzzle().Board();
  std::string before = h_.Text();
  TPuzzleWindow* copy = ReplaceByCopy(window_);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->Puzzle, nullptr);
  window_ = copy;
  EXPECT_EQ(copy->Title, "Puzzle");
  EXPECT_EQ(Puzzle().Board(), board);
  EXPECT_EQ(Puzzle().Moves(), moves);
  EXPECT_EQ(h_.Text(), before);
}

TEST(PuzzleWindowStream, DamagedBoardMakesTheWindowInvalid) {
  RegisterGadgets();
  TPuzzleWindow window(3);
  TMemoryStream s;
  s.Put(&window);
  // The board is the 16 bytes before the move count, the puzzle's index and the window's
  // end; make two cells equal.
  std::vector<uint8_t> bytes = s.Data();
  TBoard board = window.Puzzle->Board();
  auto at = std::search(bytes.begin(), bytes.end(), board.begin(), board.end());
  ASSERT_NE(at, bytes.end());
  at[0] = at[1];
  TMemoryStream damaged(bytes);
  auto copy = damaged.GetAs<TPuzzleWindow>();
  ASSERT_TRUE(copy);
  ASSERT_NE(copy->Puzzle, nullptr);
  EXPECT_FALSE(copy->Valid(cmValid));
  EXPECT_TRUE(copy->Puzzle->Solved());  // a safe board instead of the damaged one
}

}  // namespace
