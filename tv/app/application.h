// TApplication: the program with the standard window commands (tile, cascade) and the shell.
#pragma once

#include "tv/app/program.h"

class TApplication : public TProgram {
 public:
  TApplication();

  virtual void DosShell();
  virtual TRect GetTileRect();
  void Tile();
  void Cascade();
  void HandleEvent(TEvent& event) override;

  // The message printed before the shell starts.
  static constexpr const char* kShellMessage = "Geben Sie exit ein, um zurückzukehren...";
};
