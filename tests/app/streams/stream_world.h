// The surroundings that every streamable class of the program may need while it is built,
// stored and read back: all stream types registered as the program registers them, a screen on
// a headless terminal, a temporary current directory (file dialogs list it) holding a text file
// for the editors and a compiled help file that help viewers read from a stream open, and a few
// history entries for the history viewers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/register_program.h"
#include "tests/support/headless_app.h"
#include "tv/editors/editor.h"
#include "tv/help/help_file.h"
#include "tv/help/help_source.h"
#include "tv/help/help_viewer.h"
#include "tv/objects/history_list.h"

// Help contexts of the sample help file.
inline constexpr uint16_t kSampleHelpStart = 1, kSampleHelpOther = 2;

class TStreamWorld {
 public:
  TStreamWorld() {
    RegisterWorldTypes();
    const std::filesystem::path dir = harness_.Dir();
    TextFile = (dir / "kapitel.tex").string();
    std::ofstream(TextFile, std::ios::binary)
        << "\\section{Einleitung}\n\tText mit Tab\n\\begin{itemize}\n\\item eins\n"
           "\\end{itemize}\n";
    std::filesystem::create_directory(dir / "bilder");
    std::ofstream((dir / "bilder" / "plan.txt").string()) << "x";
    std::ofstream((dir / "literatur.bib").string()) << "@book{}";

    const THelpCompileResult help = CompileHelpSource(
        ".topic Start = 1\nDie Startseite mit {einem Verweis:Andere}.\n\n"
        ".topic Andere = 2\n Eine Zeile\n Noch eine {Start}\n",
        "sample.hlp.txt");
    EXPECT_TRUE(help.Ok());
    HelpFile = (dir / "ZOLT.HLP").string();
    std::ofstream(HelpFile, std::ios::binary) << help.Bytes;
    THelpViewer::OpenHelpFile = [file = HelpFile] { return std::make_unique<THelpFile>(file); };

    ClearHistory();
    HistoryAdd(3, "kapitel.tex");
    HistoryAdd(3, "anhang.tex");
    HistoryAdd(9, "/usr/share/texmf");
  }
  ~TStreamWorld() {
    THelpViewer::OpenHelpFile = nullptr;
    TEditor::Clipboard = nullptr;
    ClearHistory();
  }
  TStreamWorld(const TStreamWorld&) = delete;
  TStreamWorld& operator=(const TStreamWorld&) = delete;

  // Every class the program registers, as the program registers them.
  static void RegisterWorldTypes() { RegisterProgramTypes(); }

  std::string TextFile;  // absolute path of a small LaTeX text
  std::string HelpFile;  // absolute path of the compiled help file

 private:
  THarness harness_{80, 25};  // the screen and the temporary current directory
};
