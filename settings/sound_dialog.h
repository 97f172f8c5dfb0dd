// The dialog "Ton Einstellungen": which kinds of message box sound, and each kind's tone
// duration (1 to 999 ms) and frequency (50 to 9999 Hz). Its test button plays the four kinds
// with the values being edited; the settings stay as they were until OK.
#pragma once

#include <array>
#include <cstdint>

#include "settings/record_fields.h"
#include "settings/sound_settings.h"
#include "tv/dialogs/nav_dialog.h"

// The dialog's data record: the check boxes' set (the sb* bits), then the durations and the
// frequencies as decimal texts, each in the order information, warning, error, question.
struct TSoundDialogData {
  uint16_t Enabled = 0;
  std::array<PString<4>, 4> Durations{};
  std::array<PString<4>, 4> Frequencies{};
};
static_assert(sizeof(TSoundDialogData) == 42);

// The record that shows sounds, and the settings a record gives (a text that is no number
// gives 0; only the four kind bits survive).
TSoundDialogData SoundDialogDataOf(const TSoundSettings& sounds);
TSoundSettings SoundSettingsOf(const TSoundDialogData& data);

// The command of the test button.
inline constexpr uint16_t cmSoundTest = 12;

class TSoundDialog : public TNavDialog {
 public:
  TSoundDialog();

  // The test button shows the four test boxes with the tones being edited.
  void HandleEvent(TEvent& event) override;

 private:
  void PlayTest();
};

// Runs the dialog on SoundSettings with the dialog's help context; on OK the settings take the
// dialog's values. True when it was confirmed.
bool SoundSettingsDialog(uint16_t helpCtx);
