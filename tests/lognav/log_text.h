// Small helpers for tests that build TeX logs line by line.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// The lines joined, each ended by a line feed.
inline std::string LogOf(std::initializer_list<std::string_view> lines) {
  std::string log;
  for (std::string_view line : lines) {
    log += line;
    log += '\n';
  }
  return log;
}

// Offset of the start of line `line` (from 0); the text's length past its end.
inline size_t LineOffset(std::string_view log, size_t line) {
  size_t pos = 0;
  for (size_t k = 0; k < line && pos < log.size(); ++k) {
    const size_t lf = log.find('\n', pos);
    pos = lf == std::string_view::npos ? log.size() : lf + 1;
  }
  return pos;
}

// Number of the line (from 0) that holds pos.
inline size_t LineNumberAt(std::string_view log, size_t pos) {
  size_t line = 0;
  for (size_t i = 0; i < pos && i < log.size(); ++i) line += log[i] == '\n';
  return line;
}
