// Steps through the logs that the installed TeX Live writes for the documents in
// tests/golden/lognav/<case>/: the case's files are copied into a fresh directory, pdflatex
// runs there twice (wrapping the log at 79 bytes, and with max_print_line raised), and the
// commands in <case>/steps are applied to each log. What each step lands on must equal
// <case>/expected for both logs. ZOLT_UPDATE_GOLDEN=1 writes <case>/expected instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lognav/log_step.h"
#include "tests/tv/editors/temp_dir.h"
#include "tests/lognav/tex_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(ZOLT_SOURCE_DIR) / "tests/golden/lognav";

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kGoldenDir))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string LineAt(const std::string& log, size_t pos) {
  const size_t start = LineStartAt(log, pos);
  return log.substr(start, log.find('\n', start) - start);
}

// The outcome of each step of `steps` on log, one line per step.
std::string WalkLog(const std::string& log, std::istream& steps, const fs::path& dir) {
  const FileExists exists = [&](const std::string& name) {
    return FileExistsOnDisk(fs::path(name).is_absolute() ? name : (dir / name).string());
  };
  std::ostringstream out;
  LogStops stops;
  size_t cursor = 0;
  std::string command;
  while (std::getline(steps, command)) {
    if (command.starts_with("stops")) {
      stops = {command.find("overfull") != std::string::npos,
               command.find("underfull") != std::string::npos};
      out << command << '\n';
      continue;
    }
    const LogStepKind kind = command == "first"      ? LogStepKind::First
                             : command == "previous" ? LogStepKind::Previous
                             : command == "next"     ? LogStepKind::Next
                                                     : LogStepKind::Last;
    const LogStep step = PlanLogStep(kind, log, cursor, stops, exists);
    cursor = step.cursor;
    out << command << ": ";
    if (step.hit.kind == LogMessage::None) {
      out << "none, cursor on "
          << (cursor == 0 ? "the first line" : '"' + LineAt(log, cursor) + '"') << '\n';
      continue;
    }
    out << (step.hit.kind == LogMessage::Error ? "error" : "box warning") << " \""
        << LineAt(log, cursor) << "\" in "
        << (step.source.kind == LogSourceKind::File ? step.source.name : "the main file");
    if (step.errorLine) out << ", line " << *step.errorLine;
    if (step.boxLines) out << ", lines " << step.boxLines->first << "--" << step.boxLines->last;
    out << '\n';
  }
  return out.str();
}

class LogGolden : public testing::TestWithParam<std::string> {};

TEST_P(LogGolden, StepsLandOnTheReportedFileAndLine) {
  ASSERT_TRUE(HavePdfLatex()) << "pdflatex is needed: install TeX Live (scripts/deps.sh)";
  const fs::path source = kGoldenDir / GetParam();
  TempDir temp;
  const fs::path dir = temp.Path();
  for (const auto& entry : fs::directory_iterator(source)) {
    const std::string name = entry.path().filename().string();
    if (name != "steps" && name != "expected")
      fs::copy(entry.path(), dir / name, fs::copy_options::recursive);
  }
  const std::string expected = ReadFileBytes((source / "expected").string());
  for (int maxPrintLine : {0, 10000}) {
    SCOPED_TRACE("max_print_line " + std::to_string(maxPrintLine));
    const std::string log = RunPdfLatex(dir, "diss.tex", maxPrintLine);
    ASSERT_FALSE(log.empty()) << "pdflatex wrote no log";
    std::ifstream steps(source / "steps");
    const std::string actual = WalkLog(log, steps, dir);
    if (std::getenv("ZOLT_UPDATE_GOLDEN") && maxPrintLine == 0) {
      std::ofstream(source / "expected", std::ios::binary) << actual;
      continue;
    }
    EXPECT_EQ(actual, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LogGolden, testing::ValuesIn(CaseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
