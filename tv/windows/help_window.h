// THelpWindow: the window "Hilfe" around a help viewer, run modally by the program's context
// help. It takes its colours from entries 128 to 135 of the application palette and closes
// with Esc, its close icon or cmClose/cmCancel (a modal run then ends with cmCancel). It is a
// navigating window; its stream form is the navigating window's, then the viewer's index.
//
// Use:
//   auto file = std::make_unique<THelpFile>(helpFileName);
//   if (file->Status == hfOk) {
//     auto* w = new THelpWindow(std::move(file), context);   // bounds: THelpWindow::Bounds
//     if (TProgram::Application->ValidView(w)) {
//       TProgram::Desktop->ExecView(w);
//       delete w;
//     }
//   }
// The window (through its viewer) owns the help file. THelpViewer::LastHelpTopic holds the
// context shown last when the window is gone.
#pragma once

#include <cstdint>
#include <memory>

#include "tv/help/help_viewer.h"
#include "tv/nav/window.h"

class THelpFile;

class THelpWindow : public TNavWindow {
 public:
  // A window at Bounds showing the topic of context; takes ownership of file.
  THelpWindow(std::unique_ptr<THelpFile> file, uint16_t context);
  THelpWindow(const TRect& bounds, std::unique_ptr<THelpFile> file, uint16_t context);
  explicit THelpWindow(TStream& s);

  THelpViewer* Viewer = nullptr;  // the page, a child of the window

  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override { return kHelpWindowStreamType; }
  void Store(TStream& s) const override;

  // Where new help windows open; the program sets it from the desktop's size at start-up.
  static inline TRect Bounds{5, 4, 75, 19};
};

// Registers THelpViewer and THelpWindow for streams.
void RegisterHelpWindow();
