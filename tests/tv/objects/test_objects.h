// Helpers shared by the object-layer tests: a small streamable class and a temporary folder.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tv/objects/register_objects.h"
#include "tv/objects/stream.h"
#include "tv/objects/streamable.h"

namespace objects_test {

// A node with a number, a name and an optional child object; counts its live instances so that
// tests can see that half-read objects are deleted.
class TTestNode : public TStreamable {
 public:
  static constexpr uint16_t kType = 30001;
  static inline int live = 0;

  TTestNode(int32_t v, std::string n, std::unique_ptr<TStreamable> c = nullptr)
      : value(v), name(std::move(n)), child(std::move(c)) {
    ++live;
  }
  explicit TTestNode(TStream& s) : value(s.ReadI32()), name(s.ReadStr()), child(s.Get()) { ++live; }
  ~TTestNode() override { --live; }

  uint16_t StreamType() const override { return kType; }
  void Store(TStream& s) const override {
    s.WriteI32(value);
    s.WriteStr(name);
    s.Put(child.get());
  }

  int32_t value;
  std::string name;
  std::unique_ptr<TStreamable> child;
};

// A class whose type is never registered.
class TUnregistered : public TStreamable {
 public:
  uint16_t StreamType() const override { return 30002; }
  void Store(TStream&) const override {}
};

inline void RegisterTestTypes() {
  RegisterObjects();
  RegisterType<TTestNode>(TTestNode::kType, "TTestNode");
}

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zolt-objects-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

}  // namespace objects_test
