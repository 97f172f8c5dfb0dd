// prepared_settings <program directory>: writes the settings file ZOLT.INI that the build lays
// into the program directory, so that a new user compiles, previews and prints without
// setting up anything: Debian's TeX Live (pdflatex, latex, latexmk, biber), the previewer
// helper zolt-preview that ships beside the program, dvips with its own options, and three
// tools. Every other field keeps its default. The record is written by the program's own
// settings code; the exit code is 1 when that fails.
#include <unistd.h>

#include <cstdio>

#include "settings/settings.h"
#include "settings/settings_file.h"
#include "toolchain/tool_titles.h"

namespace {

void Prepare(TSettings& s) {
  // No -file-line-error: the log navigation reads TeX's "! " and "l." lines.
  s.CompilerCall1 = "pdflatex -interaction=nonstopmode";
  s.CompilerCall[0] = "latex -interaction=nonstopmode";
  s.CompilerTitle[0] = "LaTeX (DVI)";
  s.CompilerCall[1] = "latexmk -pdf";
  s.CompilerTitle[1] = "latexmk";
  s.CompilerCall[2] = "biber";
  s.CompilerTitle[2] = "Biber";
  // The launcher searches the program directory last, so the helper runs by its bare name.
  s.PreviewerCall = "zolt-preview";
  s.DviPrintCall = "dvips";
  s.OptStartPage = "-p";
  s.OptEndPage = "-l";
  s.OptRepetitions = "-c";  // every page that many times
  s.OptCopies = "-C";       // collated copies
  s.OptOddPages = "-A";
  s.OptEvenPages = "-B";
  s.ToolTitle[0] = "MakeIndex";
  s.ToolCall[0] = "makeindex %hn";
  s.ToolTitle[1] = "ChkTeX";
  s.ToolCall[1] = "chktex -q %hs";
  s.ToolTitle[2] = "Aufräumen";
  s.ToolCall[2] = "latexmk -c %hn";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prepared_settings <program directory>\n");
    return 2;
  }
  ApplyDefaults();
  Prepare(Settings);
  PadToolTitles();  // as the program keeps them, for the menu
  // The settings code writes ZOLT.INI into the current directory.
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return SaveSettings() ? 0 : 1;
}
