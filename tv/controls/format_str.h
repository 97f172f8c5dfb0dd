// Formatting of message texts with parameters, as the message boxes and the parameter text use
// it: "%s" takes a string, "%d" a signed number, "%x"/"%X" a hexadecimal number, "%c" a
// character code, "%%" gives "%". A "-" flag left-aligns, a "0" flag pads numbers with zeros and
// a width pads to that many characters. Parameters are taken in order; a missing one counts as
// the empty string or 0. Any other "%" sequence is copied unchanged.
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// One parameter: a number for %d %x %c, a text for %s. Trivially copyable, so an array of them
// can be a dialog data record (the parameter text's record). The text is only viewed: it must
// outlive the formatting.
struct TFormatParam {
  long Int = 0;
  std::string_view Str;

  constexpr TFormatParam() = default;
  template <std::integral I>
  constexpr TFormatParam(I value) : Int(static_cast<long>(value)) {}
  constexpr TFormatParam(std::string_view text) : Str(text) {}
  constexpr TFormatParam(const char* text) : Str(text) {}
  TFormatParam(const std::string& text) : Str(text) {}
};

static_assert(std::is_trivially_copyable_v<TFormatParam>);

std::string FormatStr(std::string_view format, std::span<const TFormatParam> params);
inline std::string FormatStr(std::string_view format, std::initializer_list<TFormatParam> params) {
  return FormatStr(format, std::span<const TFormatParam>(params.begin(), params.size()));
}
