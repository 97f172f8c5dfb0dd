// A terminal that lives in memory, for tests: a settable size, a script of inputs, the last
// presented screen readable as text and attributes, a manual clock, and records of tones,
// typematic requests and shell suspensions.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "tv/platform/event.h"
#include "tv/platform/terminal.h"

class THeadlessTerminal : public TTerminal {
 public:
  enum class TMouseAction : uint8_t { Press, Release, Move };
  struct TTone {
    unsigned hz = 0;
    unsigned ms = 0;
    friend bool operator==(const TTone&, const TTone&) = default;
  };
  struct TTypematicRequest {
    uint8_t delay = 0;
    uint8_t rate = 0;
    friend bool operator==(const TTypematicRequest&, const TTypematicRequest&) = default;
  };

  explicit THeadlessTerminal(int width = 80, int height = 25);

  // TTerminal. ReadInput returns the next scripted input; when none is queued a positive
  // timeout advances the clock by the timeout (so waiting loops end) and false comes back.
  TPoint Size() override { return size_; }
  void Present(const TScreenBuffer& screen) override;
  void SetCursor(TPoint where, TCursorShape shape) override;
  bool ReadInput(TRawInput& in, int timeoutMs) override;
  uint8_t ShiftState() override { return shiftState_; }
  uint64_t Milliseconds() override { return clockMs_; }
  void Tone(unsigned hz, unsigned ms) override { tones_.push_back({hz, ms}); }
  bool SetTypematic(uint8_t delay, uint8_t rate) override;
  void Suspend() override { ++suspendCount_; }
  void Resume() override { ++resumeCount_; }

  // Changes the size and queues a Resize report.
  void SetSize(int width, int height);

  // Script of inputs, read in order.
  void PushInput(const TRawInput& in) { input_.push_back(in); }
  void PushKey(uint16_t code, char32_t ch = 0, uint8_t shift = 0);
  // Types text as a terminal would send it: the bytes go through the key decoder, so UTF-8
  // characters, control bytes and escape sequences ("\x1b[1;2P" is Shift+F1) give the keys the
  // real terminal gives; a line feed "\n" is typed as Enter. A bracketed paste in it
  // ("\x1b[200~...\x1b[201~") arrives as one paste, its line feeds included.
  void PushText(std::string_view utf8);
  // A bracketed paste of these bytes.
  void PushPaste(std::string_view bytes);
  // Press and Release change the held buttons by `buttons` (physical, before any swap); Move
  // keeps them.
  void PushMouse(TMouseAction action, int x, int y, uint8_t buttons = mbLeftButton,
                 uint8_t shift = 0);
  // Press and release at one place.
  void PushClick(int x, int y, uint8_t buttons = mbLeftButton);
  size_t PendingInput() const { return input_.size(); }

  // The last presented screen (blank at the terminal's size before the first Present).
  const TScreenBuffer& Screen() const { return screen_; }
  // Row y as UTF-8 (empty outside the screen); Text() is every row joined with '\n'.
  std::string Row(int y) const;
  std::string Text() const;
  // Attribute and character of a cell (0 outside the screen).
  uint8_t Attr(int x, int y) const;
  char32_t Char(int x, int y) const;
  int PresentCount() const { return presentCount_; }

  TPoint CursorPos() const { return cursorPos_; }
  TCursorShape CursorShape() const { return cursorShape_; }

  void AdvanceMs(uint64_t ms) { clockMs_ += ms; }
  void SetShiftState(uint8_t state) { shiftState_ = state; }

  const std::vector<TTone>& Tones() const { return tones_; }
  const std::vector<TTypematicRequest>& TypematicRequests() const { return typematic_; }
  void SetTypematicResult(bool ok) { typematicResult_ = ok; }
  int SuspendCount() const { return suspendCount_; }
  int ResumeCount() const { return resumeCount_; }

 private:
  TPoint size_;
  TScreenBuffer screen_;
  int presentCount_ = 0;
  TPoint cursorPos_;
  TCursorShape cursorShape_ = TCursorShape::Hidden;
  std::deque<TRawInput> input_;
  uint8_t mouseButtons_ = 0;  // physical buttons held by the scripted mouse
  uint64_t clockMs_ = 0;
  uint8_t shiftState_ = 0;
  std::vector<TTone> tones_;
  std::vector<TTypematicRequest> typematic_;
  bool typematicResult_ = true;
  int suspendCount_ = 0;
  int resumeCount_ = 0;
};
