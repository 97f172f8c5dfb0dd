#include "toolchain/exit_batch_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/atomic_file.h"
#include "settings/settings.h"
#include "toolchain/pending_command.h"

void WriteExitBatchFile() {
  // Removing first also drops a file of another mode or a link left in its place.
  unlink(kExitBatchFileName);
  if (PendingCommand.empty()) return;
  // Never writable by group or others (the launcher refuses to run it then), written whole or
  // not at all, and a link put in its place meanwhile is replaced, not followed. A failure is
  // not reported: the launcher then finds no file and ends.
  WriteOptions options;
  options.newFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
  options.followLinks = false;
  WriteFileAtomically(kExitBatchFileName, PendingCommand + "\r\n", options);
}
