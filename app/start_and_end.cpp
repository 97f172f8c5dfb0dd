#include "app/start_and_end.h"

#include "app/available_memory.h"
#include "app/exit_batch_file.h"
#include "app/own_file_name.h"
#include "app/settings.h"
#include "app/settings_file.h"

void RunStartSteps(const char* argv0) {
  SetProgramPath(argv0);
  ResourceFileName = OwnFileName(".TVR");
  StartMemAvail = AvailableMemory();
  ApplyDefaults();
  LoadSettings();
}

void RunEndSteps() {
  WriteExitBatchFile();
  SaveSettings();
}
