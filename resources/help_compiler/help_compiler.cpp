// help_compiler <source>... <output>
//
// Translates the readable help source into the binary help file that the program's help window
// reads. The source may be split into several files (one per subject); they are read in the
// order given as one text, so a cross-reference may lead into another file. The source format
// is described in tv/help/help_source.h; in short:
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
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tv/help/help_file.h"
#include "tv/help/help_source.h"
#include "tv/platform/safe_file_write.h"

namespace {

// Where a source file's lines lie in the joined text.
struct SourcePart {
  std::string Name;
  int FirstLine = 1;  // its line 1 in the joined text
};

// "file:line" of a line of the joined text.
std::string Place(const std::vector<SourcePart>& parts, int line) {
  const SourcePart* part = &parts.front();
  for (const SourcePart& p : parts)
    if (p.FirstLine <= line) part = &p;
  return part->Name + ":" + std::to_string(line - part->FirstLine + 1);
}

// The number at text[pos] and the position after it; npos when there is no digit there.
std::pair<int, size_t> NumberAt(const std::string& text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  if (end == pos || end - pos > 9) return {0, std::string::npos};
  return {std::stoi(text.substr(pos, end - pos)), end};
}

// Rewrites an error of the joined text (":12: ... at line 3)") with the files' own lines.
std::string Relocated(const std::vector<SourcePart>& parts, const std::string& error) {
  std::string out = error;
  if (out.starts_with(":")) {
    const auto [line, end] = NumberAt(out, 1);
    if (end != std::string::npos && out.compare(end, 2, ": ") == 0)
      out = Place(parts, line) + out.substr(end);
  }
  const std::string earlier = "at line ";
  const size_t at = out.find(earlier);
  if (at != std::string::npos) {
    const auto [line, end] = NumberAt(out, at + earlier.size());
    if (end != std::string::npos && end < out.size() && out[end] == ')')
      out = out.substr(0, at) + "at " + Place(parts, line) + out.substr(end);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: help_compiler <source>... <output>\n";
    return 2;
  }
  const std::string outputName = argv[argc - 1];

  std::string joined;
  std::vector<SourcePart> parts;
  int nextLine = 1;
  for (int i = 1; i < argc - 1; ++i) {
    const std::string sourceName = argv[i];
    std::ifstream in(sourceName, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
      std::cerr << sourceName << ": cannot read the help source\n";
      return 1;
    }
    std::string part = text.str();
    if (!part.empty() && part.back() != '\n') part += '\n';
    parts.push_back(SourcePart{sourceName, nextLine});
    for (char c : part) nextLine += c == '\n';
    joined += part;
  }

  const THelpCompileResult result = CompileHelpSource(joined, "");
  for (const std::string& error : result.Errors) std::cerr << Relocated(parts, error) << '\n';
  if (!result.Ok()) return 1;

  // Whole or not at all: a failed write leaves an older help file intact.
  const std::string_view pieces[] = {result.Bytes};
  if (SafeWriteFile(outputName, pieces) != TSafeWriteResult::Ok) {
    std::cerr << outputName << ": cannot write the help file\n";
    return 1;
  }
  return 0;
}
