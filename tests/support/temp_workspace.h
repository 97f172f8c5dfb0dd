// Test fixture: a temporary program directory (holding the program file name .../prog/ZOLT)
// and a temporary current directory, a zeroed settings record, and the console messages
// captured into a file.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "base/console_message.h"
#include "base/own_file_name.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "toolchain/pending_command.h"

class TempWorkspace : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zolt-app-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    progDir_ = root_ / "prog";
    workDir_ = root_ / "work";
    std::filesystem::create_directory(progDir_);
    std::filesystem::create_directory(workDir_);
    oldCwd_ = std::filesystem::current_path();
    std::filesystem::current_path(workDir_);
    SetProgramFile((progDir_ / "ZOLT").string());
    // The trusted templates are recorded below the test's own directory, never in the home.
    const char* config = getenv("XDG_CONFIG_HOME");
    hadConfigHome_ = config != nullptr;
    if (config) oldConfigHome_ = config;
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);

    const std::string messages = (root_ / "messages").string();
    messageFd_ = open(messages.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(messageFd_, 0);
    oldMessageFd_ = SetConsoleMessageFd(messageFd_);

    Settings = TSettings{};
    PendingCommand.clear();
    keyboardApplied_ = 0;
    KeyboardRateHook = [this] { ++keyboardApplied_; };
  }

  void TearDown() override {
    if (hadConfigHome_) {
      setenv("XDG_CONFIG_HOME", oldConfigHome_.c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    KeyboardRateHook = [] {};
    SetConsoleMessageFd(oldMessageFd_);
    if (messageFd_ >= 0) close(messageFd_);
    std::filesystem::current_path(oldCwd_);
    std::filesystem::remove_all(root_);
  }

  // Everything written to the message output so far.
  std::string Messages() const {
    std::ifstream in(root_ / "messages", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path root_, progDir_, workDir_, oldCwd_;
  bool hadConfigHome_ = false;  // XDG_CONFIG_HOME as it was before the test set its own
  std::string oldConfigHome_;
  int messageFd_ = -1, oldMessageFd_ = 1;
  int keyboardApplied_ = 0;
};
