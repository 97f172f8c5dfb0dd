// The help compiler program that the build runs: its messages name file and line, a source with
// errors gives exit code 1 and leaves the output file as it was, a good one writes a help file.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/tv/editors/temp_dir.h"
#include "tv/help/help_file.h"

namespace {

// The compiler is built beside the program directory, in the resources part of the build tree.
const std::string kCompiler = (std::filesystem::path(ZOLT_PROGRAM_DIR).parent_path() /
                               "resources/help_compiler/help_compiler")
                                  .string();

struct RunResult {
  int ExitCode = -1;
  std::string Output;  // standard output and standard error
};

std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

RunResult Compile(const std::vector<std::string>& sources, const std::string& output) {
  RunResult result;
  std::string command = Quoted(kCompiler);
  for (const std::string& source : sources) command += " " + Quoted(source);
  command += " " + Quoted(output) + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  char buf[256];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) result.Output.append(buf, n);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
  return result;
}

TEST(HelpCompiler, ErrorsNameFileAndLineAndLeaveTheOutputAlone) {
  ASSERT_TRUE(std::filesystem::exists(kCompiler)) << kCompiler;
  TempDir dir;
  const std::string source = dir / "kaputt.hlp.txt";
  const std::string output = dir / "HILFE.HLP";
  WriteFileBytes(source,
                 ".topic Start = 1\n"
                 "Text\n"
                 "Siehe {Nirgends}.\n"
                 ".topic Zweite = 1\n");
  WriteFileBytes(output, "older help file");
  RunResult run = Compile({source}, output);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Output.find(source + ":3: cross-reference to unknown topic 'Nirgends'"),
            std::string::npos)
      << run.Output;
  EXPECT_NE(run.Output.find(source + ":4: duplicate context number 1"), std::string::npos)
      << run.Output;
  EXPECT_EQ(ReadFileBytes(output), "older help file");

  // A missing source is named too.
  run = Compile({dir / "fehlt.hlp.txt"}, output);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Output.find(dir / "fehlt.hlp.txt"), std::string::npos) << run.Output;
  EXPECT_EQ(ReadFileBytes(output), "older help file");
}

TEST(HelpCompiler, GoodSourceBecomesAHelpFile) {
  ASSERT_TRUE(std::filesystem::exists(kCompiler)) << kCompiler;
  TempDir dir;
  const std::string source = dir / "gut.hlp.txt";
  const std::string output = dir / "HILFE.HLP";
  WriteFileBytes(source, ".topic Start = 7\nZum {Ende}.\n.topic Ende = 8\nSchluss.\n");
  RunResult run = Compile({source}, output);
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
  EXPECT_EQ(run.Output, "");
  THelpFile file(output);
  ASSERT_EQ(file.Status, hfOk);
  EXPECT_TRUE(file.HasContext(7));
  std::unique_ptr<THelpTopic> topic = file.GetTopic(7);
  ASSERT_NE(topic, nullptr);
  ASSERT_EQ(topic->NumCrossRefs(), 1);
  EXPECT_EQ(topic->CrossRefs()[0].Target, 8);
}

// A help source split into several files compiles as one text: references lead from one file
// into another, and an error names the file and the line in it.
TEST(HelpCompiler, SeveralSourcesCompileTogetherAndErrorsNameTheirOwnFile) {
  ASSERT_TRUE(std::filesystem::exists(kCompiler)) << kCompiler;
  TempDir dir;
  const std::string first = dir / "a.hlp.txt";
  const std::string second = dir / "b.hlp.txt";
  const std::string output = dir / "HILFE.HLP";
  WriteFileBytes(first, ".topic Start = 7\nWeiter mit {Ende}.");  // no line end at the end
  WriteFileBytes(second, ".topic Ende = 8\nZurück zum {Start}.\n");
  RunResult run = Compile({first, second}, output);
  EXPECT_EQ(run.ExitCode, 0) << run.Output;
  THelpFile file(output);
  ASSERT_EQ(file.Status, hfOk);
  std::unique_ptr<THelpTopic> topic = file.GetTopic(7);
  ASSERT_NE(topic, nullptr);
  ASSERT_EQ(topic->NumCrossRefs(), 1);
  EXPECT_EQ(topic->CrossRefs()[0].Target, 8);

  WriteFileBytes(second, "; zweite Datei\n.topic Ende = 8\n{Fehlt}\n.topic Start2 = 7\n");
  run = Compile({first, second}, output);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_NE(run.Output.find(second + ":3: cross-reference to unknown topic 'Fehlt'"),
            std::string::npos)
      << run.Output;
  EXPECT_NE(
      run.Output.find(second + ":4: duplicate context number 7 (first defined at " + first + ":1)"),
      std::string::npos)
      << run.Output;
}

}  // namespace
