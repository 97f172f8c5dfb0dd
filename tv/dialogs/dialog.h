// TDialog: the framework's dialog, a window (a navigating one) for modal use. Esc ends it with
// cmCancel, Enter presses its default button (the cmDefault broadcast to its controls), and
// the commands cmOK, cmCancel, cmYes and cmNo end a modal run with that command. Cancelling is
// always valid; every other end command is checked with the controls' Valid.
//
// Palette: dpGrayDialog (the default), dpBlueDialog or dpCyanDialog in the window's Palette
// field; each maps the 32 dialog colours onto one dialog block of the application palette.
// Stream form: that of TNavWindow.
#pragma once

#include <string_view>

#include "tv/nav/window.h"

inline constexpr int16_t dpBlueDialog = 0, dpCyanDialog = 1, dpGrayDialog = 2;

// The 32-entry palette of a dialog kind (an unknown kind gives the gray one).
std::string_view DialogPalette(int16_t kind);

class TDialog : public TNavWindow {
 public:
  TDialog(const TRect& bounds, std::string_view title);
  explicit TDialog(TStream& s);

  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;

  uint16_t StreamType() const override;
};
