// TNavButton: a button that shows its marks and walks on. A button made as the default shows
// ">" and "<" beside its title, the focused button the triangles ► and ◄ over them; Up and
// Left become Shift+Tab, Down and Right Tab while it is active and focused; the button that is
// the default at the moment answers cmProbeDefault.
#pragma once

#include "tv/controls/button.h"
#include "tv/nav/control.h"

class TNavButton : public TButton, public TNavControl {
 public:
  using TButton::TButton;
  // Stream form: the button's, then NavFlags and LeaveCommand.
  explicit TNavButton(TStream& s);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // At least 1 x 1.
  void SizeLimits(TPoint& min, TPoint& max) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};
