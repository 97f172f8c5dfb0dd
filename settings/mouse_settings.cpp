/*
 * Carries the mouse options between the event queue and two bytes of the settings record. Storing
 * clamps the interval to 1 to 20, while loading replaces one outside that range.
 */
#include "settings/mouse_settings.h"

#include <algorithm>

#include "settings/settings.h"
#include "tv/platform/event_queue.h"

TMouseSettings MouseSettingsOf(const TSettings& settings) {
  TMouseSettings options;
  const auto delay = static_cast<uint8_t>(settings.Reserved2.Data[0]);
  // Not clamped: a byte of 0 or of 21 fails the test and leaves the default of 8.
  if (delay >= kMinDoubleDelay && delay <= kMaxDoubleDelay) options.DoubleDelay = delay;
  options.Reverse = (static_cast<uint8_t>(settings.Reserved2.Data[1]) & 0x01) != 0;
  return options;
}

void StoreMouseSettings(TSettings& settings, const TMouseSettings& options) {
  const uint16_t delay = std::clamp(options.DoubleDelay, kMinDoubleDelay, kMaxDoubleDelay);
  settings.Reserved2.Len = 2;
  settings.Reserved2.Data[0] = static_cast<char>(delay);
  settings.Reserved2.Data[1] = static_cast<char>(options.Reverse ? 1 : 0);
}

TMouseSettings CurrentMouseSettings() {
  return {TEventQueue::DoubleDelay, TEventQueue::MouseReverse};
}

void ApplyMouseSettings(const TMouseSettings& options) {
  TEventQueue::DoubleDelay = options.DoubleDelay;
  TEventQueue::MouseReverse = options.Reverse;
}
