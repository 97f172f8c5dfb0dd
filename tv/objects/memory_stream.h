// A stream on a growable byte vector in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tv/objects/stream.h"

// Starts empty or with given bytes, positioned at 0. Writes overwrite and extend the bytes;
// Seek may go past the end (a later Write fills the gap with zeros, a Read there fails).
// Seek, Truncate and Write do nothing while the stream is in error; Read then gives zeros.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::span<const uint8_t> bytes) : data_(bytes.begin(), bytes.end()) {}
  explicit TMemoryStream(std::string_view bytes) : data_(bytes.begin(), bytes.end()) {}

  int64_t GetPos() override { return pos_; }
  int64_t GetSize() override { return static_cast<int64_t>(data_.size()); }
  void Seek(int64_t pos) override;
  void Truncate() override;
  void Read(void* buf, size_t count) override;
  void Write(const void* buf, size_t count) override;

  const std::vector<uint8_t>& Data() const { return data_; }

 private:
  std::vector<uint8_t> data_;
  int64_t pos_ = 0;
};
