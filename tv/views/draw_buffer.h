// A row of cells that a view fills before writing it to the screen.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tv/platform/screen_buffer.h"

class TDrawBuffer {
 public:
  explicit TDrawBuffer(int width = 0) : cells_(width > 0 ? width : 0) {}

  int Width() const { return static_cast<int>(cells_.size()); }
  void Resize(int width) { cells_.resize(width > 0 ? width : 0); }
  TScreenCell* Data() { return cells_.data(); }
  const TScreenCell* Data() const { return cells_.data(); }
  TScreenCell& operator[](int i) { return cells_[i]; }
  const TScreenCell& operator[](int i) const { return cells_[i]; }

  // count copies of ch from indent on; attr 0 keeps the attributes there.
  void MoveChar(int indent, char32_t ch, uint8_t attr, int count);
  // The text of bytes (display rule of tv/platform/text_rule.h) from indent on; attr 0 keeps
  // the attributes. Returns the number of cells written.
  int MoveStr(int indent, std::string_view text, uint8_t attr);
  // Like MoveStr, but "~" toggles between the low byte (normal) and high byte (hot key) of attrs.
  int MoveCStr(int indent, std::string_view text, uint16_t attrs);
  // Sets the attribute of one cell.
  void PutAttribute(int indent, uint8_t attr);
  void PutChar(int indent, char32_t ch);

 private:
  std::vector<TScreenCell> cells_;
};

// Length of a "~"-marked text on screen: characters without the tildes.
int CStrLen(std::string_view text);
