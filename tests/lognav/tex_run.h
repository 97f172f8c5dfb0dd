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

// Runs "pdflatex -interaction=nonstopmode <main>" in dir, its output thrown away, and returns
// the log it wrote (empty when there is none). maxPrintLine 0 keeps TeX's wrap of the log at
// 79 bytes; another value raises it as max_print_line does.
inline std::string RunPdfLatex(const std::filesystem::path& dir, const std::string& main,
                               int maxPrintLine = 0) {
  const std::string maxPrint = std::to_string(maxPrintLine);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (maxPrintLine > 0) ::setenv("max_print_line", maxPrint.c_str(), 1);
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
