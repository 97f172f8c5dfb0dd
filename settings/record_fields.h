// Field types of the fixed-layout binary records that the program stores in its files. Every
// type is made of bytes only, so a record has no padding and the same layout on every host.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/char_boundary.h"

// A length-prefixed string of at most N bytes: a length byte and N byte positions, of which the
// first Len are the text. A Len above N (a damaged file) reads as N.
template <size_t N>
struct PString {
  static_assert(N >= 1 && N <= 255, "a length byte holds at most 255");
  static constexpr size_t Capacity = N;

  uint8_t Len;
  char Data[N];

  std::string_view View() const { return std::string_view(Data, std::min<size_t>(Len, N)); }
  std::string Get() const { return std::string(View()); }
  bool Empty() const { return Len == 0; }
  // Stores text, cut at N bytes on a character boundary; the unused positions become zero.
  void Set(std::string_view text) {
    const std::string_view kept = CutAtCharBoundary(text, N);
    std::memset(Data, 0, N);
    if (!kept.empty()) std::memcpy(Data, kept.data(), kept.size());
    Len = static_cast<uint8_t>(kept.size());
  }
  PString& operator=(std::string_view text) {
    Set(text);
    return *this;
  }
  bool operator==(std::string_view text) const { return View() == text; }
};

// An unsigned 16-bit value stored little-endian.
struct LE16 {
  uint8_t Bytes[2];

  uint16_t Get() const { return static_cast<uint16_t>(Bytes[0] | (Bytes[1] << 8)); }
  void Set(uint16_t value) {
    Bytes[0] = static_cast<uint8_t>(value & 0xFF);
    Bytes[1] = static_cast<uint8_t>(value >> 8);
  }
  operator uint16_t() const { return Get(); }
  LE16& operator=(uint16_t value) {
    Set(value);
    return *this;
  }
};

// A one-byte boolean: 0 is off, any other value on; writing stores 0 or 1.
struct ByteBool {
  uint8_t Value;

  operator bool() const { return Value != 0; }
  ByteBool& operator=(bool on) {
    Value = on ? 1 : 0;
    return *this;
  }
};
