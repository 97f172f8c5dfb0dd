// The tones that accompany message boxes: one record of nine 16-bit values, kept for the
// program's run and saved in the desktop file as its 18 bytes (little-endian, in field order).
#pragma once

#include <cstddef>
#include <cstdint>

class TStream;

// Bits of TSoundSettings::Enabled: a set bit makes message boxes of that kind sound.
inline constexpr uint16_t sbInformation = 0x0001, sbWarning = 0x0002, sbError = 0x0004,
                          sbQuery = 0x0008;

struct TSoundSettings {
  uint16_t Enabled = 0xFFFF;  // sb* bits; the other bits have no meaning
  uint16_t InfoFreq = 4000;   // information: frequency in Hz and duration in ms
  uint16_t InfoDur = 5;
  uint16_t WarnFreq = 4000;  // warning
  uint16_t WarnDur = 5;
  uint16_t ErrorFreq = 4000;  // error
  uint16_t ErrorDur = 5;
  uint16_t QueryFreq = 4000;  // question (confirmation)
  uint16_t QueryDur = 5;

  bool operator==(const TSoundSettings&) const = default;
};

// Size of the stored record in bytes.
inline constexpr size_t kSoundSettingsSize = 18;

// The program's sound settings; they start with the defaults above.
extern TSoundSettings SoundSettings;

// Writes SoundSettings as its 18 bytes.
void StoreSoundSettings(TStream& s);
// Reads 18 bytes into SoundSettings. When the stream is or goes into error (fewer than 18
// bytes there), SoundSettings keeps its values.
void LoadSoundSettings(TStream& s);
