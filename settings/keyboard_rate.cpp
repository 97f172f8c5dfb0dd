/*
 * Sends the key repeat delay and rate to the keyboard and runs the dialog that edits them. Both
 * ways of applying them go through SendTypematic: ApplyTypematic reports a failure in a box,
 * ApplyStoredTypematic drops the result. In the dialog the delay travels through the data record,
 * while the rate enters as a constructor argument and comes back through a reference when the
 * dialog is destroyed.
 */
#include "settings/keyboard_rate.h"

#include <unistd.h>

#include "base/help_contexts.h"
#include "settings/settings.h"
#include "tv/app/program.h"
#include "tv/controls/static_text.h"
#include "tv/nav/button.h"
#include "tv/nav/label.h"
#include "tv/nav/radio_buttons.h"
#include "tv/nav/scroll_bar.h"
#include "tv/platform/linux_console.h"
#include "tv/views/screen.h"
#include "tv/views/view_constants.h"
#include "ui/show_message.h"

namespace {

constexpr int kMaxRate = 31;
constexpr int kRatePageStep = 4;

}  // namespace

bool SendTypematic(uint8_t delay, uint8_t rate) {
  if (TTerminal* terminal = TScreen::Terminal()) return terminal->SetTypematic(delay, rate);
  // Before the screen is taken over: the console the program was started on, if it is one.
  TTypematicTiming timing;
  // The order of the tests matters: TypematicTiming must fill timing before SetRepeat reads it,
  // and neither runs when standard input is no console.
  return linux_console::IsConsole(STDIN_FILENO) && TypematicTiming(delay, rate, timing) &&
         linux_console::SetRepeat(STDIN_FILENO, timing.delayMs, timing.periodMs);
}

void ApplyTypematic(uint8_t delay, uint8_t rate) {
  if (!SendTypematic(delay, rate))
    ProgramTextBox("ACHTUNG! Fehler bei Zugriff auf Tastatur-Contoller", mfError | mfOKButton);
}

void ApplyStoredTypematic() {
  SendTypematic(Settings.KbdDelay, Settings.KbdRate);
}

TKeyboardSettingsDialog::TKeyboardSettingsDialog(uint8_t rate, uint8_t& rateOut)
    : TNavDialog(TRect(21, 6, 58, 19), "Tastatureinstellungen"), rateOut_(rateOut) {
  HelpCtx = hcKeyboardOptions;
  auto* bar = new TNavScrollBar(TRect(2, 3, 35, 4));
  // A higher value means slower repeats, which is why the scale under the bar reads 30 at the left
  // end (0) and 2 at the right end (31).
  bar->SetParams(rate, 0, kMaxRate, kRatePageStep, 1);
  bar->Options |= ofSelectable;
  RateBar = bar;
  Insert(bar);
  Insert(new TNavLabel(TRect(1, 2, 28, 3), "~W~iederholrate der Tastatur", bar));
  Insert(new TStaticText(TRect(2, 4, 35, 5), "30*/Sek.----------------- 2*/Sek."));
  auto* delay = new TNavRadioButtons(TRect(2, 7, 20, 11), {"~1~/4 Sekunden", "1/~2~ Sekunden",
                                                           "3/~4~ Sekunden", " 1  ~S~ekunden"});
  Insert(delay);
  Insert(new TNavLabel(TRect(1, 6, 13, 7), "~V~erzögerung", delay));
  Insert(new TNavButton(TRect(22, 7, 35, 9), "~O~K", cmOK, bfDefault));
  Insert(new TNavButton(TRect(22, 9, 35, 11), "~A~bbruch", cmCancel, bfNormal));
  bar->Select();
}

// Hands the rate back however the dialog ended, so the referenced variable must outlive the dialog
// and the caller decides whether to use the value.
TKeyboardSettingsDialog::~TKeyboardSettingsDialog() {
  // Runs before the subviews go: the bar is still there.
  if (RateBar) rateOut_ = static_cast<uint8_t>(RateBar->Value);
}

bool KeyboardSettings(uint8_t& delay, uint8_t& rate) {
  TProgram* app = TProgram::Application;
  if (!app) return false;
  // Takes the destructor's write, so that a cancelled dialog leaves rate untouched. It is read
  // only after ExecuteDialog, which has to have destroyed the dialog by then.
  uint8_t rateBuffer = rate;
  uint16_t data = delay;
  auto* dialog = new TKeyboardSettingsDialog(rate, rateBuffer);
  if (app->ExecuteDialog(dialog, &data) != cmOK) return false;
  delay = static_cast<uint8_t>(data);
  rate = rateBuffer;
  ApplyTypematic(delay, rate);
  return true;
}
