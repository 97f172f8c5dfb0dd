/*
 * Works on a byte vector through one position that Seek, Read and Write share and that may lie
 * beyond the end until a Write grows the vector.
 */
#include "tv/objects/memory_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

void TMemoryStream::Seek(int64_t pos) {
  if (Status != stOk) return;
  if (pos < 0) {
    Error(stError, EINVAL);
    return;
  }
  pos_ = pos;
}

void TMemoryStream::Truncate() {
  if (Status != stOk) return;
  if (pos_ < GetSize()) data_.resize(static_cast<size_t>(pos_));
}

void TMemoryStream::Read(void* buf, size_t count) {
  if (count == 0) return;
  auto* out = static_cast<uint8_t*>(buf);
  size_t got = 0;
  if (Status == stOk && pos_ < GetSize()) {
    got = std::min(count, data_.size() - static_cast<size_t>(pos_));
    std::memcpy(out, data_.data() + pos_, got);
    pos_ += static_cast<int64_t>(got);
  }
  // At or past the end got is still 0, so the whole buffer is zeroed.
  if (got < count) {
    std::memset(out + got, 0, count - got);
    Error(stReadError, 0);
  }
}

void TMemoryStream::Write(const void* buf, size_t count) {
  if (Status != stOk || count == 0) return;
  const size_t end = static_cast<size_t>(pos_) + count;
  // The new bytes are zero: with 4 bytes and position 6, writing 2 gives 8 bytes, of which 4 and 5
  // are zero.
  if (end > data_.size()) data_.resize(end);
  std::memcpy(data_.data() + pos_, buf, count);
  pos_ = static_cast<int64_t>(end);
}
