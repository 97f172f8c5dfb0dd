/*
 * Translates the program's write options and results to and from the framework's safe writer,
 * which does all the file work.
 */
#include "base/atomic_file.h"

#include "tv/platform/safe_file_write.h"

WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes,
                                 const WriteOptions& options) {
  TSafeWriteOptions safe;
  safe.followLinks = options.followLinks;
  safe.newFileMode = options.newFileMode;
  const std::string_view pieces[] = {bytes};
  switch (SafeWriteFile(path, pieces, safe)) {
    case TSafeWriteResult::Ok:
      return WriteOutcome::Written;
    case TSafeWriteResult::CreateError:
      return WriteOutcome::NotCreated;
    case TSafeWriteResult::WriteError:
      break;
  }
  // Reached for WriteError and for any result the switch does not list, so Written is reported for
  // Ok alone.
  return WriteOutcome::WriteError;
}
