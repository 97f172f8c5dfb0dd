#include "app/start_and_end.h"

#include "desktop/info_box.h"
#include "ui/program_resources.h"

#include "base/own_file_name.h"
#include "desktop/available_memory.h"
#include "desktop/info_box.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "toolchain/exit_batch_file.h"
#include "ui/program_resources.h"

void RunStartSteps(const char* argv0) {
  // Joining here when their features are built: detecting the enhanced keyboard services and
  // putting the macro menu at top-level position 7.
  SetProgramPath(argv0);
  RunStartStepsAfterProgramFile();
}

void RunStartStepsAfterProgramFile() {
  ResourceFileName = OwnFileName(".TVR");
  StartMemAvail = AvailableMemory();
  ApplyDefaults();
  LoadSettings();
}

void RunEndSteps() {
  // The command dictionary joins here once it is built: saved if it changed, then disposed of.
  WriteExitBatchFile();
  SaveSettings();
}
