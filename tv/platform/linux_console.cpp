/*
 * Asks the Linux console driver, through ioctl calls on the caller's descriptor, for held
 * modifiers, tones and key repeat. Other systems get stubs that report failure or no modifiers.
 * TypematicTiming is plain arithmetic built everywhere, and its milliseconds suit SetRepeat.
 */
#include "tv/platform/linux_console.h"

#include <cmath>

#include "tv/platform/key_codes.h"

#if defined(__linux__)
#include <linux/kd.h>
#include <linux/keyboard.h>
#include <sys/ioctl.h>
#endif

namespace linux_console {

#if defined(__linux__)

bool IsConsole(int fd) {
  char type = 0;
  return ioctl(fd, KDGKBTYPE, &type) == 0;
}

uint8_t ShiftState(int fd) {
  char arg = 6;  // TIOCLINUX subcode: read the shift state
  // The call overwrites the subcode in arg with the state bits.
  if (ioctl(fd, TIOCLINUX, &arg) != 0) return 0;
  const auto state = static_cast<uint8_t>(arg);
  uint8_t out = 0;
  // Most keymaps only set the plain Shift bit; the left/right bits tell the side when present.
  if (state & (1 << KG_SHIFTR)) out |= kb::RightShift;
  if (state & (1 << KG_SHIFTL)) out |= kb::LeftShift;
  // A plain Shift bit counts as left Shift only when neither side bit was set.
  if ((state & (1 << KG_SHIFT)) && !(out & kb::Shift)) out |= kb::LeftShift;
  if (state & ((1 << KG_CTRL) | (1 << KG_CTRLL) | (1 << KG_CTRLR))) out |= kb::CtrlShift;
  if (state & (1 << KG_ALT)) out |= kb::AltShift;
  return out;
}

bool StartTone(int fd, unsigned hz, unsigned ms) {
  // Silence counts as success, without touching the device.
  if (hz == 0 || ms == 0) return true;
  constexpr unsigned long kTimerHz = 1193180;  // the PC timer that drives the speaker
  const unsigned long count = kTimerHz / hz;
  // The divisor must fit 16 bits: 19 Hz gives 62798, but 18 Hz gives 66287 and is refused.
  if (count == 0 || count > 0xFFFF) return false;
  // The length shares the argument's high 16 bits, so longer tones are cut to 65535 ms.
  const unsigned long duration = ms > 0xFFFF ? 0xFFFF : ms;
  return ioctl(fd, KDMKTONE, (duration << 16) | count) == 0;
}

bool SetRepeat(int fd, int delayMs, int periodMs) {
  kbd_repeat rep{};
  rep.delay = delayMs;
  rep.period = periodMs;
  return ioctl(fd, KDKBDREP, &rep) == 0;
}

#else

bool IsConsole(int) {
  return false;
}
uint8_t ShiftState(int) {
  return 0;
}
bool StartTone(int, unsigned, unsigned) {
  return false;
}
bool SetRepeat(int, int, int) {
  return false;
}

#endif

}  // namespace linux_console

bool TypematicTiming(uint8_t delay, uint8_t rate, TTypematicTiming& out) {
  // Repeats a second of the AT keyboard's 32 rate steps.
  constexpr double kRates[32] = {30.0, 26.7, 24.0, 21.8, 20.7, 18.5, 17.1, 16.0, 15.0, 13.3, 12.0,
                                 10.9, 10.0, 9.2,  8.6,  8.0,  7.5,  6.7,  6.0,  5.5,  5.0,  4.6,
                                 4.3,  4.0,  3.7,  3.3,  3.0,  2.7,  2.5,  2.3,  2.1,  2.0};
  // Checked before the table is indexed; out stays untouched on failure.
  if (delay > 3 || rate > 31) return false;
  out.delayMs = 250 * (delay + 1);
  // Rate 1 is 26.7 a second: 37.45 rounds to 37 ms.
  out.periodMs = static_cast<int>(std::lround(1000.0 / kRates[rate]));
  return true;
}
