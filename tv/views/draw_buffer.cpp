/*
 * Fills one row of cells by screen column and clips at both ends, so an indent may start left of
 * the row and text may run past it. Text is decoded one display character at a time, each taking
 * one cell.
 */
#include "tv/views/draw_buffer.h"

#include "tv/platform/text_rule.h"

void TDrawBuffer::MoveChar(int indent, char32_t ch, uint8_t attr, int count) {
  for (int i = indent; i < indent + count && i < Width(); ++i) {
    // Columns left of the row are skipped but still counted: indent -2 with count 5 fills cells 0
    // to 2.
    if (i < 0) continue;
    if (ch != 0) cells_[i].Ch = ch;
    if (attr != 0) cells_[i].Attr = attr;
  }
}

int TDrawBuffer::MoveStr(int indent, std::string_view text, uint8_t attr) {
  int col = indent;
  size_t pos = 0;
  while (pos < text.size() && col < Width()) {
    char32_t ch;
    pos += DecodeDisplayChar(text, pos, ch);
    if (col >= 0) {
      cells_[col].Ch = ch;
      if (attr != 0) cells_[col].Attr = attr;
    }
    ++col;
  }
  return col - indent;
}

int TDrawBuffer::MoveCStr(int indent, std::string_view text, uint16_t attrs) {
  int col = indent;
  bool hot = false;
  size_t pos = 0;
  while (pos < text.size() && col < Width()) {
    if (text[pos] == '~') {
      hot = !hot;
      ++pos;
      continue;
    }
    char32_t ch;
    pos += DecodeDisplayChar(text, pos, ch);
    if (col >= 0) {
      cells_[col].Ch = ch;
      // With attrs 0x2F70, "~F~ile" gets F in 0x2F and "ile" in 0x70; the tildes take no cell.
      uint8_t attr = hot ? static_cast<uint8_t>(attrs >> 8) : static_cast<uint8_t>(attrs);
      if (attr != 0) cells_[col].Attr = attr;
    }
    ++col;
  }
  return col - indent;
}

void TDrawBuffer::PutAttribute(int indent, uint8_t attr) {
  if (indent >= 0 && indent < Width()) cells_[indent].Attr = attr;
}

void TDrawBuffer::PutChar(int indent, char32_t ch) {
  if (indent >= 0 && indent < Width()) cells_[indent].Ch = ch;
}

int CStrLen(std::string_view text) {
  int n = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '~') {
      ++pos;
      continue;
    }
    char32_t ch;
    pos += DecodeDisplayChar(text, pos, ch);
    ++n;
  }
  return n;
}
