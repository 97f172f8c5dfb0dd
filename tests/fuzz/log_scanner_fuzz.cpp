// TeX's log: any bytes are scanned for errors and box warnings from any place, in both
// directions, with every step kind; every position found lies inside the log, and nothing is
// read outside it.
#include <cstdlib>
#include <string>

#include "lognav/log_messages.h"
#include "lognav/log_step.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view log = fuzz::Bytes(data + 2, size - 2);
  const size_t cursor = log.empty() ? 0 : (data[0] * 256u + data[1]) % (log.size() + 1);
  const LogStops stops{(data[0] & 1) != 0, (data[0] & 2) != 0};
  // Names end in ".tex" exist: the file-name reading goes on past line ends for them.
  const FileExists exists = [](const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".tex") == 0;
  };
  for (LogStepKind kind :
       {LogStepKind::First, LogStepKind::Previous, LogStepKind::Next, LogStepKind::Last}) {
    const LogStep step = PlanLogStep(kind, log, cursor, stops, exists);
    if (step.cursor > log.size() || step.hit.line > log.size()) std::abort();
  }
  const LogHit forward = ScanLogForward(log, cursor, stops);
  const LogHit backward = ScanLogBackward(log, cursor, stops);
  if (forward.line > log.size() || backward.line > log.size()) std::abort();
  if (LineStartAt(log, cursor) > cursor || LineAboveStart(log, cursor) > cursor) std::abort();
  return 0;
}
