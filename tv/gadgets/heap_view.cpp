/*
 * Shows an amount of available memory and keeps it current. Update takes the number from the
 * source or from the system and caches it, and Draw formats the cached number for the present
 * width. The system's number comes from the text of /proc/meminfo, with a page count as the
 * fallback.
 */
#include "tv/gadgets/heap_view.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "tv/gadgets/gadget_stream_types.h"
#include "tv/objects/stream.h"

namespace {
// One entry: the owner's colour 2, the status line's normal colour in the application palette.
constexpr char kHeapPalette[] = "\x02";
}  // namespace

THeapView::THeapView(const TRect& bounds, TMemorySource source)
    : TView(bounds), source_(std::move(source)) {
  Update();
}

THeapView::THeapView(TStream& s) : TView(s) {
  Update();
}

void THeapView::SetMemorySource(TMemorySource source) {
  source_ = std::move(source);
  Update();
}

void THeapView::Update() {
  uint64_t now = source_ ? source_() : SystemAvailableMemory();
  // read_ forces the first draw even when the value read is 0, which equals the initial
  // available_.
  if (!read_ || now != available_) {
    available_ = now;
    read_ = true;
    DrawView();
  }
}

void THeapView::Draw() {
  TDrawBuffer b(Size.x);
  uint8_t color = MapColor(1);
  b.MoveChar(0, U' ', color, Size.x);
  std::string text = Format(available_, Size.x);
  int len = static_cast<int>(text.size());
  b.MoveStr(Size.x > len ? Size.x - len : 0, text, color);
  WriteLine(0, 0, Size.x, Size.y, b);
}

std::string_view THeapView::GetPalette() const {
  return {kHeapPalette, 1};
}

uint16_t THeapView::StreamType() const {
  return kHeapViewType;
}

void THeapView::Store(TStream& s) const {
  TView::Store(s);
}

uint64_t THeapView::SystemAvailableMemory() {
  std::ifstream in("/proc/meminfo");
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    if (auto bytes = ParseMemAvailable(text.str())) return *bytes;
  }
#if defined(_SC_AVPHYS_PAGES)
  long pages = sysconf(_SC_AVPHYS_PAGES);
  long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf returns -1 on failure, which the unsigned casts would turn into a huge amount.
  if (pages > 0 && pageSize > 0) {
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
  }
#endif
  return 0;
}

std::optional<uint64_t> THeapView::ParseMemAvailable(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  size_t pos = 0;
  while (pos < meminfo.size()) {
    size_t end = meminfo.find('\n', pos);
    if (end == std::string_view::npos) end = meminfo.size();
    std::string_view line = meminfo.substr(pos, end - pos);
    // After a last line without a newline pos lies one past the end, which ends the loop.
    pos = end + 1;
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    size_t digits = line.find_first_not_of(' ');
    if (digits == std::string_view::npos) return std::nullopt;
    line.remove_prefix(digits);
    uint64_t value = 0;
    auto [rest, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    // Fails when no digit follows the key or the number exceeds 64 bits.
    if (ec != std::errc()) return std::nullopt;
    std::string_view unit(rest, static_cast<size_t>(line.data() + line.size() - rest));
    // Trims both ends, so " kB\r" becomes "kB".
    while (!unit.empty() && (unit.front() == ' ' || unit.back() == ' ' || unit.back() == '\r')) {
      if (unit.front() == ' ') {
        unit.remove_prefix(1);
      } else {
        unit.remove_suffix(1);
      }
    }
    uint64_t scale = 1;
    if (unit == "kB") {
      scale = 1024;
    } else if (!unit.empty()) {
      return std::nullopt;
    }
    // Dividing the limit finds an overflow before the multiplication could wrap.
    if (value > UINT64_MAX / scale) return std::nullopt;
    return value * scale;
  }
  return std::nullopt;
}

std::string THeapView::Format(uint64_t bytes, int width) {
  std::string text = std::to_string(bytes);
  if (static_cast<int>(text.size()) <= width) return text;
  uint64_t value = bytes;
  for (char unit : {'K', 'M', 'G', 'T'}) {
    // Each division rounds down: 1536000 at width 5 becomes "1500K".
    value /= 1024;
    text = std::to_string(value) + unit;
    if (static_cast<int>(text.size()) <= width) return text;
  }
  // Not even terabytes fit, so the text is wider than asked and Draw starts it at column 0.
  return text;
}
