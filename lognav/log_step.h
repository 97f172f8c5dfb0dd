// One step through TeX's log, worked out on the log's text alone: where the log cursor goes,
// which message it lands on, which source file that message belongs to, and the line or lines
// of the source the message reports. The windows then carry the step out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "lognav/log_line_numbers.h"
#include "lognav/log_messages.h"
#include "lognav/log_source_file.h"

enum class LogStepKind : uint8_t {
  First,     // from the start of the log forward
  Previous,  // backward from the line above the cursor's line
  Next,      // forward from the cursor
  Last,      // backward from the last line of the log
};

struct LogStep {
  size_t cursor = 0;  // the log cursor afterwards: the message's line start when one was found
  LogHit hit;
  LogSource source;                         // the message's file (when one was found)
  std::optional<int32_t> errorLine;         // an error's line number, when it can be read
  std::optional<BoxWarningLines> boxLines;  // a box warning's lines, when the line ends in them
};

LogStep PlanLogStep(LogStepKind kind, std::string_view log, size_t cursor, LogStops stops,
                    const FileExists& exists = FileExistsOnDisk);
