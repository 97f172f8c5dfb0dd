/*
 * Looks up the tone for a message box's kind and plays it. MessageToneOf depends only on its
 * arguments; SoundMessageKind feeds it the global SoundSettings and stays silent when there is no
 * tone or no terminal.
 */
#include "settings/message_tone.h"

#include "tv/controls/message_hook.h"
#include "tv/views/screen.h"

std::optional<TMessageTone> MessageToneOf(uint16_t flags, const TSoundSettings& sounds) {
  const auto tone = [&sounds](uint16_t bit, uint16_t hz,
                              uint16_t ms) -> std::optional<TMessageTone> {
    if (!(sounds.Enabled & bit)) return std::nullopt;
    return TMessageTone{hz, ms};
  };
  // The flags also carry the box's buttons in higher bits; unmasked, such a value would match no
  // case.
  switch (flags & 0x0F) {
    case mfInformation:
      return tone(sbInformation, sounds.InfoFreq, sounds.InfoDur);
    case mfWarning:
      return tone(sbWarning, sounds.WarnFreq, sounds.WarnDur);
    case mfError:
      return tone(sbError, sounds.ErrorFreq, sounds.ErrorDur);
    case mfConfirmation:
      return tone(sbQuery, sounds.QueryFreq, sounds.QueryDur);
    default:
      return std::nullopt;
  }
}

void SoundMessageKind(uint16_t flags) {
  const std::optional<TMessageTone> tone = MessageToneOf(flags, SoundSettings);
  TTerminal* terminal = TScreen::Terminal();
  if (tone && terminal) terminal->Tone(tone->Hz, tone->Ms);
}
