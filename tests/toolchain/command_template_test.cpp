#include "toolchain/command_template.h"

#include <stdio.h>

#include <string>

#include <gtest/gtest.h>

#include "toolchain/shell_word.h"

namespace {

// What /bin/sh prints for the command line.
std::string ShellOutput(const std::string& line) {
  std::string output;
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return "<popen failed>";
  char buffer[256];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  pclose(pipe);
  return output;
}

}  // namespace

// The target is the main TeX file when one is set, else the issuing window's title.
TEST(CommandTemplate, TargetIsTheMainFileElseTheWindow) {
  EXPECT_EQ(MainOrCurrentFile("/tex/diss.tex", "/tex/kap1.tex"), "/tex/diss.tex");
  EXPECT_EQ(MainOrCurrentFile("", "/tex/kap1.tex"), "/tex/kap1.tex");
  EXPECT_EQ(MainOrCurrentFile("", "OhneName"), "OhneName");
}

// The placeholder form. Paths are host paths: '/' is the only separator, there are no drives.
TEST(CommandTemplate, PlaceholdersTable) {
  struct Case {
    const char* what;
    std::string templ, target, current, expected;
  } cases[] = {
      {"main and window file", "%hn %fn %hp/%hs", "/tex/diss.tex", "/tex/kap1.tex",
       "diss kap1 /tex/diss.tex"},
      {"all eight", "%hn|%hs|%hd|%hp|%fn|%fs|%fd|%fp", "/tex/diss.tex", "/w/kap1.tex",
       "diss|diss.tex|/tex/diss.tex|/tex|kap1|kap1.tex|/w/kap1.tex|/w"},
      {"no main file: h and f agree", "%hn %fn", "/tex/kap1.tex", "/tex/kap1.tex", "kap1 kap1"},
      // The file-name examples in their host form.
      {"name, bare name, directory", "%hs|%hn|%hp", "/tex/brief.tex", "", "brief.tex|brief|/tex"},
      {"a colon is no separator", "%hs|%hn|%hp", "C:brief.tex", "", "C:brief.tex|C:brief|"},
      {"cut before the last point", "%hn", "a.b.tex", "", "a.b"},
      {"only an extension", "[%hn]", "/tex/.tex", "", "[]"},
      {"a file in the root", "[%hp]/%hs", "/brief.tex", "", "[]/brief.tex"},
      {"no directory: empty %hp", "[%hp]", "diss.tex", "", "[]"},
      {"a point in a directory only", "%hn", "/v1.2beta/readme", "", "readme"},
      {"untitled window", "%hn %fs", "OhneName", "OhneName", "OhneName OhneName"},
      {"clipboard window", "%fn", "", "Clipboard", "Clipboard"},
      // The escape comes after the placeholders, on the template's text only.
      {"%% before a placeholder", "%%hn", "/tex/diss.tex", "", "%diss"},
      {"four percent signs", "a%%%%b", "", "", "a%b"},
      {"two runs", "%% x %%%", "", "", "% x %"},
      {"a lone % and unknown letters stay", "100% %x %", "", "", "100% %x %"},
      {"upper case is no placeholder", "%HN %Hn %FS", "/tex/diss.tex", "", "%HN %Hn %FS"},
      {"a %% in a file name stays", "%hn", "/t/100%%.tex", "", "100%%"},
      {"an inserted % does not join the template's", "%%fn", "", "/t/%a.tex", "%%a"},
      {"inserted text is not searched again", "%hn %fn", "/t/%fn.tex", "/t/kap1.tex", "%fn kap1"},
      {"same placeholder twice", "%hn-%hn", "/t/x.tex", "", "x-x"},
      {"empty template", "", "/tex/diss.tex", "/tex/diss.tex", ""},
      // Names that the shell would take apart are one quoted word.
      {"a blank", "chktex %hs", "/home/u/mein text.tex", "", "chktex 'mein text.tex'"},
      {"a blank in the directory", "%hd", "/home/u v/a.tex", "", "'/home/u v/a.tex'"},
      {"$(...)", "x %hn", "/t/$(rm -rf ~).tex", "", "x '$(rm -rf ~)'"},
      {"a quote", "x %hn", "/t/o'neil.tex", "", "x 'o'\\''neil'"},
      {"an umlaut", "%hn",
       "/t/\xC3\x9C"
       "bung.tex",
       "",
       "'\xC3\x9C"
       "bung'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ExpandCommandTemplate(c.templ, c.target, c.current), c.expected);
  }
}

TEST(CommandTemplate, NameAppendedForm) {
  struct Case {
    std::string templ, target, expected;
  } cases[] = {
      {"pdflatex -interaction=nonstopmode", "/tex/kap1.tex",
       "pdflatex -interaction=nonstopmode kap1"},
      {"", "/tex/diss.tex", " diss"},                  // an empty template is not refused
      {"latex", "/tex/.tex", "latex "},                // a name of an extension only
      {"x %hn %%", "/tex/diss.tex", "x %hn %% diss"},  // the template is not scanned
      {"latex", "/home/u/mein text.tex", "latex 'mein text'"},
      {"latex", "/t/`id`$(id).tex", "latex '`id`$(id)'"},
  };
  for (const Case& c : cases) EXPECT_EQ(AppendTargetName(c.templ, c.target), c.expected);
}

// A line is never cut, whatever its length: a cut line would run on another file.
TEST(CommandTemplate, LongLinesStayWhole) {
  const std::string dir = "/" + std::string(300, 'd');
  const std::string target = dir + "/diss.tex";
  const std::string templ = std::string(250, 'x') + " %hd";
  EXPECT_EQ(ExpandCommandTemplate(templ, target, ""), std::string(250, 'x') + " " + target);
  EXPECT_EQ(AppendTargetName(std::string(260, 'y'), target), std::string(260, 'y') + " diss");
}

// Through the shell, a quoted name arrives as exactly one argument, and nothing in it runs.
TEST(CommandTemplate, TheShellGetsEveryNameAsOneWord) {
  const char* names[] = {
      "mein text", "$(echo RAN)", "`echo RAN`", "it's",           "a\"b",
      "*",         "~",           "a;echo RAN", "x\ny",           "a\\b",
      "\xC3\xA4",  "$HOME",       "-n",         "plain-name_1.2", "100%%",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string target = std::string("/tmp/") + name + ".tex";
    EXPECT_EQ(ShellOutput(ExpandCommandTemplate("printf '[%%s]' %hn", target, "")),
              std::string("[") + name + "]");
    EXPECT_EQ(ShellOutput(AppendTargetName("printf '[%s]'", target)),
              std::string("[") + name + "]");
  }
  EXPECT_EQ(ShellWord("plain-name_1.2/x"), "plain-name_1.2/x");
  EXPECT_EQ(ShellWord(""), "");
}
