// help_compiler <source> <output>
//
// Translates the readable help source into the binary help file that the program's help window
// reads. The source format is described in tv/help/help_source.h; in short:
//
//   .topic Name = 1234[, Other = 1235]   a topic, its names and context numbers
//   .title Text                          optional title, directly after the header
//   ; comment
//   text lines: blank lines separate paragraphs; lines that begin with a blank are kept as
//   written, other lines are wrapped to the window; {Text:Name} or {Name} is a cross-reference,
//   "{{" a literal brace.
//
// Errors are printed as "file:line: message" on standard error, and the exit code is 1; the
// output file is then not written.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "tv/help/help_file.h"
#include "tv/help/help_source.h"
#include "tv/platform/safe_file_write.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: help_compiler <source> <output>\n";
    return 2;
  }
  const std::string sourceName = argv[1];
  const std::string outputName = argv[2];

  std::ifstream in(sourceName, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    std::cerr << sourceName << ": cannot read the help source\n";
    return 1;
  }

  const THelpCompileResult result = CompileHelpSource(text.str(), sourceName);
  for (const std::string& error : result.Errors) std::cerr << error << '\n';
  if (!result.Ok()) return 1;

  // Whole or not at all: a failed write leaves an older help file intact.
  const std::string_view pieces[] = {result.Bytes};
  if (SafeWriteFile(outputName, pieces) != TSafeWriteResult::Ok) {
    std::cerr << outputName << ": cannot write the help file\n";
    return 1;
  }
  return 0;
}
