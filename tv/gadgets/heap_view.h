// THeapView: the memory the system has available, in bytes, right-aligned in its bounds. The
// program calls Update from its idle processing; the view redraws only when the value changed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tv/views/view.h"

class THeapView : public TView {
 public:
  // Where the number comes from; an empty source asks the system (SystemAvailableMemory).
  using TMemorySource = std::function<uint64_t()>;

  explicit THeapView(const TRect& bounds, TMemorySource source = {});
  explicit THeapView(TStream& s);

  // Reads the available memory and asks for a redraw when it changed.
  void Update();
  void SetMemorySource(TMemorySource source);
  uint64_t Available() const { return available_; }

  void Draw() override;
  bool FillsExtent() const override { return true; }
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  // The memory available for new programs: MemAvailable of /proc/meminfo where there is one,
  // else the free physical pages; 0 when neither can be read.
  static uint64_t SystemAvailableMemory();
  // The MemAvailable line of a /proc/meminfo text, in bytes; nothing when it is missing or
  // damaged.
  static std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo);
  // The number in bytes when its digits fit into width; else in whole kilobytes, megabytes,
  // gigabytes or terabytes with the letter K, M, G or T, the first unit that fits.
  static std::string Format(uint64_t bytes, int width);

 private:
  TMemorySource source_;
  uint64_t available_ = 0;
  bool read_ = false;  // available_ holds a value read at least once
};
