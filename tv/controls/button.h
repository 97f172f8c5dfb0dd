// TButton: a push button with a title and a command. Pressing it (mouse, Space while focused,
// its hot key) puts its command as a command event (InfoPtr = the button), or broadcasts it to
// the owner when bfBroadcast is set. The default button (bfDefault) is pressed by the cmDefault
// broadcast that a dialog sends for Enter; while another button has the focus, that one is
// the default instead (cmGrabDefault / cmReleaseDefault).
#pragma once

#include <string>

#include "tv/views/view.h"

inline constexpr uint8_t bfNormal = 0x00, bfDefault = 0x01, bfLeftJust = 0x02, bfBroadcast = 0x04,
                         bfGrabFocus = 0x08;
// Broadcasts between buttons about which one is the default at the moment.
inline constexpr uint16_t cmGrabDefault = 61, cmReleaseDefault = 62;

class TButton : public TView {
 public:
  TButton(const TRect& bounds, std::string_view title, uint16_t command, uint8_t flags);
  // Stream form: the view's fields, Title, Command (16-bit), Flags (8-bit), AmDefault (8-bit).
  explicit TButton(TStream& s);

  std::string Title;
  uint16_t Command = 0;
  uint8_t Flags = 0;
  bool AmDefault = false;  // Enter presses this button now

  virtual void Press();
  // Draws the button raised or pressed down.
  virtual void DrawState(bool down);
  void MakeDefault(bool enable);

  void Draw() override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

 protected:
  bool down_ = false;  // shown pressed while the mouse holds it
};
