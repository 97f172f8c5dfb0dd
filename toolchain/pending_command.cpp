/*
 * Holds the line that program_run.cpp sets and exit_batch_file.cpp writes out.
 */
#include "toolchain/pending_command.h"

std::string PendingCommand;
