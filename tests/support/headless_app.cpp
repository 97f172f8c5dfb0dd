/*
 * Runs a program on a thread of its own, in lockstep with the test; one mutex and one condition
 * variable in the terminal pass the turn back and forth. An input call goes through Handoff, which
 * queues the input under the lock, clears programWaiting_ and sleeps. The program thread then
 * wakes inside ReadInput, works through the input and sets programWaiting_ again when none is
 * left. The harness has to exist before the program is started, because its constructor attaches
 * the terminal to the screen.
 */
#include "tests/support/headless_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "tv/app/program.h"
#include "tv/views/group.h"
#include "tv/views/screen.h"

namespace {
constexpr auto kStepTimeout = std::chrono::seconds(20);
}

// Once input has run out, the first call with a nonzero timeout only moves the clock and returns
// false; the next one blocks until the test acts. With a timeout of 50, the clock moves by 50 once
// and then the test has its turn. A timeout of 0 is a poll and does not hand over.
bool TSteppedTerminal::ReadInput(TRawInput& in, int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (stop_) {
      TGroup::ForcedExit = true;
      AdvanceMs(static_cast<uint64_t>(timeoutMs));  // waiting loops see their time pass
      return false;
    }
    if (posted_) {
      std::function<void()> fn = std::move(posted_);
      // A moved-from function has unspecified content; a ReadInput nested in fn must find this
      // empty or it could run the work again.
      posted_ = nullptr;
      // fn may start a modal loop that calls ReadInput, and this mutex is not recursive.
      lock.unlock();
      fn();
      lock.lock();
      postedDone_ = true;
      // The program draws what fn changed before it waits again (fn may have ended a modal
      // loop that ran inside an earlier posted function).
      idlePassDone_ = false;
      continue;
    }
    if (THeadlessTerminal::ReadInput(in, 0)) {
      idlePassDone_ = false;
      return true;
    }
    if (timeoutMs == 0) return false;
    if (!idlePassDone_) {
      // Let the program run one idle pass before the test looks.
      idlePassDone_ = true;
      AdvanceMs(static_cast<uint64_t>(timeoutMs));
      return false;
    }
    programWaiting_ = true;
    cv_.notify_all();
    cv_.wait(lock, [&] { return !programWaiting_ || stop_; });
  }
}

THarness::THarness(int width, int height)
    : terminal_(std::make_unique<TSteppedTerminal>(width, height)) {
  TGroup::ForcedExit = false;
  TScreen::Attach(terminal_.get());
  oldDir_ = std::filesystem::current_path();
  std::string tmpl = (std::filesystem::temp_directory_path() / "zolt-test-XXXXXX").string();
  if (char* made = mkdtemp(tmpl.data())) dir_ = made;
  std::filesystem::current_path(dir_);
}

THarness::~THarness() {
  Stop();
  program_.reset();
  FlushDestroyed();
  // terminal_ is destroyed only after this body, so the screen lets go of it first.
  TScreen::Detach();
  TGroup::ForcedExit = false;
  std::error_code ec;
  std::filesystem::current_path(oldDir_, ec);
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

void THarness::Start(TProgram* program) {
  program_.reset(program);
  std::unique_lock<std::mutex> lock(terminal_->mutex_);
  thread_ = std::thread([this] {
    program_->Run();
    std::lock_guard<std::mutex> guard(terminal_->mutex_);
    terminal_->finished_ = true;
    terminal_->cv_.notify_all();
  });
  bool ok = terminal_->cv_.wait_for(
      lock, kStepTimeout, [&] { return terminal_->programWaiting_ || terminal_->finished_; });
  if (!ok) {
    ADD_FAILURE() << "program did not come to wait for input";
    // A stuck program thread cannot be joined, so the process ends here instead of hanging in the
    // destructor.
    std::abort();
  }
}

// push runs with the mutex held, so it must not call a harness method that locks it.
void THarness::Handoff(const std::function<void()>& push) {
  std::unique_lock<std::mutex> lock(terminal_->mutex_);
  if (terminal_->finished_ || !thread_.joinable()) {
    push();
    return;
  }
  push();
  terminal_->idlePassDone_ = false;
  // Left true, this would satisfy the wait below before the program had run at all.
  terminal_->programWaiting_ = false;
  terminal_->cv_.notify_all();
  bool ok = terminal_->cv_.wait_for(
      lock, kStepTimeout, [&] { return terminal_->programWaiting_ || terminal_->finished_; });
  if (!ok) {
    ADD_FAILURE() << "program did not come back to wait for input (endless loop?)";
    std::abort();
  }
}

void THarness::Post(std::function<void()> fn) {
  Handoff([&] {
    terminal_->postedDone_ = false;
    terminal_->posted_ = std::move(fn);
  });
}

bool THarness::PostedDone() {
  std::lock_guard<std::mutex> lock(terminal_->mutex_);
  return terminal_->postedDone_;
}

void THarness::Keys(std::initializer_list<uint16_t> codes) {
  Handoff([&] {
    for (uint16_t c : codes) terminal_->PushKey(c);
  });
}

void THarness::Key(uint16_t code, char32_t ch, uint8_t shift) {
  Handoff([&] { terminal_->PushKey(code, ch, shift); });
}

void THarness::Type(std::string_view utf8) {
  Handoff([&] { terminal_->PushText(utf8); });
}

void THarness::Click(int x, int y, uint8_t buttons) {
  Handoff([&] { terminal_->PushClick(x, y, buttons); });
}

void THarness::Mouse(THeadlessTerminal::TMouseAction action, int x, int y, uint8_t buttons) {
  Handoff([&] { terminal_->PushMouse(action, x, y, buttons); });
}

void THarness::Wait(uint64_t ms) {
  Handoff([&] { terminal_->AdvanceMs(ms); });
}

void THarness::Resize(int width, int height) {
  Handoff([&] { terminal_->SetSize(width, height); });
}

bool THarness::Finished() {
  std::lock_guard<std::mutex> lock(terminal_->mutex_);
  return terminal_->finished_;
}

void THarness::Stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(terminal_->mutex_);
    terminal_->stop_ = true;
    terminal_->cv_.notify_all();
  }
  // Joined outside the lock, since the program thread needs the mutex to leave ReadInput and to
  // set finished_.
  thread_.join();
}
