// The source line numbers that TeX's messages report: the number after "l." of an error, and
// the line or lines at the end of a box warning ("... at lines 10--12", "... at line 25").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The number after "l." at the line start `line`; none when no digits follow, when the text
// ends inside the number or when it is too large to be a line number.
std::optional<int32_t> ErrorLineNumber(std::string_view log, size_t line);

// Source lines first to last (from 1) that a box warning reports.
struct BoxWarningLines {
  int32_t first = 0;
  int32_t last = 0;
  bool operator==(const BoxWarningLines&) const = default;
};

// The number or the "A--B" range that ends the box warning line starting at `line`; none when
// the line does not end in a number.
std::optional<BoxWarningLines> BoxWarningLineRange(std::string_view log, size_t line);
