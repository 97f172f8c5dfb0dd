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
  // Runs modally after KeepButtonsReachable.
  uint16_t Execute() override;
  void HandleEvent(TEvent& event) override;
  // Moves the dialog into its owner where it sticks out of it. One taller (or wider) than the
  // owner is placed so that its buttons lie inside: as near the top (left) edge as that allows,
  // the dialog's last row (column) at most at the owner's last one; without buttons its bottom
  // (right) edge meets the owner's.
  void KeepButtonsReachable();
  bool Valid(uint16_t command) override;

  uint16_t StreamType() const override;
};
