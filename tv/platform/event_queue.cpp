/*
 * Turns raw terminal reports into events on a queue that GetEvent empties from the front. GetEvent
 * first hands out what is queued, then translates input that is ready, then considers auto-repeat,
 * and waits when none of these gives an event. Button state, last position and last press carry
 * over between reports, since presses, releases and double clicks are found by comparing with
 * them.
 */
#include "tv/platform/event_queue.h"

#include <algorithm>

namespace {

// The remaining bits pass through: 0x05 (left and middle) becomes 0x06.
uint8_t SwapButtons(uint8_t b) {
  const uint8_t left = b & mbLeftButton, right = b & mbRightButton;
  return static_cast<uint8_t>((b & ~(mbLeftButton | mbRightButton)) | (left ? mbRightButton : 0) |
                              (right ? mbLeftButton : 0));
}

// The first millisecond at which the tick counter reads tick.
uint64_t MillisecondsOfTick(uint32_t tick) {
  // Rounds up, so tick 1 gives (10000 + 181) / 182 = 55 ms; the 64-bit product cannot overflow for
  // a 32-bit tick.
  return (uint64_t{tick} * 10000 + 181) / 182;
}

}  // namespace

bool TEventQueue::GetEvent(TEvent& ev, int timeoutMs) {
  const uint64_t start = terminal_.Milliseconds();
  TRawInput in;
  for (;;) {
    if (!pending_.empty()) {
      ev = pending_.front();
      pending_.pop_front();
      if (ev.What == evCommand && ev.Message.Command == cmPasteText) {
        // Translate pushes a text and its event together, so the front text belongs to this event.
        // Moving it into a member keeps InfoPtr valid after the pop.
        currentPaste_ = std::move(pastes_.front());
        pastes_.pop_front();
        ev.Message.InfoPtr = &currentPaste_;
      }
      return true;
    }
    // Ready input goes before auto-repeat, so a release that is already waiting stops the repeat.
    if (terminal_.ReadInput(in, 0)) {
      Translate(in);
      continue;
    }
    if (AutoRepeat(ev)) return true;

    int wait = -1;  // forever
    if (timeoutMs >= 0) {
      const uint64_t elapsed = terminal_.Milliseconds() - start;
      if (elapsed >= static_cast<uint64_t>(timeoutMs)) return false;
      wait = static_cast<int>(timeoutMs - elapsed);
    }
    const bool waitForAuto = buttons_ != 0 && (wait < 0 || MsUntilAuto() < wait);
    // Shortens the wait to the next repeat: with 500 ms left and a repeat due in 55, it waits 55.
    // An endless wait becomes finite here, so the check at the loop's end lets it go round again.
    if (waitForAuto) wait = MsUntilAuto();
    if (terminal_.ReadInput(in, wait)) {
      Translate(in);
      continue;
    }
    if (AutoRepeat(ev)) return true;
    // An endless wait that came back empty (a signal, or a driver that cannot wait) ends here.
    if (wait < 0) return false;
  }
}

bool TEventQueue::TakeResized() {
  const bool r = resized_;
  resized_ = false;
  return r;
}

uint8_t TEventQueue::ShiftState() const {
  return lastShift_ | terminal_.ShiftState();
}

void TEventQueue::Translate(const TRawInput& in) {
  switch (in.kind) {
    case TRawInput::Kind::Key: {
      lastShift_ = in.Shift;
      TEvent ev;
      ev.What = evKeyDown;
      ev.KeyDown.KeyCode = in.KeyCode;
      ev.KeyDown.Char = in.Char;
      ev.KeyDown.ShiftState = ShiftState();
      ev.Mouse.Where = where_;
      pending_.push_back(ev);
      break;
    }
    case TRawInput::Kind::Mouse:
      lastShift_ = in.Shift;
      TranslateMouse(in);
      break;
    case TRawInput::Kind::Paste: {
      TEvent ev = TEvent::CommandEvent(cmPasteText);
      ev.Mouse.Where = where_;
      pastes_.push_back(in.Text);
      pending_.push_back(ev);
      break;
    }
    case TRawInput::Kind::Resize:
      resized_ = true;
      // The empty event makes GetEvent return, which gives its caller the chance to ask
      // TakeResized.
      pending_.push_back(TEvent{});
      break;
    case TRawInput::Kind::None:
      break;
  }
}

void TEventQueue::TranslateMouse(const TRawInput& in) {
  const uint8_t now = MouseReverse ? SwapButtons(in.Buttons) : in.Buttons;
  // With left (0x01) held and right (0x02) now reported, pressed is 0x02 and released is 0x01; the
  // release is queued first.
  const uint8_t pressed = now & ~buttons_;
  const uint8_t released = buttons_ & ~now;
  const bool moved = in.Where != where_;
  where_ = in.Where;
  if (released) {
    buttons_ &= ~released;
    pending_.push_back(MouseEvent(evMouseUp));
  }
  if (pressed) {
    buttons_ |= pressed;
    const uint32_t tick = Ticks();
    TEvent ev = MouseEvent(evMouseDown);
    // Unsigned subtraction keeps the interval right when the tick counter wraps. With a delay of
    // 8, presses at ticks 100 and 108 pair up, at 100 and 109 they do not.
    ev.Mouse.Double = pressed == lastPressButtons_ && where_ == lastPressWhere_ &&
                      tick - lastPressTick_ <= DoubleDelay;
    // A double click completes the pair: the next press starts a new one.
    lastPressButtons_ = ev.Mouse.Double ? 0 : pressed;
    lastPressTick_ = tick;
    lastPressWhere_ = where_;
    autoNextTick_ = tick + RepeatDelay;
    pending_.push_back(ev);
  }
  if (!pressed && !released && moved) pending_.push_back(MouseEvent(evMouseMove));
}

TEvent TEventQueue::MouseEvent(uint16_t what) const {
  TEvent ev;
  ev.What = what;
  ev.Mouse.Buttons = buttons_;
  ev.Mouse.Where = where_;
  return ev;
}

bool TEventQueue::AutoRepeat(TEvent& ev) {
  if (buttons_ == 0) return false;
  const uint32_t tick = Ticks();
  if (tick < autoNextTick_) return false;
  ev = MouseEvent(evMouseAuto);
  // Counts from now, not from the missed due tick, so a late caller gets one repeat instead of a
  // burst.
  autoNextTick_ = tick + AutoRepeatTicks;
  return true;
}

int TEventQueue::MsUntilAuto() {
  const uint64_t due = MillisecondsOfTick(autoNextTick_);
  const uint64_t now = terminal_.Milliseconds();
  return due > now ? static_cast<int>(std::min<uint64_t>(due - now, 1 << 30)) : 0;
}
