// The exit batch file: the pending command left in the current directory for the launcher,
// which runs it and starts the editor again.
#pragma once

#include "toolchain/pending_command.h"

inline constexpr const char* kExitBatchFileName = "Zolt-tmp.bat";

// With PendingCommand empty deletes Zolt-tmp.bat from the current directory; otherwise writes
// PendingCommand and CR LF into it, readable by all and writable by the owner only (the
// launcher runs no file that others can change). Failures are dropped silently: at this point
// there is nobody left to tell, and a missing file only means nothing runs.
void WriteExitBatchFile();
