// The exit batch file: the pending command left in the current directory for the launcher,
// which runs it and starts the editor again.
#pragma once

#include "toolchain/pending_command.h"

inline constexpr const char* kExitBatchFileName = "Zolt-tmp.bat";
// Names a file of the launcher's that learns the directory the exit batch file lies in.
inline constexpr const char* kExitDirectoryVariable = "ZOLT_EXIT_DIR_FILE";

// With PendingCommand empty deletes Zolt-tmp.bat from the current directory; otherwise writes
// PendingCommand and CR LF into it, readable by all and writable by the owner only (the
// launcher runs no file that others can change). Failures are dropped silently: at this point
// there is nobody left to tell, and a missing file only means nothing runs.
// Then, when the environment names the launcher's file (kExitDirectoryVariable), writes the
// current directory's path into that existing file: the editor may have changed its directory
// while it ran, and the launcher follows it there, as the shell's directory followed the
// editor's on the system this was made for.
void WriteExitBatchFile();
