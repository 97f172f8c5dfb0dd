// Test fixture for the real application: a temporary program directory holding the built
// ZOLT.TVR, ZOLT.HLP, ZOLT.SYN and ZOLT.TBS (the program file is <dir>/ZOLT there), the
// harness's temporary current directory, fresh settings and program globals, and the console
// messages captured in a file.
//
//   TZoltApp z;
//   z.Start({"diss"});            // start steps, TTexApp built and running
//   z.H().Type("Hallo");
//   z.Quit();                     // cmQuit, then the end steps (exit batch file, settings)
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/headless_app.h"

class TTexApp;

class TZoltApp {
 public:
  explicit TZoltApp(int width = 80, int height = 25);
  ~TZoltApp();
  TZoltApp(const TZoltApp&) = delete;
  TZoltApp& operator=(const TZoltApp&) = delete;

  THarness& H() { return harness_; }
  const std::filesystem::path& ProgramDir() const { return programDir_; }
  const std::filesystem::path& WorkDir() const { return harness_.Dir(); }

  // The main program's start steps with the program file in the program directory: resource
  // file name, memory, defaults, settings file. Start runs them unless they ran already.
  void RunStartSteps();
  // Builds the application (on the test thread) without running it; the caller owns it.
  std::unique_ptr<TTexApp> Build(const std::vector<std::string>& arguments = {});
  // Builds the application and runs it until it waits for input.
  TTexApp& Start(const std::vector<std::string>& arguments = {});
  TTexApp* App() const { return app_; }
  // Sends cmQuit, waits until Run has returned and runs the end steps.
  void Quit();
  // Runs the main program's end steps (exit batch file, settings file).
  void RunEndSteps();

  // Puts a command event for the application, as a menu or key would.
  void Command(uint16_t command, void* info = nullptr);

  // Everything written to the message output so far.
  std::string Messages() const;

  static std::string ReadFile(const std::filesystem::path& path);
  static void WriteFile(const std::filesystem::path& path, std::string_view bytes);

 private:
  THarness harness_;
  std::filesystem::path root_;        // temporary directory of the program directory
  std::filesystem::path programDir_;  // root_/prog
  std::filesystem::path messages_;    // root_/messages
  int messageFd_ = -1;
  int oldMessageFd_ = 1;
  bool started_ = false;                      // the start steps ran
  TTexApp* app_ = nullptr;                    // owned by the harness once started
  std::optional<std::string> oldConfigHome_;  // XDG_CONFIG_HOME before the test set its own
};
