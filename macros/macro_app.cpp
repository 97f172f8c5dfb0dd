#include "macros/macro_app.h"

#include "tv/platform/key_codes.h"
#include "tv/views/screen.h"
#include "tv/views/shift_state.h"

bool SyntheticKeys = false;

uint8_t MacroShiftState() {
  TEventQueue* events = TScreen::Events();
  uint8_t state = events ? events->ShiftState() : 0;
  if (SyntheticKeys) state &= static_cast<uint8_t>(~(kb::RightShift | kb::LeftShift));
  return state;
}

TMacroApp::TMacroApp() {
  SetShiftStateProvider(&MacroShiftState);
}

TMacroApp::~TMacroApp() {
  SetShiftStateProvider(nullptr);
}

void TMacroApp::GetEvent(TEvent& event) {
  TApplication::GetEvent(event);
}

void TMacroApp::PutEvent(TEvent& event) {
  TApplication::PutEvent(event);
}

void TMacroApp::HandleEvent(TEvent& event) {
  TApplication::HandleEvent(event);
}

void TMacroApp::SetScreenMode(uint16_t mode, TPoint size) {
  TApplication::SetScreenMode(mode, size);
}

void TMacroApp::PlayMacro(const std::string&) {}
void TMacroApp::RecordMacro(const std::string&) {}
void TMacroApp::SetMacroMode(uint8_t mode, const std::string&) {
  MacroMode = mode;
}
void TMacroApp::InitMacroMenu() {}
void TMacroApp::RecordMacroDialog() {}
void TMacroApp::PlayMacroDialog() {}
