/*
 * Expands "%" sequences in one pass over the format: flags, then width, then the conversion
 * letter, which picks how the next parameter becomes text. Pad then brings that text to the width.
 * Parameters are used up by conversions alone, so "%%" and unknown sequences take none.
 */
#include "tv/controls/format_str.h"

#include <cstdio>

#include "tv/platform/text_rule.h"

namespace {
// text padded with blanks (or zeros) to width characters.
std::string Pad(std::string text, int width, bool left, bool zeros) {
  // Width counts characters, not bytes, so UTF-8 text lines up. Longer text is kept whole.
  int len = static_cast<int>(DisplayLength(text));
  if (len >= width) return text;
  std::string fill(static_cast<size_t>(width - len), zeros ? '0' : ' ');
  if (left) return text + std::string(fill.size(), ' ');
  // Zeros go behind the sign: -5 at width 4 becomes "-005". Left alignment wins over zeros, as
  // trailing zeros would change the number.
  if (zeros && !text.empty() && text[0] == '-') return "-" + fill + text.substr(1);
  return fill + text;
}
}  // namespace

std::string FormatStr(std::string_view format, std::span<const TFormatParam> params) {
  std::string out;
  size_t next = 0;
  auto take = [&]() -> TFormatParam {
    return next < params.size() ? params[next++] : TFormatParam{};
  };
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%') {
      out += c;
      continue;
    }
    size_t j = i + 1;
    bool left = false, zeros = false;
    while (j < format.size() && (format[j] == '-' || format[j] == '0')) {
      (format[j] == '-' ? left : zeros) = true;
      ++j;
    }
    int width = 0;
    // Reading stops once width reaches 1000, which keeps it below 10000 and free of overflow.
    while (j < format.size() && format[j] >= '0' && format[j] <= '9' && width < 1000) {
      width = width * 10 + (format[j] - '0');
      ++j;
    }
    // The format ended inside a sequence, so its characters are copied as they stand.
    if (j >= format.size()) {
      out.append(format.substr(i));
      break;
    }
    char conv = format[j];
    std::string piece;
    switch (conv) {
      case '%':
        out += '%';
        i = j;
        continue;
      case 's':
        piece = std::string(take().Str);
        break;
      case 'd':
        piece = std::to_string(take().Int);
        break;
      case 'x':
      case 'X': {
        char buf[32];
        std::snprintf(buf, sizeof buf, conv == 'x' ? "%lx" : "%lX",
                      static_cast<unsigned long>(take().Int));
        piece = buf;
        break;
      }
      case 'c': {
        long code = take().Int;
        // A code out of range gives an empty piece, which is still padded to the width.
        piece = code > 0 && code < 0x110000 ? EncodeUtf8(static_cast<char32_t>(code)) : "";
        break;
      }
      default:
        out.append(format.substr(i, j - i + 1));
        i = j;
        continue;
    }
    out += Pad(std::move(piece), width, left, zeros && conv != 's' && conv != 'c');
    i = j;
  }
  return out;
}
