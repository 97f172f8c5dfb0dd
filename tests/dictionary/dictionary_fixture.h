// Test fixture for the dictionary files: a temporary directory with the two file names, hooks
// that record every message, and a way to build dictionary files byte by byte.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/command_dictionary.h"

class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zolt-dictionary-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    files_ = {(dir_ / "ZOLT.SYN").string(), (dir_ / "ZOLT.STX").string()};
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  DictionaryHooks Hooks() {
    DictionaryHooks hooks;
    hooks.Report = [this](DictionaryMessage m) { messages_.push_back(m); };
    hooks.LowMemory = [this] { return lowMemory_; };
    hooks.OutOfMemory = [this] { ++outOfMemory_; };
    return hooks;
  }
  std::unique_ptr<TCommandDictionary> Load() {
    return std::make_unique<TCommandDictionary>(files_, Hooks());
  }
  std::unique_ptr<TCommandDictionary> Empty() {
    return std::make_unique<TCommandDictionary>(files_, Hooks(), TCommandDictionary::Start::Empty);
  }

  static std::vector<std::string> Entries(const TCommandDictionary& d) {
    std::vector<std::string> entries;
    for (int i = 0; i < d.Count(); ++i) entries.push_back(*d.StrAt(i));
    return entries;
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A new file each time: truncating one that is still being written back can wait for the
  // disk.
  static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::remove(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // A 16-bit little-endian number as two bytes.
  static std::string U16(uint16_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  }
  // The bytes of a dictionary file with the given header numbers and entries.
  static std::string FileOf(uint16_t count, uint16_t limit, uint16_t delta,
                            const std::vector<std::string>& entries, uint8_t duplicates) {
    std::string bytes(kDictionarySignature);
    bytes += U16(count) + U16(limit) + U16(delta);
    for (const std::string& e : entries) bytes += static_cast<char>(e.size()) + e;
    bytes += static_cast<char>(duplicates);
    return bytes;
  }
  static std::string FileOf(const std::vector<std::string>& entries, uint8_t duplicates = 0) {
    const auto n = static_cast<uint16_t>(entries.size());
    return FileOf(n, static_cast<uint16_t>(n + 7), 10, entries, duplicates);
  }

  std::filesystem::path dir_;
  DictionaryFiles files_;
  std::vector<DictionaryMessage> messages_;
  bool lowMemory_ = false;
  int outOfMemory_ = 0;
};
