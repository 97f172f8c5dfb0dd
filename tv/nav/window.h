// TNavWindow: a window that can be found by a broadcast of its WinCommand (it clears the
// broadcast when the info is null, or when it is itself active and focused), and that lets
// its focused navigating control announce the leave when a mouse press inside the window lands
// outside that control.
#pragma once

#include <cstdint>

#include "tv/views/window.h"

class TNavWindow : public TWindow {
 public:
  using TWindow::TWindow;
  // Stream form: the window's, then NavFlags (8-bit) and WinCommand (16-bit).
  explicit TNavWindow(TStream& s);

  uint8_t NavFlags = 0;     // bit nfNoNavigation switches the WinCommand answer off
  uint16_t WinCommand = 0;  // the broadcast this window answers

  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};
