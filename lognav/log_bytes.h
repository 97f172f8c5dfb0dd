// Fast searches over the bytes of a log, eight bytes at a time: multi-megabyte logs are walked
// through on every step.
#pragma once

#include <string.h>  // memrchr
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace log_bytes {

inline constexpr size_t kNone = std::string_view::npos;
inline constexpr uint64_t kOnes = 0x0101010101010101ull;
inline constexpr uint64_t kHighs = 0x8080808080808080ull;

inline uint64_t Load(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}
// Some byte of word is below n (n at most 128).
inline bool HasByteBelow(uint64_t word, uint8_t n) {
  return ((word - kOnes * n) & ~word & kHighs) != 0;
}
// Some byte of word equals b.
inline bool HasByte(uint64_t word, uint8_t b) {
  return HasByteBelow(word ^ (kOnes * b), 1);
}

// The bytes at pos are word (compared byte by byte: the words are short and the calls many).
inline bool WordAt(std::string_view text, size_t pos, std::string_view word) {
  if (pos > text.size() || text.size() - pos < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (text[pos + i] != word[i]) return false;
  return true;
}

// The first position in [from, to) whose byte is below n; kNone when there is none.
inline size_t FirstBelow(std::string_view text, size_t from, size_t to, uint8_t n) {
  const char* data = text.data();
  size_t pos = from;
  for (; pos + 8 <= to; pos += 8)
    if (HasByteBelow(Load(data + pos), n)) break;
  for (; pos < to; ++pos)
    if (static_cast<uint8_t>(data[pos]) < n) return pos;
  return kNone;
}

// The last position in [from, to) whose byte is "(" or ")"; kNone when there is none. The two
// differ only in their lowest bit, so one test per word finds both.
inline size_t LastParenthesis(std::string_view text, size_t from, size_t to) {
  const char* data = text.data();
  size_t pos = to;
  while (pos > from) {
    if (pos - from >= 8 && !HasByte(Load(data + pos - 8) | kOnes, ')')) {
      pos -= 8;
      continue;
    }
    --pos;
    if ((data[pos] | 1) == ')') return pos;
  }
  return kNone;
}

// The last position in [from, to) whose byte is c; kNone when there is none.
inline size_t LastByte(std::string_view text, size_t from, size_t to, char c) {
  if (from >= to) return kNone;
#if defined(__GLIBC__)
  const void* found = ::memrchr(text.data() + from, c, to - from);
  return found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : kNone;
#else
  const char* data = text.data();
  for (size_t pos = to; pos > from; --pos)
    if (data[pos - 1] == c) return pos - 1;
  return kNone;
#endif
}

}  // namespace log_bytes
