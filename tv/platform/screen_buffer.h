// The cell buffer the views draw into and a terminal shows.
#pragma once

#include <cstdint>
#include <vector>

#include "tv/platform/geometry.h"

struct TScreenCell {
  char32_t Ch = U' ';   // the character shown (Unicode)
  uint8_t Attr = 0x07;  // DOS attribute: background * 16 + foreground, 16 colours each
  friend bool operator==(const TScreenCell&, const TScreenCell&) = default;
};

class TScreenBuffer {
 public:
  TScreenBuffer() = default;
  TScreenBuffer(int width, int height) { Resize(width, height); }

  void Resize(int width, int height) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    cells_.assign(static_cast<size_t>(width_) * height_, TScreenCell{});
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TScreenCell& At(int x, int y) { return cells_[static_cast<size_t>(y) * width_ + x]; }
  const TScreenCell& At(int x, int y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TScreenCell> cells_;
};
