// The tone that goes with a message box: chosen by the box's kind (the low four bits of its
// flags) from SoundSettings, and sounded on the screen's speaker before the box opens.
#pragma once

#include <cstdint>
#include <optional>

#include "settings/sound_settings.h"

struct TMessageTone {
  uint16_t Hz = 0;
  uint16_t Ms = 0;
  friend bool operator==(const TMessageTone&, const TMessageTone&) = default;
};

// The tone of the kind in flags (0 warning, 1 error, 2 information, 3 question) when sounds
// has that kind switched on; nullopt for a silent kind or any other kind.
std::optional<TMessageTone> MessageToneOf(uint16_t flags, const TSoundSettings& sounds);

// Sounds the tone of the kind in flags, as SoundSettings has it, and returns when it has
// ended. Installed as the message boxes' tone (ui/show_message.h).
void SoundMessageKind(uint16_t flags);
