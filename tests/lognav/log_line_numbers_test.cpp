/*
 * Checks how line numbers are read from one log message, with a table for errors and one for box
 * warnings. Every text has its message on the second line, so the offset 2 passed to both
 * functions is where the message starts.
 */
#include "lognav/log_line_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LogLineNumbers, ErrorLine) {
  struct Case {
    const char* log;
    std::optional<int32_t> line;
  };
  const Case cases[] = {
      {"x\nl.3 Hello\n", 3},
      {"x\nl.12345\n", 12345},
      {"x\nl.0 a\n", 0},
      {"x\nl. a\n", std::nullopt},             // no digits
      {"x\nl.12", std::nullopt},               // the text ends inside the number
      {"x\nl.99999999999 a\n", std::nullopt},  // too large
      {"x\nl.2147483647\n", 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    EXPECT_EQ(ErrorLineNumber(c.log, 2), c.line);
  }
}

TEST(LogLineNumbers, BoxWarningLines) {
  struct Case {
    const char* log;
    std::optional<BoxWarningLines> lines;
  };
  const Case cases[] = {
      {"x\nOverfull \\hbox (1pt too wide) in paragraph at lines 10--12\n", {{10, 12}}},
      {"x\nOverfull \\hbox (1pt too wide) detected at line 25\n", {{25, 25}}},
      {"x\nUnderfull \\hbox (badness 10000) in paragraph at lines 7--7\r\n", {{7, 7}}},
      {"x\nOverfull \\vbox (3pt too high) has occurred while \\output is active\n", std::nullopt},
      {"x\nOverfull \\hbox in alignment at lines 5--x9\n", {{9, 9}}},  // no first number
      {"x\nOverfull at lines 12--10\n", {{10, 12}}},
      {"x\nOverfull at line 99999999999\n", std::nullopt},  // more than 10 digits read: too large
      {"x\nOverfull at line 8", {{8, 8}}},                  // the last line of a cut log
      {"x\n\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    EXPECT_EQ(BoxWarningLineRange(c.log, 2), c.lines);
  }
}

}  // namespace
