#include "macros/macro_app.h"

#include <chrono>
#include <thread>

#include "macros/macro_names.h"
#include "macros/macro_record.h"
#include "macros/macro_status_line.h"
#include "tv/menus/status_line.h"
#include "tv/objects/buf_stream.h"
#include "tv/platform/key_codes.h"
#include "tv/views/screen.h"
#include "tv/views/shift_state.h"

namespace {

// Room for a few hundred records: a macro file is read and written in large pieces.
constexpr size_t kMacroBufferSize = 512 * kMacroRecordSize;

}  // namespace

uint8_t MacroShiftState() {
  const auto* app = dynamic_cast<const TMacroApp*>(TProgram::Application);
  if (app && app->MacroMode == mmPlaying) return ReplayShiftState;
  TEventQueue* events = TScreen::Events();
  const uint8_t state = events ? events->ShiftState() : 0;
  return SyntheticKeys ? state & (kb::CtrlShift | kb::AltShift) : state;
}

TMacroApp::TMacroApp() : MacroSlots(LoadMacroSlots(MacroSlotFileName())) {
  SetShiftStateProvider(&MacroShiftState);
}

TMacroApp::~TMacroApp() {
  if (MacroStream) {
    // A recording still running gets its closing record of zeros.
    if (MacroMode == mmRecording) MacroStream->Write(TMacroRecord{}.data(), kMacroRecordSize);
    MacroStream.reset();
  }
  // Written at every end, changed or not; a failure is not reported.
  SaveMacroSlots(MacroSlotFileName(), MacroSlots);
  SetShiftStateProvider(nullptr);
}

void TMacroApp::GetEvent(TEvent& event) {
  FlushDestroyed();
  if (pendingEvent_.What != evNothing) {
    event = pendingEvent_;
    pendingEvent_ = TEvent{};
  } else {
    ReadInput(event);
    if (MacroMode == mmPlaying) {
      PlaybackStep(event);
    } else if (MacroMode == mmRecording) {
      RecordingStep(event);
    }
    if (event.What == evNothing) Idle();
  }
  RouteToStatusLine(event);
  SlotKeyInDialog(event);
}

void TMacroApp::PutEvent(TEvent& event) {
  pendingEvent_ = event;
}

void TMacroApp::ReadInput(TEvent& event) {
  if (MacroMode == mmPlaying) {
    GetKeyEvent(event, 0);
    TTerminal* terminal = TScreen::Terminal();
    const uint64_t now = terminal ? terminal->Milliseconds() : 0;
    if (now - lastPlaybackDrawMs_ >= static_cast<uint64_t>(PlaybackDrawIntervalMs)) {
      Flush();
      lastPlaybackDrawMs_ = now;
    }
  } else if (!GetKeyEvent(event, 0)) {
    // Nothing waiting: draw what changed, then wait.
    Flush();
    GetKeyEvent(event, IdleWaitMs);
  }
  TEventQueue* queue = TScreen::Events();
  if (queue && queue->TakeResized()) ScreenResized();
}

void TMacroApp::PlaybackStep(TEvent& event) {
  if (!MacroStream) {
    EndMacro(event);
    return;
  }
  if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) {
    // A stop puts the stream into its error state: stop key, end of file and failure end the
    // mode on one path.
    MacroStream->Error(stError, 0);
  } else {
    // The user's own input is dropped: only Esc counts while a macro plays.
    ReadMacroRecord(*MacroStream, event, ReplayShiftState);
  }
  if (MacroStream->Status != stOk) EndMacro(event);
}

void TMacroApp::RecordingStep(TEvent& event) {
  if (!MacroStream) {
    EndMacro(event);
    return;
  }
  if (event.What == evKeyDown && event.KeyDown.KeyCode == kbAltF10) {
    // What the buffer holds goes to the file before the stream is stopped.
    MacroStream->Flush();
    MacroStream->Error(stError, 0);
  } else if (event.What != evNothing) {
    WriteMacroRecord(*MacroStream, event, GetShiftState());
  }
  if (MacroStream->Status != stOk) EndMacro(event);
}

void TMacroApp::EndMacro(TEvent& event) {
  event = TEvent{};
  MacroStream.reset();
  SetMacroMode(mmIdle, {});
}

void TMacroApp::RouteToStatusLine(TEvent& event) {
  if (!StatusLine) return;
  bool forStatus = (event.What & evKeyDown) != 0;
  if ((event.What & evMouseDown) && StatusLine->MouseInView(event.Mouse.Where)) {
    const TView* hit = FirstThat(
        [&](TView* v) { return (v->State & sfVisible) && v->MouseInView(event.Mouse.Where); });
    forStatus = hit == StatusLine;
  }
  if (forStatus) StatusLine->HandleEvent(event);
}

void TMacroApp::SetScreenMode(uint16_t mode, TPoint size) {
  TApplication::SetScreenMode(mode, size);
  if (MacroStatus) {
    TRect r(0, TScreen::Height() - 1, TScreen::Width(), TScreen::Height());
    MacroStatus->Locate(r);
  }
}

void TMacroApp::WaitForReleasedModifiers() {
  using Clock = std::chrono::steady_clock;
  const auto limit = Clock::now() + std::chrono::milliseconds(ReleaseWaitLimitMs);
  while ((HeldModifiers() & (kb::Shift | kb::CtrlShift | kb::AltShift)) && Clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void TMacroApp::PlayMacro(const std::string& fileName) {
  // A macro started with Shift+F1 begins once Shift is up, so Shift does not leak into it.
  WaitForReleasedModifiers();
  SetMacroMode(mmPlaying, fileName);
  MacroStream.reset();
  MacroStream = std::make_unique<TBufStream>(fileName, stOpenRead, kMacroBufferSize);
}

void TMacroApp::RecordMacro(const std::string& fileName) {
  SetMacroMode(mmRecording, fileName);
  MacroStream.reset();
  MacroStream = std::make_unique<TBufStream>(fileName, stCreate, kMacroBufferSize);
}

void TMacroApp::SetMacroMode(uint8_t mode, const std::string& fileName) {
  if (MacroStatus) {
    Destroy(MacroStatus);
    MacroStatus = nullptr;
  }
  MacroMode = mode;
  std::string text;
  if (mode == mmPlaying) {
    text = "Spiele Makro \"" + fileName + "\", ESC->Ende";
  } else if (mode == mmRecording) {
    text = "Makroaufnahme \"" + fileName + "\", Alt+F10->Ende";
  } else {
    return;
  }
  auto* row = new TMacroStatusLine(text);
  if (!ValidView(row)) return;  // destroyed there; no row is shown
  MacroStatus = row;
  Insert(row);
}
