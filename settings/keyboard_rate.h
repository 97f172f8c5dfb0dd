// The keyboard's repeat timing (KbdDelay, KbdRate of the settings): sent to the keyboard at
// start and when the dialog "Tastatureinstellungen" is confirmed. Only a Linux virtual console
// can take it; in a terminal emulator the exchange fails.
#pragma once

#include <cstdint>

#include "tv/dialogs/nav_dialog.h"

class TScrollBar;

// Hands delay (0 to 3: 1/4 s to 1 s) and rate (0 to 31: about 30 to 2 repeats a second) to
// the keyboard; false when it cannot take them.
bool SendTypematic(uint8_t delay, uint8_t rate);
// SendTypematic, and the error box "ACHTUNG! Fehler bei Zugriff auf Tastatur-Contoller" when
// it fails.
void ApplyTypematic(uint8_t delay, uint8_t rate);
// At start, before there is anything to show a box on: KbdDelay and KbdRate of the settings,
// a failure stays silent (every start in a terminal emulator would report it otherwise).
void ApplyStoredTypematic();

// The dialog. The rate's scroll bar takes no part in the data record (that is the delay's
// radio buttons alone): the dialog writes the bar's value to rateOut when it is destroyed.
class TKeyboardSettingsDialog : public TNavDialog {
 public:
  TKeyboardSettingsDialog(uint8_t rate, uint8_t& rateOut);
  ~TKeyboardSettingsDialog() override;

  TScrollBar* RateBar = nullptr;

 private:
  uint8_t& rateOut_;
};

// Runs the dialog on delay and rate; on OK both take the dialog's values and go to the
// keyboard (ApplyTypematic). True when it was confirmed; on cancel nothing changes.
bool KeyboardSettings(uint8_t& delay, uint8_t& rate);
