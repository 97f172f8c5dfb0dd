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
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tv/help/help_file.h"
#include "tv/help/help_source.h"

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

// Rewrites an error of the joined text (":12: ... at line 3)") with the files' own lines.
std::string Relocated(const std::vector<SourcePart>& parts, const std::string& error) {
  static const std::regex lead(R"(^:(\d+): )");
  static const std::regex earlier(R"(at line (\d+)\))");
  std::smatch m;
  std::string out = error;
  if (std::regex_search(out, m, lead))
    out = Place(parts, std::stoi(m[1])) + ": " + m.suffix().str();
  if (std::regex_search(out, m, earlier))
    out = m.prefix().str() + "at " + Place(parts, std::stoi(m[1])) + ")" + m.suffix().str();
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
  const std::string temp = outputName + ".new";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  out.write(result.Bytes.data(), static_cast<std::streamsize>(result.Bytes.size()));
  out.close();
  if (!out || std::rename(temp.c_str(), outputName.c_str()) != 0) {
    std::remove(temp.c_str());
    std::cerr << outputName << ": cannot write the help file\n";
    return 1;
  }
  return 0;
}
