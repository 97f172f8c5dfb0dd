// The mouse options: the double-click interval and whether the left and right buttons are
// swapped. They live in the event queue while the program runs and are kept in the two
// character positions of the settings record's Reserved2 (which no other code reads):
// position 0 the interval in ticks, position 1 the swap flag in bit 0. Two NULs, as the
// defaults and every older settings file have them, stand for the framework's defaults.
#pragma once

#include <cstdint>

struct TSettings;

inline constexpr uint16_t kMinDoubleDelay = 1, kMaxDoubleDelay = 20;  // ticks, the dialog's range
inline constexpr uint16_t kDefaultDoubleDelay = 8;

struct TMouseSettings {
  uint16_t DoubleDelay = kDefaultDoubleDelay;  // ticks (1/18.2 s) between the presses
  bool Reverse = false;                        // left and right button swapped
  friend bool operator==(const TMouseSettings&, const TMouseSettings&) = default;
};

// The options a settings record holds (an interval outside 1 to 20 is the default).
TMouseSettings MouseSettingsOf(const TSettings& settings);
// Writes options into the record.
void StoreMouseSettings(TSettings& settings, const TMouseSettings& options);

// The options the event queue works with now, and handing it new ones.
TMouseSettings CurrentMouseSettings();
void ApplyMouseSettings(const TMouseSettings& options);
