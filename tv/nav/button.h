// TNavButton: a button that shows its marks and walks on. A button made as the default shows
// ">" and "<" beside its title, the focused button the triangles ► and ◄ over them; Up and
// Left become Shift+Tab, Down and Right Tab while it is active and focused; the button that is
// the default at the moment answers cmProbeDefault.
#pragma once

#include "tv/controls/button.h"
#include "tv/controls/stream_ids.h"
#include "tv/nav/navigating.h"

class TNavButton : public TNavigating<TButton, kNavButtonType> {
 public:
  using TNavigating::TNavigating;

  void Draw() override;
  // At least 1 x 1.
  void SizeLimits(TPoint& min, TPoint& max) override;

 protected:
  bool AnswerProbe(const TEvent& event) override;
  void TranslateKey(TEvent& event) override;
};
