#include "app/start_and_end.h"

#include "base/own_file_name.h"
#include "desktop/available_memory.h"
#include "desktop/info_box.h"
#include "dictionary/program_dictionary.h"
#include "macros/macro_keyboard.h"
#include "macros/macro_menu.h"
#include "settings/keyboard_rate.h"
#include "settings/mouse_settings.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "toolchain/exit_batch_file.h"
#include "ui/program_resources.h"

void RunStartSteps(const char* argv0) {
  SetProgramPath(argv0);
  TakeTheLauncherPipe();
  RunStartStepsAfterProgramFile();
}

void RunStartStepsAfterProgramFile() {
  // The keyboard's codes, and the macro menu after the seventh top-level entry ("Fenster").
  DetectEnhancedKeyboard();
  MacroMenuPos = 7;
  ResourceFileName = OwnFileName(".TVR");
  StartMemAvail = AvailableMemory();
  ApplyDefaults();
  // Every settings record read hands its repeat timing to the keyboard.
  KeyboardRateHook = &ApplyStoredTypematic;
  LoadSettings();
  ApplyMouseSettings(MouseSettingsOf(Settings));
}

void RunEndSteps() {
  SaveCommandDictionaryAtEnd();
  WriteExitBatchFile();
  SaveSettings();
}
