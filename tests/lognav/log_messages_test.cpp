/*
 * Checks the scans that step through a TeX log to the next or previous message: the "l." line of
 * an error, or a box warning of a kind the stops ask for. The forward scan looks below the line
 * holding its position, while the backward scan can also return a box warning on its starting
 * line. One sample log serves the stepping tests; short texts cover cut-off messages and line
 * starts.
 */
#include "lognav/log_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lognav/log_text.h"

namespace {

// Line numbers of the messages a scan finds one after another, each scan starting where the
// previous one stopped (as repeated steps do).
std::vector<size_t> ForwardLines(const std::string& log, LogStops stops) {
  std::vector<size_t> lines;
  // Passing the hit's own start back in makes progress because the forward scan skips that line.
  for (LogHit hit = ScanLogForward(log, 0, stops); hit.kind != LogMessage::None;
       hit = ScanLogForward(log, hit.line, stops))
    lines.push_back(LineNumberAt(log, hit.line));
  return lines;
}
std::vector<size_t> BackwardLines(const std::string& log, LogStops stops) {
  std::vector<size_t> lines;
  for (LogHit hit = ScanLogBackward(log, LineAboveStart(log, log.size()), stops);
       hit.kind != LogMessage::None;
       hit = ScanLogBackward(log, LineAboveStart(log, hit.line), stops))
    lines.push_back(LineNumberAt(log, hit.line));
  return lines;
}

// The numbers count from 0 and are the ones the tests expect. An error is found at its "l." line,
// not at the "!" line, hence 3 rather than 2.
const std::string kLog = LogOf({
    "This is pdfTeX",                                               // 0
    "(./diss.tex",                                                  // 1
    "! Undefined control sequence.",                                // 2
    "l.3 Hello \\foo",                                              // 3  error
    "               bar",                                           // 4
    "Underfull \\hbox (badness 10000) in paragraph at lines 5--6",  // 5
    "[]\\OT1/cmr/m/n/10 text",                                      // 6
    "",                                                             // 7
    "Overfull \\hbox (1.0pt too wide) detected at line 8",          // 8
    " []",                                                          // 9
    "",                                                             // 10
    "! Missing $ inserted.",                                        // 11
    "<inserted text> ",                                             // 12
    "                $",                                            // 13
    "l.12 $x^",                                                     // 14 error
    "        ",                                                     // 15
    " all l. and Overfull inside lines",                            // 16
    ")",                                                            // 17
});

TEST(LogMessages, RepeatedStepsVisitEachMessageOnceInBothDirections) {
  struct Case {
    LogStops stops;
    std::vector<size_t> lines;
  };
  // The flags are overfull, then underfull. They filter box warnings only, so the errors on 3 and
  // 14 are in every row.
  const Case cases[] = {
      {{true, false}, {3, 8, 14}},
      {{true, true}, {3, 5, 8, 14}},
      {{false, true}, {3, 5, 14}},
      {{false, false}, {3, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stops.overfull) + std::to_string(c.stops.underfull));
    EXPECT_EQ(ForwardLines(kLog, c.stops), c.lines);
    EXPECT_EQ(BackwardLines(kLog, c.stops), std::vector<size_t>(c.lines.rbegin(), c.lines.rend()));
  }
}

TEST(LogMessages, ForwardFindsTheLineAfterTheCursorsLineWhereverTheCursorStands) {
  const LogStops stops;
  // At the start, in the middle and at the end (on the line feed) of line 2.
  for (size_t offset :
       {size_t{0}, size_t{5}, std::string("! Undefined control sequence.").size()}) {
    SCOPED_TRACE(offset);
    const LogHit hit = ScanLogForward(kLog, LineOffset(kLog, 2) + offset, stops);
    EXPECT_EQ(hit.kind, LogMessage::Error);
    EXPECT_EQ(hit.line, LineOffset(kLog, 3));
  }
  // On the message's own line: the next one.
  EXPECT_EQ(ScanLogForward(kLog, LineOffset(kLog, 3), stops).line, LineOffset(kLog, 8));
  EXPECT_EQ(ScanLogForward(kLog, LineOffset(kLog, 15), stops).kind, LogMessage::None);
}

TEST(LogMessages, BackwardFindsTheStartLineOnlyAsBoxWarning) {
  const LogStops stops{true, true};
  // Starting on a box warning's line finds that warning, on an error's line the one before.
  EXPECT_EQ(ScanLogBackward(kLog, LineOffset(kLog, 8), stops).line, LineOffset(kLog, 8));
  EXPECT_EQ(ScanLogBackward(kLog, LineOffset(kLog, 14), stops).line, LineOffset(kLog, 8));
  EXPECT_EQ(ScanLogBackward(kLog, LineOffset(kLog, 4), stops).line, LineOffset(kLog, 3));
  EXPECT_EQ(ScanLogBackward(kLog, LineOffset(kLog, 3), stops).kind, LogMessage::None);
  EXPECT_EQ(ScanLogBackward(kLog, 0, stops).kind, LogMessage::None);
}

TEST(LogMessages, MessagesCutOffAtTheEndOfTheTextAreNotTaken) {
  const LogStops stops{true, true};
  // An error needs the full "l.", a box warning everything up to the backslash; neither needs a
  // line feed after it.
  EXPECT_EQ(ScanLogForward("x\nl", 0, stops).kind, LogMessage::None);
  EXPECT_EQ(ScanLogForward("x\nl.", 0, stops).kind, LogMessage::Error);
  EXPECT_EQ(ScanLogForward("x\nOverfull ", 0, stops).kind, LogMessage::None);
  EXPECT_EQ(ScanLogForward("x\nOverfull \\", 0, stops).kind, LogMessage::BoxWarning);
  EXPECT_EQ(ScanLogForward("", 0, stops).kind, LogMessage::None);
  EXPECT_EQ(ScanLogBackward("", 0, stops).kind, LogMessage::None);
  // The first line of the text is never a message.
  EXPECT_EQ(ScanLogForward("l.1 x\n", 0, stops).kind, LogMessage::None);
}

TEST(LogMessages, LineStarts) {
  // The lines start at 0 and 3. Offset 4 lies in "cd", so the line above it starts at 0.
  const std::string log = "ab\ncd\n";
  EXPECT_EQ(LineAboveStart(log, 0), 0u);
  EXPECT_EQ(LineAboveStart(log, 1), 0u);
  EXPECT_EQ(LineAboveStart(log, 4), 0u);
  EXPECT_EQ(LineAboveStart(log, log.size()), 3u);  // the end: the last line with text
  EXPECT_EQ(LineAboveStart(log, 99), 3u);
  // The line begins after the line feed at 3; the carriage return belongs to the line before.
  EXPECT_EQ(LineStartAt("ab\r\ncd", 5), 4u);
}

}  // namespace
