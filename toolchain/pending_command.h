// The program run that waits for the editor to end: the exit batch file runs it, and the editor
// starts again afterwards.
#pragma once

#include <string>

// The command line the exit batch file runs after the editor ended; whole lines, may hold two
// lines separated by CR LF. Empty when no run is pending.
extern std::string PendingCommand;
