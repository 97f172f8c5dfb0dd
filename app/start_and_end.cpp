#include "app/start_and_end.h"

#include "app/available_memory.h"
#include "app/exit_batch_file.h"
#include "app/own_file_name.h"
#include "app/settings.h"
#include "app/settings_file.h"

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
