// Helpers of the stream suites: the program's type ids, stored forms and their comparison.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/streams/stream_samples.h"
#include "tests/app/streams/stream_world.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/streamable.h"

using Bytes = std::vector<uint8_t>;

// The type ids registered as the program registers them, taken once, before any test can have
// registered classes of its own (the parameter lists of the suites are made before tests run).
inline const std::vector<uint16_t>& ProgramStreamTypes() {
  static const std::vector<uint16_t> types = [] {
    TStreamWorld::RegisterWorldTypes();
    std::vector<uint16_t> ids;
    for (const auto& [type, name] : RegisteredTypes()) ids.push_back(type);
    return ids;
  }();
  return types;
}

inline std::string TypeName(uint16_t type) {
  for (const auto& [id, name] : RegisteredTypes())
    if (id == type) return name;
  return "unregistered";
}

// Test names like "TEditWindow_74".
inline std::string TypeParamName(const ::testing::TestParamInfo<uint16_t>& info) {
  return TypeName(info.param) + "_" + std::to_string(info.param);
}

// Ids that are only read: the class stores itself under another id (the edit window, read
// under the framework's 74, stores itself as 6074).
inline bool IsReadOnlyAlias(uint16_t type) {
  return type == 74;
}

inline std::unique_ptr<TStreamable> BuildSample(uint16_t type, const TStreamWorld& world) {
  auto it = StreamSamples().find(type);
  if (it == StreamSamples().end()) return nullptr;
  return it->second(world);
}

// The object as Put writes it, but under type (so that an alias id can be read).
inline Bytes StoredAs(uint16_t type, const TStreamable& obj) {
  TMemoryStream s;
  s.WriteU16(type);
  obj.Store(s);
  EXPECT_EQ(s.Status, stOk) << "Store of " << TypeName(type);
  return s.Data();
}

// Offset of the first byte that differs (a length difference counts), -1 when equal.
inline long FirstDifference(const Bytes& a, const Bytes& b) {
  auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (ia == a.end() && ib == b.end()) return -1;
  return static_cast<long>(ia - a.begin());
}
