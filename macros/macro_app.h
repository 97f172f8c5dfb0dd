// TMacroApp: the application class between the framework's application and the program's
// application object. It owns the program's event source and the program-wide shift-state
// query. Recording and playing keyboard macros live here once the macro layer is built; until
// then events pass through unchanged and the macro operations do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "tv/app/application.h"

// Macro modes.
inline constexpr uint8_t mmIdle = 0, mmPlaying = 1, mmRecording = 2;

// While true, the shift-state query reports both Shift keys as released: the editor sets it
// around the key sequences it feeds itself, so that a Shift key the user holds cannot turn
// replayed cursor keys into a selection.
extern bool SyntheticKeys;

// The program's shift state: the terminal's modifiers, without the two Shift bits while
// SyntheticKeys is set. Installed as the framework's shift-state provider by TMacroApp.
uint8_t MacroShiftState();

class TMacroApp : public TApplication {
 public:
  TMacroApp();
  ~TMacroApp() override;

  uint8_t MacroMode = mmIdle;  // mmIdle, mmPlaying or mmRecording

  void GetEvent(TEvent& event) override;
  void PutEvent(TEvent& event) override;
  void HandleEvent(TEvent& event) override;
  void SetScreenMode(uint16_t mode, TPoint size = {0, 0}) override;

  // The macro operations, in the order derived classes see them. The macro layer fills them;
  // until it exists they change nothing.
  virtual void PlayMacro(const std::string& fileName);
  virtual void RecordMacro(const std::string& fileName);
  virtual void SetMacroMode(uint8_t mode, const std::string& fileName);
  // Puts the macro pull-down into the menu bar; the application calls it once the menu bar
  // exists (views are built after the constructors of the base classes).
  virtual void InitMacroMenu();
  virtual void RecordMacroDialog();
  virtual void PlayMacroDialog();
};
