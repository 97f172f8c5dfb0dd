// TScrollBar: a vertical (width 1) or horizontal bar with arrows, a page area and an indicator.
// Changing its value broadcasts cmScrollBarChanged to the owner.
#pragma once

#include <string>

#include "tv/views/view.h"

// Parts of a scroll bar as mouse hits and keyboard steps use them.
inline constexpr int sbLeftArrow = 0, sbRightArrow = 1, sbPageLeft = 2, sbPageRight = 3,
                     sbUpArrow = 4, sbDownArrow = 5, sbPageUp = 6, sbPageDown = 7, sbIndicator = 8;

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);
  explicit TScrollBar(TStream& s);

  int Value = 0;
  int Min = 0;
  int Max = 0;
  int PgStep = 1;
  int ArStep = 1;
  std::u32string Chars;  // arrow back, arrow forward, page area, indicator, full bar

  bool Vertical() const { return Size.x == 1; }
  void SetParams(int value, int min, int max, int pgStep, int arStep);
  void SetRange(int min, int max) { SetParams(Value, min, max, PgStep, ArStep); }
  void SetStep(int pgStep, int arStep) { SetParams(Value, Min, Max, pgStep, arStep); }
  void SetValue(int value) { SetParams(value, Min, Max, PgStep, ArStep); }
  // The new value for a hit on part (one of the sb* constants).
  virtual int ScrollStep(int part);
  virtual void ScrollDraw();

  void Draw() override;
  bool FillsExtent() const override { return true; }
  void HandleEvent(TEvent& event) override;
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override { return 3; }
  void Store(TStream& s) const override;

 protected:
  int GetPos() const;   // indicator position within the bar, 1-based
  int GetSize() const;  // bar length
  int PartAt(TPoint local) const;
};
