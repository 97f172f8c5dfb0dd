// Runs the installed TeX Live on a test's document, so that the tests read the logs that today's
// TeX writes. A missing pdflatex fails the test that needs it (it is part of the build's
// dependencies), it is never skipped.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

// Whether pdflatex is found along PATH.
inline bool HavePdfLatex() {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    const size_t colon = dirs.find(':');
    const std::filesystem::path dir(std::string(dirs.substr(0, colon)));
    if (::access((dir / "pdflatex").c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return false;
}

// The line lengths TeX is run with (its texmf.cnf values where 0): max_print_line wraps the log,
// error_line and half_error_line set the length of an error's context lines.
struct TexLineLengths {
  int maxPrintLine = 0;
  int errorLine = 0;
  int halfErrorLine = 0;
};

// Runs "pdflatex -interaction=nonstopmode <main>" in dir with the line lengths, its output
// thrown away, and returns the log it wrote (empty when there is none).
inline std::string RunPdfLatex(const std::filesystem::path& dir, const std::string& main,
                               const TexLineLengths& lengths = {}) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    const std::pair<const char*, int> settings[] = {{"max_print_line", lengths.maxPrintLine},
                                                    {"error_line", lengths.errorLine},
                                                    {"half_error_line", lengths.halfErrorLine}};
    for (const auto& [name, value] : settings) {
      if (value > 0) {
        ::setenv(name, std::to_string(value).c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
    ::execlp("pdflatex", "pdflatex", "-interaction=nonstopmode", main.c_str(),
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (child < 0) return {};
  int status = 0;
  ::waitpid(child, &status, 0);
  const std::filesystem::path log = dir / (std::filesystem::path(main).stem().string() + ".log");
  std::ifstream in(log, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
