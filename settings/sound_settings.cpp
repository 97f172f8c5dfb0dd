/*
 * Keeps the program's tones and moves them to and from a stream through one list of field
 * addresses, so that writing and reading cannot differ in order.
 */
#include "settings/sound_settings.h"

#include <array>

#include "tv/objects/stream.h"

TSoundSettings SoundSettings;

namespace {

// The fields in their stored order.
std::array<uint16_t*, 9> Fields(TSoundSettings& r) {
  return {&r.Enabled,   &r.InfoFreq, &r.InfoDur,   &r.WarnFreq, &r.WarnDur,
          &r.ErrorFreq, &r.ErrorDur, &r.QueryFreq, &r.QueryDur};
}

static_assert(sizeof(uint16_t) * 9 == kSoundSettingsSize);

}  // namespace

void StoreSoundSettings(TStream& s) {
  TSoundSettings copy = SoundSettings;
  for (const uint16_t* field : Fields(copy)) s.WriteU16(*field);
}

void LoadSoundSettings(TStream& s) {
  if (s.Status != stOk) return;
  // A scratch record takes the values, since an error may show only midway.
  TSoundSettings read;
  for (uint16_t* field : Fields(read)) *field = s.ReadU16();
  if (s.Status == stOk) SoundSettings = read;
}
