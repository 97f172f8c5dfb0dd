// Test fixture helper: a temporary directory with files of given sizes and times.
#pragma once

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

class TTempDir {
 public:
  TTempDir() {
    char pattern[] = "/tmp/zolt-stddlg-XXXXXX";
    if (mkdtemp(pattern) != nullptr) path_ = pattern;
  }
  ~TTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }

  // A file of size bytes under the directory (subfolders made as needed), changed at mtime
  // (seconds since the epoch) when mtime is not 0.
  void File(const std::string& name, size_t size = 0, time_t mtime = 0) const {
    const std::filesystem::path p = path_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << std::string(size, 'x');
    if (mtime != 0) SetTime(p, mtime);
  }
  void Dir(const std::string& name) const { std::filesystem::create_directories(path_ / name); }
  static void SetTime(const std::filesystem::path& p, time_t mtime) {
    const timeval times[2] = {{mtime, 0}, {mtime, 0}};
    utimes(p.c_str(), times);
  }

 private:
  std::filesystem::path path_;
};
