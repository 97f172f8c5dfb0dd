/*
 * Drives TEventQueue from a scripted THeadlessTerminal whose clock moves by AdvanceMs or by
 * waiting, so tick counts, double clicks and auto repeat can be checked exactly. Input pushed into
 * the terminal is turned into events when Next or GetEvent asks for them. The queue's timing and
 * button settings are static and shared by all queues, which is why the fixture puts them back
 * after each test.
 */
#include "tv/platform/event_queue.h"

#include <gtest/gtest.h>

#include "tv/platform/headless_terminal.h"
#include "tv/platform/key_codes.h"

namespace {

using Action = THeadlessTerminal::TMouseAction;

class EventQueueTest : public testing::Test {
 protected:
  void TearDown() override {
    TEventQueue::DoubleDelay = 8;
    TEventQueue::RepeatDelay = 8;
    TEventQueue::AutoRepeatTicks = 1;
    TEventQueue::MouseReverse = false;
  }
  // The next event, waiting at most timeoutMs.
  TEvent Next(int timeoutMs = 0) {
    TEvent ev;
    // A value of its own is needed because evNothing can be a delivered event, as the resize test
    // shows.
    if (!queue.GetEvent(ev, timeoutMs)) ev.What = 0xFFFF;  // marks "no event"
    return ev;
  }
  // Milliseconds of the clock at which the tick counter reaches tick.
  static uint64_t MsOfTick(uint32_t tick) { return (uint64_t{tick} * 10000 + 181) / 182; }

  // Must stay before queue: members are built in the order of declaration, and queue is
  // constructed from term.
  THeadlessTerminal term{80, 25};
  TEventQueue queue{term};
};

TEST_F(EventQueueTest, TheTickClockRunsAt18Point2TicksASecond) {
  const uint32_t start = queue.Ticks();
  struct {
    uint64_t ms;
    uint32_t ticks;  // since the start
  } steps[] = {{54, 0}, {1, 1}, {945, 18}, {9000, 182}, {50000, 1092}};
  // The steps add up: after 54 ms 0.98 ticks have passed, so 0 are counted; at 55 ms it is 1.001,
  // so 1; at 1000 ms 18.2, so 18.
  for (auto step : steps) {
    term.AdvanceMs(step.ms);
    EXPECT_EQ(queue.Ticks() - start, step.ticks) << "after " << step.ms << " ms more";
  }
}

TEST_F(EventQueueTest, KeysCarryCodeCharacterAndShiftState) {
  term.PushKey(kbCtrlHome, 0, kb::CtrlShift);
  term.PushText("a\xC3\xBC");
  // Set after the keys were pushed, yet the first event carries it: the held state joins the key's
  // own modifiers when the event is read.
  term.SetShiftState(kb::NumState);

  TEvent ev = Next();
  EXPECT_EQ(ev.What, evKeyDown);
  EXPECT_EQ(ev.KeyDown.KeyCode, kbCtrlHome);
  EXPECT_EQ(ev.KeyDown.ShiftState, kb::CtrlShift | kb::NumState);
  EXPECT_EQ(queue.ShiftState(), kb::CtrlShift | kb::NumState);

  ev = Next();
  EXPECT_EQ(ev.KeyDown.KeyCode, 0x1E61);
  EXPECT_EQ(ev.KeyDown.Char, U'a');
  EXPECT_EQ(queue.ShiftState(), kb::NumState);  // the last input had no modifiers

  ev = Next();
  // CharCode() gives the code page 437 byte, while Char keeps the Unicode character.
  EXPECT_EQ(ev.KeyDown.CharCode(), 0x81);
  EXPECT_EQ(ev.KeyDown.Char, U'ü');
  EXPECT_EQ(Next().What, 0xFFFF);
}

TEST_F(EventQueueTest, MousePressMoveRelease) {
  term.PushMouse(Action::Press, 5, 3);
  term.PushMouse(Action::Move, 5, 3);  // no change: no event
  term.PushMouse(Action::Move, 6, 3, 0, kb::LeftShift);
  // A second button pressed while the first is held is a new evMouseDown that lists both.
  term.PushMouse(Action::Press, 6, 3, mbRightButton);
  term.PushMouse(Action::Release, 6, 3, mbLeftButton | mbRightButton);

  TEvent ev = Next();
  EXPECT_EQ(ev.What, evMouseDown);
  EXPECT_EQ(ev.Mouse.Buttons, mbLeftButton);
  EXPECT_EQ(ev.Mouse.Where, TPoint(5, 3));
  EXPECT_FALSE(ev.Mouse.Double);

  ev = Next();
  EXPECT_EQ(ev.What, evMouseMove);
  EXPECT_EQ(ev.Mouse.Where, TPoint(6, 3));
  EXPECT_EQ(ev.Mouse.Buttons, mbLeftButton);
  EXPECT_EQ(queue.ShiftState(), kb::LeftShift);

  ev = Next();
  EXPECT_EQ(ev.What, evMouseDown);
  EXPECT_EQ(ev.Mouse.Buttons, mbLeftButton | mbRightButton);

  ev = Next();
  EXPECT_EQ(ev.What, evMouseUp);
  EXPECT_EQ(ev.Mouse.Buttons, 0);
  EXPECT_EQ(Next().What, 0xFFFF);
}

TEST_F(EventQueueTest, DoubleClickWithinTheIntervalAtTheSamePlace) {
  struct Case {
    const char* name;
    uint64_t gapMs;  // between the two presses
    TPoint second;
    uint8_t secondButton;
    bool isDouble;
  };
  const Case cases[] = {
      {"quick", 100, {4, 4}, mbLeftButton, true},
      {"at the limit", MsOfTick(8), {4, 4}, mbLeftButton, true},
      {"one tick late", MsOfTick(9), {4, 4}, mbLeftButton, false},
      {"elsewhere", 100, {5, 4}, mbLeftButton, false},
      {"other button", 100, {4, 4}, mbRightButton, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh terminal and queue for each case, so that no click of the case before can pair with
    // this one.
    THeadlessTerminal t;
    TEventQueue q(t);
    TEvent ev;
    t.PushClick(4, 4);
    ASSERT_TRUE(q.GetEvent(ev, 0));
    EXPECT_FALSE(ev.Mouse.Double);
    ASSERT_TRUE(q.GetEvent(ev, 0));  // release
    // Reading the first click did not move the clock, so this is the whole gap between the
    // presses. MsOfTick(8) is 440 ms, 8 ticks and still a double click; MsOfTick(9) is 495 ms, one
    // tick past DoubleDelay.
    t.AdvanceMs(c.gapMs);
    t.PushClick(c.second.x, c.second.y, c.secondButton);
    ASSERT_TRUE(q.GetEvent(ev, 0));
    EXPECT_EQ(ev.What, evMouseDown);
    EXPECT_EQ(ev.Mouse.Double, c.isDouble);
  }

  // A third quick press starts a new pair; a shorter interval setting is obeyed.
  term.PushClick(1, 1);
  term.PushClick(1, 1);
  term.PushClick(1, 1);
  bool doubles[3];
  for (bool& d : doubles) {
    d = Next().Mouse.Double;
    Next();
  }
  EXPECT_FALSE(doubles[0]);
  EXPECT_TRUE(doubles[1]);
  EXPECT_FALSE(doubles[2]);

  TEventQueue::DoubleDelay = 1;
  // 18 ticks part this click from the three before it, so it cannot become the second half of a
  // pair.
  term.AdvanceMs(1000);
  term.PushClick(1, 1);
  Next();
  Next();
  // 110 ms, which is two full ticks wherever in a tick the first press fell, and so beyond a
  // DoubleDelay of 1.
  term.AdvanceMs(MsOfTick(2));
  term.PushClick(1, 1);
  EXPECT_FALSE(Next().Mouse.Double);
}

TEST_F(EventQueueTest, ButtonSwap) {
  TEventQueue::MouseReverse = true;
  term.PushMouse(Action::Press, 0, 0, mbLeftButton);
  term.PushMouse(Action::Release, 0, 0, mbLeftButton);
  // Only left and right trade places; the middle bit passes through.
  term.PushMouse(Action::Press, 0, 0, mbRightButton | mbMiddleButton);
  EXPECT_EQ(Next().Mouse.Buttons, mbRightButton);
  EXPECT_EQ(Next().What, evMouseUp);
  EXPECT_EQ(Next().Mouse.Buttons, mbLeftButton | mbMiddleButton);
}

TEST_F(EventQueueTest, AutoRepeatWhileAButtonIsHeld) {
  term.AdvanceMs(1000);
  const uint32_t pressTick = queue.Ticks();
  term.PushMouse(Action::Press, 7, 2);
  EXPECT_EQ(Next().What, evMouseDown);

  // Nothing before RepeatDelay ticks, then one evMouseAuto when it is due, then every tick.
  EXPECT_EQ(Next(0).What, 0xFFFF);
  // The wait ends as soon as the auto event is due, long before 5000 ms.
  TEvent ev = Next(5000);
  EXPECT_EQ(ev.What, evMouseAuto);
  EXPECT_EQ(ev.Mouse.Where, TPoint(7, 2));
  EXPECT_EQ(ev.Mouse.Buttons, mbLeftButton);
  EXPECT_EQ(queue.Ticks(), pressTick + TEventQueue::RepeatDelay);
  EXPECT_EQ(Next(5000).What, evMouseAuto);
  EXPECT_EQ(queue.Ticks(), pressTick + TEventQueue::RepeatDelay + 1);

  // Input that waits comes first; the auto events go on from where they were due.
  term.PushMouse(Action::Move, 8, 2);
  // 165 ms make an auto event overdue while the move is still unread. The move is delivered first,
  // and the auto event then comes without waiting.
  term.AdvanceMs(MsOfTick(3));
  EXPECT_EQ(Next(5000).What, evMouseMove);
  EXPECT_EQ(Next(0).What, evMouseAuto);

  term.PushMouse(Action::Release, 8, 2);
  EXPECT_EQ(Next(5000).What, evMouseUp);
  const uint64_t before = term.Milliseconds();
  // With no button held nothing becomes due, so the wait uses its full 300 ms.
  EXPECT_EQ(Next(300).What, 0xFFFF);
  EXPECT_EQ(term.Milliseconds(), before + 300);
}

TEST_F(EventQueueTest, ResizeComesOutAsAnEmptyEventWithTheFlagSet) {
  EXPECT_FALSE(queue.TakeResized());
  term.SetSize(132, 50);
  TEvent ev;
  // GetEvent returns true although What is evNothing; TakeResized tells of the new size and clears
  // the flag as it is read.
  ASSERT_TRUE(queue.GetEvent(ev, 0));
  EXPECT_EQ(ev.What, evNothing);
  EXPECT_TRUE(queue.TakeResized());
  EXPECT_FALSE(queue.TakeResized());
  EXPECT_EQ(term.Size(), TPoint(132, 50));
}

}  // namespace
