// TScroller: a view that shows part of a larger area, driven by two optional scroll bars.
#pragma once

#include "tv/views/view.h"

class TScrollBar;

class TScroller : public TView {
 public:
  TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
  explicit TScroller(TStream& s);

  TPoint Delta;  // the top left corner of the area shown
  TPoint Limit;  // the size of the whole area
  TScrollBar* HScrollBar = nullptr;
  TScrollBar* VScrollBar = nullptr;

  void ScrollTo(int x, int y);
  void SetLimit(int x, int y);
  virtual void ScrollDraw();

  void ChangeBounds(const TRect& bounds) override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;

  uint16_t StreamType() const override { return 4; }
  void Store(TStream& s) const override;

 private:
  void CheckDraw();
  void ShowBars();
  bool drawFlag_ = false;
};
