#include "lognav/log_line_numbers.h"

#include <algorithm>
#include <limits>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();

// The digits that end before `end`, read backwards: at most 10 of them, never the byte at
// position 0. Sets *start to the first digit read; none when there is no digit or the number
// is too large.
std::optional<int32_t> NumberBefore(std::string_view log, size_t end, size_t* start) {
  size_t pos = end;
  while (pos > 1 && end - pos < 10 && IsDigit(log[pos - 1])) --pos;
  if (pos == end) return std::nullopt;
  int64_t number = 0;
  for (size_t i = pos; i < end; ++i) number = number * 10 + (log[i] - '0');
  if (number > kLargest) return std::nullopt;
  *start = pos;
  return static_cast<int32_t>(number);
}

}  // namespace

std::optional<int32_t> ErrorLineNumber(std::string_view log, size_t line) {
  size_t pos = line + 2;
  if (pos >= log.size() || !IsDigit(log[pos])) return std::nullopt;
  int64_t number = 0;
  for (; pos < log.size() && IsDigit(log[pos]); ++pos) {
    number = number * 10 + (log[pos] - '0');
    if (number > kLargest) return std::nullopt;
  }
  if (pos >= log.size()) return std::nullopt;  // the number may go on beyond the text
  return static_cast<int32_t>(number);
}

std::optional<BoxWarningLines> BoxWarningLineRange(std::string_view log, size_t line) {
  if (line >= log.size()) return std::nullopt;
  const size_t end = std::min(log.find_first_of("\r\n", line), log.size());
  if (end == line || !IsDigit(log[end - 1])) return std::nullopt;
  size_t digits = end;
  const std::optional<int32_t> last = NumberBefore(log, end, &digits);
  if (!last) return std::nullopt;
  std::optional<int32_t> first;
  size_t firstDigits = digits;
  if (digits >= 3 && log[digits - 1] == '-') first = NumberBefore(log, digits - 2, &firstDigits);
  if (!first) first = last;
  return BoxWarningLines{std::min(*first, *last), std::max(*first, *last)};
}
