/*
 * Maps the video menu's commands to mode words, keeps the menu's check marks in line with the
 * chosen mode and has the mode switched. The table kChoices is searched by command for a menu pick
 * and indexed by number for the stored Settings.VideoChoice. ScreenModeCommand ties this together:
 * it finds the row, moves the mark, stores the choice and calls switchTo when the screen has to
 * change.
 */
#include "settings/screen_modes.h"

#include <array>
#include <string>

#include "base/commands.h"
#include "base/help_contexts.h"
#include "settings/settings.h"
#include "tv/app/program.h"
#include "tv/controls/validator.h"
#include "tv/menus/menu_view.h"
#include "tv/views/screen.h"
#include "ui/check_mark_menu_bar.h"
#include "ui/input_dialogs.h"
#include "ui/show_message.h"

namespace {

constexpr uint8_t kFreeChoice = 6;

// A row's position must equal the choice number in it, because stored choices index the table
// directly. The mode word of the first and last rows is only a filler: the first switches nothing,
// and the last takes its mode from Settings.FreeVideoMode.
constexpr std::array<TScreenModeChoice, 7> kChoices = {{
    {0, cmVideoKeepMode, 0},
    {1, cmVideoMode80x25, smCO80},
    {2, cmVideoMode8x8, smCO80 | smFont8x8},
    {3, cmVideoMode41, 0x41},
    {4, cmVideoMode55, 0x55},
    {5, cmVideoMode55x8, 0x55 | smFont8x8},
    {kFreeChoice, cmVideoModeFree, 0},
}};

constexpr std::string_view kKeepModeNote =
    "Beim nächstes Start von TeX-Zolt wird der gerade aktive Videomodus beibehalten";
constexpr size_t kFreeModeLength = 3;

TMenu* MenuOfBar() {
  return TProgram::MenuBar ? TProgram::MenuBar->Menu : nullptr;
}

// Checks command's entry and unchecks the other mode entries.
void MarkCommand(uint16_t command) {
  TMenu* menu = MenuOfBar();
  if (!menu) return;
  for (const TScreenModeChoice& c : kChoices)
    if (c.Command == command) {
      CheckItem(menu, c.Command);
    } else {
      UncheckItem(menu, c.Command);
    }
  TProgram::MenuBar->DrawView();
}

// Switches with the mode check open to every mode.
void SwitchFree(uint16_t mode, const std::function<void(uint16_t)>& switchTo) {
  // The flag is up only during the call, so switchTo must complete the switch before it returns.
  FreeModeActive = true;
  switchTo(mode);
  FreeModeActive = false;
}

}  // namespace

const TScreenModeChoice* ScreenModeChoiceOf(uint16_t command) {
  for (const TScreenModeChoice& c : kChoices)
    if (c.Command == command) return &c;
  return nullptr;
}

// A choice above 6, as a damaged settings record could hold, gives 0 instead of reading past the
// table.
uint16_t ScreenModeCommandOf(uint8_t choice) {
  return choice < kChoices.size() ? kChoices[choice].Command : 0;
}

std::optional<uint16_t> StartScreenMode() {
  const uint8_t choice = Settings.VideoChoice;
  // No value means that the start leaves the mode alone. Otherwise choice 2 gives smCO80 with
  // smFont8x8, and choice 6 the stored free mode.
  if (choice == 0 || choice >= kChoices.size()) return std::nullopt;
  return choice == kFreeChoice ? Settings.FreeVideoMode.Get() : kChoices[choice].ModeWord;
}

void MarkScreenModeChoice() {
  MarkCommand(ScreenModeCommandOf(Settings.VideoChoice));
}

std::optional<uint16_t> AskFreeVideoMode(uint16_t current) {
  std::string text = std::to_string(current).substr(0, kFreeModeLength);
  const TInputField field{"Kennziffer (dezimal!) 256 addieren für 8x8 Font)", &text,
                          kFreeModeLength, hcFreeVideoMode};
  // Repeats until the entry is a valid number or the user cancels; text lives outside the loop, so
  // a refused entry can be corrected. By the label's rule, mode 85 with the 8x8 font is entered as
  // 341.
  for (;;) {
    if (!InputDialog1("Freier Videomodus", field, hcFreeVideoMode)) return std::nullopt;
    long value = 0;
    if (ParseWholeNumber(text, value) && value >= 0 && value <= 0xFFFF)
      return static_cast<uint16_t>(value);
  }
}

// False means only that the question for the free mode was cancelled. A command without a row in
// the table returns true and changes nothing.
bool ScreenModeCommand(uint16_t command, const std::function<void(uint16_t mode)>& switchTo) {
  const TScreenModeChoice* chosen = ScreenModeChoiceOf(command);
  if (!chosen) return true;
  if (chosen->Choice == kFreeChoice) {
    const std::optional<uint16_t> mode = AskFreeVideoMode(Settings.FreeVideoMode);
    if (!mode) {
      // The bar flipped the entry's mark when the command came; the choice has not changed.
      MarkScreenModeChoice();
      return false;
    }
    Settings.FreeVideoMode = *mode;
    MarkCommand(command);
    Settings.VideoChoice = kFreeChoice;
    // The free mode always switches, also when it was the choice already.
    SwitchFree(*mode, switchTo);
    return true;
  }
  // Needed even when the choice stays the same, because the bar has already flipped the entry's
  // mark.
  MarkCommand(command);
  if (chosen->Choice == 0) {
    // The screen stays as it is; the next start keeps the mode it finds.
    if (Settings.VideoChoice != 0) {
      Settings.VideoChoice = 0;
      ProgramTextBox(kKeepModeNote, mfInformation | mfOKButton);
    }
    return true;
  }
  if (Settings.VideoChoice == chosen->Choice) return true;
  Settings.VideoChoice = chosen->Choice;
  switchTo(chosen->ModeWord);
  return true;
}
