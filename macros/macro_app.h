// TMacroApp: the application class between the framework's application and the program's
// application object. It is the program's event source: every event passes its GetEvent, which
// writes the user's keys and clicks into a macro file while a macro is recorded and replaces
// them by the file's events while one is played. It also answers the program-wide shift-state
// query, with the recorded shift state during playback, so that Shift selections replay.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "macros/macro_keyboard.h"
#include "macros/macro_slots.h"
#include "tv/app/application.h"
#include "tv/objects/stream.h"

class TMacroStatusLine;
struct TMenuItem;

// Macro modes.
inline constexpr uint8_t mmIdle = 0, mmPlaying = 1, mmRecording = 2;

// The program's shift state: the recorded shift byte while a macro plays; otherwise the
// terminal's modifiers, Ctrl and Alt only while SyntheticKeys is set. Installed as the
// framework's shift-state provider by TMacroApp.
uint8_t MacroShiftState();

class TMacroApp : public TApplication {
 public:
  // Loads the slots from the slot file beside the program.
  TMacroApp();
  // Closes a macro file still open (a running recording gets its closing record of zeros),
  // then writes the slot file.
  ~TMacroApp() override;

  uint8_t MacroMode = mmIdle;               // mmIdle, mmPlaying or mmRecording
  std::unique_ptr<TStream> MacroStream;     // the open macro file; null when idle
  TMacroStatusLine* MacroStatus = nullptr;  // the row shown while playing or recording
  TMenuItem* MacroMenu = nullptr;           // the macro menu's entry in the menu bar
  TMacroSlots MacroSlots;                   // the files behind Shift+F1 ... Shift+F10

  // The held-back event, else the next input event; then the playback or recording step, Idle
  // when nothing came, and the status line's look at keys and its clicks.
  void GetEvent(TEvent& event) override;
  // Holds event back for the next GetEvent, replacing one held before. Such an event is never
  // recorded and uses up no record of a playing macro.
  void PutEvent(TEvent& event) override;
  // The framework's application handler first, then the macro commands.
  void HandleEvent(TEvent& event) override;
  // Switches the mode and moves the macro row to the new bottom row.
  void SetScreenMode(uint16_t mode, TPoint size = {0, 0}) override;

  // Plays fileName: waits until Shift, Ctrl and Alt are released, shows the row and opens the
  // file. A file that cannot be read ends playback in the next GetEvent, without a message.
  virtual void PlayMacro(const std::string& fileName);
  // Records into fileName (created, an existing file emptied). A file that cannot be created
  // ends the recording in the next GetEvent, without a message.
  virtual void RecordMacro(const std::string& fileName);
  // Sets the mode and shows its row ("Spiele Makro ..." or "Makroaufnahme ..."); mmIdle
  // removes the row.
  virtual void SetMacroMode(uint8_t mode, const std::string& fileName);
  // Puts the "Ma~c~ros" menu into the menu bar after entry MacroMenuPos; nothing without a
  // menu bar. The application calls it once the menu bar exists (views are built after the
  // constructors of the base classes).
  virtual void InitMacroMenu();
  // The file dialogs "Makro aufzeichnen" (the name gets ".MAK") and "Makro wiedergeben" (the
  // name as chosen), then recording or playback.
  virtual void RecordMacroDialog();
  virtual void PlayMacroDialog();

  // Chooses the file of slot (0 to 9) in a dialog, forces ".MAK" on it, shows it in the slot's
  // menu title and, with record, records into it at once. A cancelled dialog changes nothing;
  // a path longer than the slot file holds is refused with a message.
  void AssignMacroSlot(size_t slot, bool record);
  // Carries out a macro command (cmMacroRecordDlg ... cmMacroAssignRecord + 27); false for any
  // other command.
  bool MacroCommand(uint16_t command);

  // The longest wait for released modifier keys before a macro plays; a key the hardware
  // reports as held for longer (a stuck key) does not keep the macro from starting.
  static inline int ReleaseWaitLimitMs = 3000;
  // While a macro plays the screen is drawn at most this often (the loop does not wait for
  // input then, so nothing else would draw it).
  static inline int PlaybackDrawIntervalMs = 100;

 private:
  // The next input event: without waiting while a macro plays, else as the framework waits.
  void ReadInput(TEvent& event);
  void PlaybackStep(TEvent& event);
  void RecordingStep(TEvent& event);
  // After the stream went into its error state (stop key, end of file, failure): the event is
  // dropped, the file closed, the mode idle.
  void EndMacro(TEvent& event);
  // Keys, and clicks that land on it first, go to the status line before anyone else.
  void RouteToStatusLine(TEvent& event);
  void WaitForReleasedModifiers();
  // Shift+F1 ... Shift+F10 while a dialog runs, where the menu bar does not see keys: the slot
  // is started all the same; true when event was such a key (it is cleared then).
  bool SlotKeyInDialog(TEvent& event);
  // The file dialog of the macro commands; the chosen file's full path, or nothing.
  std::optional<std::string> ChooseMacroFile(std::string_view title);

  TEvent pendingEvent_;
  uint64_t lastPlaybackDrawMs_ = 0;
};
