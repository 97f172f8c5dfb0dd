#include "tv/objects/stream.h"

#include <algorithm>

namespace {

// Objects nest (a group holds views that hold views ...); real trees are a few levels deep, so a
// deeper nesting can only come from damaged data and would otherwise recurse without bound.
constexpr int kMaxGetDepth = 64;

// Keeps GetDepth right however the builder returns.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

// Where to cut text at max bytes: at max, or before a valid UTF-8 sequence that max would split
// (so a UTF-8 text keeps whole characters; single bytes of other text are never dropped).
size_t CutPoint(std::string_view text, size_t max) {
  if (text.size() <= max) return text.size();
  for (size_t back = 1; back <= 3 && back <= max; ++back) {
    const auto lead = static_cast<uint8_t>(text[max - back]);
    if ((lead & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                                                   : 0;
    if (length <= back) return max;  // not a lead byte, or its sequence ends before max
    const size_t start = max - back;
    if (start + length > text.size()) return max;
    for (size_t i = 1; i < length; ++i)
      if ((static_cast<uint8_t>(text[start + i]) & 0xC0) != 0x80) return max;
    return start;
  }
  return max;
}

}  // namespace

void TStream::Error(int code, int info) {
  if (Status != stOk) return;
  Status = code;
  ErrorInfo = info;
}

uint8_t TStream::ReadU8() {
  uint8_t b = 0;
  Read(&b, 1);
  return b;
}

uint16_t TStream::ReadU16() {
  uint8_t b[2] = {};
  Read(b, 2);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t TStream::ReadU32() {
  uint8_t b[4] = {};
  Read(b, 4);
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
         (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

void TStream::WriteU8(uint8_t v) {
  Write(&v, 1);
}

void TStream::WriteU16(uint16_t v) {
  const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
  Write(b, 2);
}

void TStream::WriteU32(uint32_t v) {
  const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                        static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  Write(b, 4);
}

std::string TStream::ReadStr() {
  const uint8_t length = ReadU8();
  std::string text(length, '\0');
  if (length > 0) Read(text.data(), length);
  if (Status != stOk) return {};
  return text;
}

std::string_view TStream::CutStr(std::string_view text) {
  return text.substr(0, CutPoint(text, 255));
}

void TStream::WriteStr(std::string_view text) {
  const std::string_view part = CutStr(text);
  WriteU8(static_cast<uint8_t>(part.size()));
  if (!part.empty()) Write(part.data(), part.size());
}

int64_t TStream::Remaining() {
  if (Status != stOk) return 0;
  return std::max<int64_t>(0, GetSize() - GetPos());
}

void TStream::Put(const TStreamable* obj) {
  if (obj == nullptr) {
    WriteU16(0);
    return;
  }
  const uint16_t type = obj->StreamType();
  if (type == 0 || FindBuilder(type) == nullptr) {
    Error(stPutError, type);
    return;
  }
  WriteU16(type);
  obj->Store(*this);
}

TStreamable* TStream::Get() {
  if (Status != stOk) return nullptr;
  if (GetDepth >= kMaxGetDepth) {
    Error(stGetError, 0);
    return nullptr;
  }
  const uint16_t type = ReadU16();
  if (Status != stOk || type == 0) return nullptr;
  const TStreamableBuilder build = FindBuilder(type);
  if (build == nullptr) {
    Error(stGetError, type);
    return nullptr;
  }
  std::unique_ptr<TStreamable> obj;
  {
    DepthGuard guard(GetDepth);
    obj.reset(build(*this));
  }
  // A half-read object holds zeros where its data ran out; it is of no use to the caller.
  if (Status != stOk) return nullptr;
  return obj.release();
}
