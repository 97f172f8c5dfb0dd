#include "tv/gadgets/puzzle_view.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "tv/gadgets/gadget_stream_types.h"
#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"

namespace {
// Text and gap, tiles: the window's scroller colours.
constexpr char kPuzzlePalette[] = "\x06\x07";
// Random gap steps of a shuffle; enough to leave no trace of the solved order.
constexpr int kShuffleSteps = 400;
}  // namespace

TPuzzleView::TPuzzleView(const TRect& bounds, uint32_t seed) : TView(bounds) {
  Options |= ofSelectable;
  Shuffle(seed);
}

TPuzzleView::TPuzzleView(TStream& s) : TView(s) {
  s.Read(board_.data(), board_.size());
  moves_ = s.ReadU32();
  // A damaged board is not played: the view keeps a solved one and says it is not valid.
  valid_ = IsSolvable(board_);
  if (!valid_) board_ = SolvedBoard();
}

void TPuzzleView::Store(TStream& s) const {
  TView::Store(s);
  s.Write(board_.data(), board_.size());
  s.WriteU32(moves_);
}

uint16_t TPuzzleView::StreamType() const {
  return kPuzzleViewType;
}

TPuzzleView::TBoard TPuzzleView::SolvedBoard() {
  TBoard b{};
  for (int i = 0; i < 15; ++i) b[i] = static_cast<uint8_t>(i + 1);
  b[15] = 0;
  return b;
}

bool TPuzzleView::IsSolvable(const TBoard& board) {
  std::array<bool, 16> seen{};
  int gapRow = 0;
  for (int i = 0; i < 16; ++i) {
    if (board[i] > 15 || seen[board[i]]) return false;
    seen[board[i]] = true;
    if (board[i] == 0) gapRow = i / 4;
  }
  int inversions = 0;
  for (int i = 0; i < 16; ++i) {
    for (int j = i + 1; j < 16; ++j) {
      if (board[i] && board[j] && board[i] > board[j]) ++inversions;
    }
  }
  // On a board of even width a move of the gap between rows changes the inversion parity, so
  // the inversions plus the gap's row counted from the bottom (1-based) stay odd.
  return (inversions + (4 - gapRow)) % 2 == 1;
}

uint32_t TPuzzleView::RandomSeed() {
  std::random_device device;
  return device();
}

int TPuzzleView::GapIndex() const {
  return static_cast<int>(std::find(board_.begin(), board_.end(), 0) - board_.begin());
}

void TPuzzleView::Shuffle(uint32_t seed) {
  // Random moves of the gap from the solved order keep the board solvable. The step is taken
  // from the generator's raw output so that a seed gives the same board everywhere.
  std::mt19937 random(seed);
  board_ = SolvedBoard();
  constexpr int kDx[4] = {1, -1, 0, 0};
  constexpr int kDy[4] = {0, 0, 1, -1};
  int last = -1;
  do {
    for (int step = 0; step < kShuffleSteps; ++step) {
      int gap = GapIndex();
      int gx = gap % 4, gy = gap / 4;
      int dir = static_cast<int>(random() % 4);
      // Never undo the step just taken, and stay on the board.
      if ((last >= 0 && dir == (last ^ 1)) || gx + kDx[dir] < 0 || gx + kDx[dir] > 3 ||
          gy + kDy[dir] < 0 || gy + kDy[dir] > 3) {
        continue;
      }
      std::swap(board_[gap], board_[(gy + kDy[dir]) * 4 + gx + kDx[dir]]);
      last = dir;
    }
  } while (Solved());
  moves_ = 0;
  DrawView();
}

bool TPuzzleView::SetBoard(const TBoard& board, uint32_t moves) {
  if (!IsSolvable(board)) return false;
  board_ = board;
  moves_ = moves;
  valid_ = true;
  DrawView();
  return true;
}

bool TPuzzleView::MoveTile(int column, int row) {
  if (Solved() || column < 0 || column > 3 || row < 0 || row > 3) return false;
  int gap = GapIndex();
  int gx = gap % 4, gy = gap / 4;
  if (std::abs(gx - column) + std::abs(gy - row) != 1) return false;
  std::swap(board_[gap], board_[row * 4 + column]);
  ++moves_;
  DrawView();
  return true;
}

std::string_view TPuzzleView::GetPalette() const {
  return {kPuzzlePalette, 2};
}

void TPuzzleView::Draw() {
  uint8_t normal = MapColor(1);
  uint8_t tile = MapColor(2);
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b(Size.x);
    b.MoveChar(0, U' ', normal, Size.x);
    if (y < 4) {
      for (int x = 0; x < 4; ++x) {
        uint8_t n = board_[y * 4 + x];
        if (n == 0) continue;
        char text[8];
        std::snprintf(text, sizeof text, "%3d ", n);
        b.MoveStr(x * kTileWidth, text, tile);
      }
    } else if (y == 5) {
      b.MoveStr(0, "Züge: " + std::to_string(moves_), 0);
    } else if (y == 6 && Solved()) {
      b.MoveStr(0, "Gelöst!", 0);
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TPuzzleView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evKeyDown) {
    // The arrow names the direction the tile moves, so the tile is on the other side of the
    // gap.
    int gap = GapIndex();
    int gx = gap % 4, gy = gap / 4;
    switch (event.KeyDown.KeyCode) {
      case kbLeft:
        MoveTile(gx + 1, gy);
        break;
      case kbRight:
        MoveTile(gx - 1, gy);
        break;
      case kbUp:
        MoveTile(gx, gy + 1);
        break;
      case kbDown:
        MoveTile(gx, gy - 1);
        break;
      default:
        return;
    }
    ClearEvent(event);
  } else if (event.What == evMouseDown) {
    TPoint p = MakeLocal(event.Mouse.Where);
    if (p.y >= 0 && p.y < 4 && p.x >= 0 && p.x < 4 * kTileWidth) MoveTile(p.x / kTileWidth, p.y);
    ClearEvent(event);
  }
}
