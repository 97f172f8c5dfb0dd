// The exit batch file: the pending command left in the current directory for the launcher,
// which runs it and starts the editor again.
#pragma once

#include "toolchain/pending_command.h"

inline constexpr const char* kExitBatchFileName = "Zolt-tmp.bat";
// The number of the launcher's pipe that learns the directory the exit batch file lies in.
inline constexpr const char* kExitDirectoryVariable = "ZOLT_EXIT_DIR_FD";

// Takes the pipe that kExitDirectoryVariable names, when it is one, and keeps it from the programs
// the editor starts: a program left running in the background of the DOS shell would hold it
// open, and the launcher would wait for that program before it goes on. The variable is removed,
// so an editor started from that shell does not take the descriptor for its own. Once, at start.
void TakeTheLauncherPipe();

// With PendingCommand empty deletes Zolt-tmp.bat from the current directory; otherwise writes
// PendingCommand and CR LF into it, readable by all and writable by the owner only (the
// launcher runs no file that others can change). Failures are dropped silently: at this point
// there is nobody left to tell, and a missing file only means nothing runs.
// Then, when the launcher's pipe was taken at start, writes the current directory's path into
// it and closes it: the editor may have changed its directory
// while it ran, and the launcher follows it there, as the shell's directory followed the
// editor's on the system this was made for.
void WriteExitBatchFile();
