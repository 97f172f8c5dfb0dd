/*
 * Checks the terminal double that other tests build on: it keeps the last presented screen as text
 * and attributes, plays back scripted input and records requests such as tones. Its clock moves
 * only by AdvanceMs and by waits that find no input.
 */
#include "tv/platform/headless_terminal.h"

#include <gtest/gtest.h>

#include "tv/platform/key_codes.h"

namespace {

TEST(HeadlessTerminal, KeepsThePresentedScreenAsText) {
  THeadlessTerminal term(4, 2);
  EXPECT_EQ(term.Text(), "    \n    ");
  TScreenBuffer screen(4, 2);
  screen.At(0, 0) = {U'─', 0x1E};
  screen.At(3, 1) = {U'ü', 0x70};
  term.Present(screen);
  EXPECT_EQ(term.PresentCount(), 1);
  // Four cells, though not four bytes: the row is UTF-8 and the line character takes three.
  EXPECT_EQ(term.Row(0), "─   ");
  EXPECT_EQ(term.Text(), "─   \n   ü");
  EXPECT_EQ(term.Attr(0, 0), 0x1E);
  EXPECT_EQ(term.Attr(3, 1), 0x70);
  EXPECT_EQ(term.Char(3, 1), U'ü');
  // Positions outside the screen give 0 or an empty string instead of failing.
  EXPECT_EQ(term.Attr(4, 0), 0);
  EXPECT_EQ(term.Row(2), "");

  term.SetCursor({2, 1}, TCursorShape::Block);
  EXPECT_EQ(term.CursorPos(), TPoint(2, 1));
  EXPECT_EQ(term.CursorShape(), TCursorShape::Block);
}

TEST(HeadlessTerminal, ScriptedInputAndClock) {
  THeadlessTerminal term;
  TRawInput in;
  // An empty script lets the clock run by the timeout, so waiting loops end.
  EXPECT_FALSE(term.ReadInput(in, 40));
  EXPECT_EQ(term.Milliseconds(), 40u);
  // A timeout of 0 leaves the clock at 40, so the 10 ms below make it 50.
  EXPECT_FALSE(term.ReadInput(in, 0));
  term.AdvanceMs(10);
  EXPECT_EQ(term.Milliseconds(), 50u);

  // Text goes through the decoder: characters, escape sequences, Alt prefixes, a lone ESC.
  term.PushText("x\n\x1b[1;2P\x1bq\x1b");
  // PushText takes \n as Enter, unlike the bare decoder, where byte 0x0A is Ctrl+J. The lone ESC
  // at the end needs no waiting.
  const uint16_t expected[] = {0x2D78, kbEnter, kbShiftF1, kbAltQ, kbEsc};
  for (uint16_t code : expected) {
    ASSERT_TRUE(term.ReadInput(in, 0));
    EXPECT_EQ(in.kind, TRawInput::Kind::Key);
    EXPECT_EQ(in.KeyCode, code);
  }
  EXPECT_EQ(term.PendingInput(), 0u);

  term.PushMouse(THeadlessTerminal::TMouseAction::Press, 3, 4, mbRightButton, kb::CtrlShift);
  term.PushMouse(THeadlessTerminal::TMouseAction::Move, 5, 4);
  term.PushMouse(THeadlessTerminal::TMouseAction::Release, 5, 4, mbRightButton);
  // Buttons held after each step: the move names none but still reports the right button.
  const uint8_t held[] = {mbRightButton, mbRightButton, 0};
  for (uint8_t buttons : held) {
    ASSERT_TRUE(term.ReadInput(in, 0));
    EXPECT_EQ(in.kind, TRawInput::Kind::Mouse);
    EXPECT_EQ(in.Buttons, buttons);
  }
  term.SetSize(100, 40);
  ASSERT_TRUE(term.ReadInput(in, 0));
  EXPECT_EQ(in.kind, TRawInput::Kind::Resize);
  EXPECT_EQ(term.Size(), TPoint(100, 40));
}

TEST(HeadlessTerminal, RecordsTonesTypematicAndSuspension) {
  THeadlessTerminal term;
  term.Tone(4000, 5);
  term.Tone(440, 100);
  EXPECT_EQ(term.Tones(), (std::vector<THeadlessTerminal::TTone>{{4000, 5}, {440, 100}}));
  EXPECT_TRUE(term.SetTypematic(3, 31));
  term.SetTypematicResult(false);
  // A refused request is recorded like an accepted one.
  EXPECT_FALSE(term.SetTypematic(0, 0));
  EXPECT_EQ(term.TypematicRequests(),
            (std::vector<THeadlessTerminal::TTypematicRequest>{{3, 31}, {0, 0}}));
  term.Suspend();
  term.Resume();
  EXPECT_EQ(term.SuspendCount(), 1);
  EXPECT_EQ(term.ResumeCount(), 1);
  term.SetShiftState(kb::AltShift);
  EXPECT_EQ(term.ShiftState(), kb::AltShift);
}

}  // namespace
