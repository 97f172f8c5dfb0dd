#include "lognav/log_source_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/lognav/log_text.h"

namespace {

// The files that exist for the search, instead of the disk.
const std::set<std::string> kFiles = {"diss.tex", "kap1.tex", "sub/kap2.tex", "sp ace/my file.tex",
                                      "/usr/share/texlive/tex/latex/base/report.cls"};
bool Exists(const std::string& name) {
  return kFiles.count(name) > 0;
}

// The source of the last message of log (the line starting with "l." or a box warning).
std::string SourceOfLast(const std::string& log, LogMessage kind) {
  const size_t line = kind == LogMessage::Error
                          ? log.rfind("\nl.") + 1
                          : log.find_last_of('\n', log.rfind("\nOverfull")) + 1;
  const LogSource source = FindLogSource(log, line, kind, Exists);
  return source.kind == LogSourceKind::MainFile ? "<main>" : source.name;
}

// An error in the file last opened; the lines before it vary.
std::string ErrorAfter(std::initializer_list<std::string_view> before) {
  std::string log = LogOf(before);
  log += LogOf({"! Undefined control sequence.", "l.7 \\foo (", "         (", "help text", ""});
  return log;
}

TEST(LogSourceFile, TheInnermostFileStillOpen) {
  struct Case {
    const char* what;
    std::string log;
    const char* source;
  };
  const Case cases[] = {
      {"main file", ErrorAfter({"**diss.tex", "(./diss.tex", "LaTeX2e"}), "diss.tex"},
      {"input file", ErrorAfter({"(./diss.tex", "(./kap1.tex"}), "kap1.tex"},
      {"after a closed file",
       ErrorAfter({"(./diss.tex (/usr/share/texlive/tex/latex/base/report.cls", "(size10.clo)", ")",
                   " (./kap1.tex) [1]"}),
       "diss.tex"},
      {"file in a subdirectory", ErrorAfter({"(./diss.tex", " (./sub/kap2.tex", "Chapter 1."}),
       "sub/kap2.tex"},
      {"absolute name",
       ErrorAfter({"(./diss.tex", "(/usr/share/texlive/tex/latex/base/report.cls"}),
       "/usr/share/texlive/tex/latex/base/report.cls"},
      {"no parenthesis: the main file", ErrorAfter({"**diss.tex", "no files"}), "<main>"},
      {"name with blanks", ErrorAfter({"(./diss.tex", ") (./sp ace/my file.tex"}),
       "sp ace/my file.tex"},
      {"a ( of a message names no file",
       ErrorAfter({"(./diss.tex", "(see the transcript file", "(Font)  <7> on input line 9."}),
       "diss.tex"},
      {"parentheses in the context lines of an earlier error",
       ErrorAfter({"(./diss.tex", "! Undefined control sequence.", "<argument> x)",
                   "l.3 Hello \\undefinedA", "                     {} ) an open ) paren",
                   "The control sequence at the end of the top line", "", "! Missing $ inserted.",
                   "l.4 ))", "      )", ""}),
       "diss.tex"},
      {"parentheses in the runaway text of an earlier error",
       ErrorAfter({"(./diss.tex", "(./kap1.tex", "Runaway argument?", "{Some) text) ",
                   "! Paragraph ended before \\textbf was complete.", "l.5 more}", "         ",
                   ""}),
       "kap1.tex"},
      {"parentheses in a box display",
       ErrorAfter({"(./diss.tex", "(./kap1.tex", ")",
                   "Overfull \\hbox (1.0pt too wide) in paragraph at lines 3--4",
                   "[]\\OT1/cmr/m/n/10 text in) par-en-the-ses)", " []", "", ""}),
       "diss.tex"},
      {"a line starting with .e outside a box display",
       ErrorAfter({"(./diss.tex", "", "(./kap1.tex", ".eps follows"}), "kap1.tex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SourceOfLast(c.log, LogMessage::Error), c.source) << c.log;
  }
}

TEST(LogSourceFile, BoxWarningsSearchFromTheirOwnLine) {
  // The warning's own display and an error's context just above it do not count.
  const std::string log =
      LogOf({"(./diss.tex", "(./kap1.tex", "! Undefined control sequence.", "l.2 \\foo", "    )",
             "Overfull \\hbox (2.0pt too wide) at line 3", "\\OT1/cmr/m/n/10 (((", " []", ""});
  EXPECT_EQ(SourceOfLast(log, LogMessage::BoxWarning), "kap1.tex");
}

TEST(LogSourceFile, NamesCutByTheLogsWrapAreJoined) {
  std::string longDir(60, 'd');
  const std::set<std::string> files = {longDir + "/" + std::string(40, 'f') + ".tex", "x"};
  const FileExists exists = [&](const std::string& name) { return files.count(name) > 0; };
  const std::string name = "(./" + longDir + "/" + std::string(40, 'f') + ".tex";
  struct Case {
    const char* what;
    size_t cut;        // bytes of name on the first line
    const char* feed;  // the line end put there
    bool found;
  };
  const Case cases[] = {
      {"a line of exactly 79 bytes", 79, "\n", true},
      {"with CR LF", 79, "\r\n", true},
      {"the ( alone on the full line", 1, "\n", true},
      {"a line of 78 bytes is no wrap", 78, "\n", false},
      {"a line of 80 bytes is no wrap", 80, "\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The "(" stands at the end of the first line's own text, after padding.
    std::string log = "x\n";
    const size_t pad = c.cut == 1 ? 78 : 0;
    log += std::string(pad, ' ');
    log += name.substr(0, c.cut);
    log += c.feed;
    log += name.substr(c.cut) + "\n";
    const std::string read = ReadLogFileName(log, 2 + pad, exists);
    EXPECT_EQ(read, c.found ? name.substr(3) : "");
  }
  // A name that exists already is not joined with the next line.
  EXPECT_EQ(ReadLogFileName(std::string(77, ' ') + "(x\nyz\n", 77, exists), "x");
}

TEST(LogSourceFile, LogsMadeToSlowTheSearchDownStillEndQuickly) {
  // Many lines that look like box displays, and a long run of "(" that name no file: each is
  // looked at a bounded number of times (a quadratic search would not end within the test's
  // time).
  std::string log = "(./diss.tex\n";
  for (int i = 0; i < 200000; ++i) log += ".e box display line\n";
  log += std::string(200000, '(') + "\n";
  log += "! Undefined control sequence.\nl.1 x\n \n";
  EXPECT_EQ(SourceOfLast(log, LogMessage::Error), "diss.tex");
}

TEST(LogSourceFile, NameEndsAtParenthesisOrControlByte) {
  EXPECT_EQ(ReadLogFileName("(./kap1.tex)", 0, Exists), "kap1.tex");
  EXPECT_EQ(ReadLogFileName("(kap1.tex\tx", 0, Exists), "kap1.tex");
  EXPECT_EQ(ReadLogFileName("(./kap1.texx", 0, Exists), "");
  EXPECT_EQ(ReadLogFileName("(./", 0, Exists), "");
  EXPECT_EQ(ReadLogFileName("(", 0, Exists), "");
}

}  // namespace
