// The headless harness: runs a real program on the in-memory terminal, with the test driving
// it through key and mouse input like a user.
//
// The program runs its event loop on a thread of its own; the test and the program never run
// at the same time. Each input call hands control to the program and waits until it has
// handled everything and sits waiting for more input (after one idle pass); then the test
// reads the screen and the objects' state.
//
//   THarness h(80, 25);
//   auto* app = new TApplication;     // built on the test thread, before Start
//   h.Start(app);                     // Run() on the program thread, returns when idle
//   h.Keys({kbAltX});
//   EXPECT_TRUE(h.Finished());
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "tv/platform/headless_terminal.h"

class TProgram;

// A headless terminal whose ReadInput hands control back to the test when input runs out.
class TSteppedTerminal : public THeadlessTerminal {
 public:
  using THeadlessTerminal::THeadlessTerminal;
  bool ReadInput(TRawInput& in, int timeoutMs) override;

 private:
  friend class THarness;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool programWaiting_ = false;  // the program thread is blocked for input
  bool idlePassDone_ = false;    // one idle pass ran since input last arrived
  bool stop_ = false;
  bool finished_ = false;
  std::function<void()> posted_;  // work to run on the program thread
  bool postedDone_ = true;
};

class THarness {
 public:
  // Attaches a stepped terminal of the given size to the screen. Also makes a temporary
  // directory and makes it the current directory for the test's lifetime.
  explicit THarness(int width = 80, int height = 25);
  ~THarness();

  TSteppedTerminal& Terminal() { return *terminal_; }
  const std::filesystem::path& Dir() const { return dir_; }

  // Runs program->Run() on the program thread until it waits for input. The harness owns the
  // program from now on and destroys it at the end (on the test thread).
  void Start(TProgram* program);
  // Runs fn on the program thread (as if from an event handler); returns when the program
  // waits for input again, which may be inside a modal loop fn started. PostedDone() tells
  // whether fn has returned.
  void Post(std::function<void()> fn);
  bool PostedDone();

  // Input; each call returns when the program waits for input again.
  void Keys(std::initializer_list<uint16_t> codes);
  void Key(uint16_t code, char32_t ch = 0, uint8_t shift = 0);
  // Typed as a terminal sends it (UTF-8; escape sequences decode as keys).
  void Type(std::string_view utf8);
  // A bracketed paste of these bytes (as the terminal sends them: line ends as CR).
  void Paste(std::string_view bytes);
  void Click(int x, int y, uint8_t buttons = 0x01);
  void Mouse(THeadlessTerminal::TMouseAction action, int x, int y, uint8_t buttons = 0x01);
  // Lets time pass (ticks, double-click intervals, the clock) with an idle pass.
  void Wait(uint64_t ms);
  void Resize(int width, int height);

  // Screen as drawn after the program's last idle pass.
  std::string Row(int y) const { return terminal_->Row(y); }
  std::string Text() const { return terminal_->Text(); }
  uint8_t Attr(int x, int y) const { return terminal_->Attr(x, y); }
  // True when the program's Run has returned.
  bool Finished();
  // Ends the program's loops (all modal loops return cmCancel) and joins its thread.
  void Stop();

 private:
  void Handoff(const std::function<void()>& push);
  std::unique_ptr<TSteppedTerminal> terminal_;
  std::unique_ptr<TProgram> program_;
  std::thread thread_;
  std::filesystem::path dir_;
  std::filesystem::path oldDir_;
};
