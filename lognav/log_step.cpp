/*
 * Picks a scan's start and direction from the step kind, then passes the hit to the source search
 * and the matching line-number reader.
 */
#include "lognav/log_step.h"

LogStep PlanLogStep(LogStepKind kind, std::string_view log, size_t cursor, LogStops stops,
                    const FileExists& exists) {
  LogStep step;
  switch (kind) {
    case LogStepKind::First:
      step.cursor = 0;
      step.hit = ScanLogForward(log, step.cursor, stops);
      break;
    case LogStepKind::Next:
      step.cursor = cursor < log.size() ? cursor : log.size();
      step.hit = ScanLogForward(log, step.cursor, stops);
      break;
    case LogStepKind::Previous:
      // The backward scan also accepts a box warning starting exactly at its start position, so
      // starting on the cursor's own line would find the same warning again.
      step.cursor = LineAboveStart(log, cursor);
      step.hit = ScanLogBackward(log, step.cursor, stops);
      break;
    case LogStepKind::Last:
      step.cursor = LineAboveStart(log, log.size());
      step.hit = ScanLogBackward(log, step.cursor, stops);
      break;
  }
  // Without a hit the cursor still moves to the scan's start, 0 for First.
  if (step.hit.kind == LogMessage::None) return step;
  step.cursor = step.hit.line;
  step.source = FindLogSource(log, step.hit.line, step.hit.kind, exists);
  if (step.hit.kind == LogMessage::Error)
    step.errorLine = ErrorLineNumber(log, step.hit.line);
  else
    step.boxLines = BoxWarningLineRange(log, step.hit.line);
  return step;
}
