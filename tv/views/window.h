// TWindow: a movable, resizable group with a frame, a title and a number 1..9.
#pragma once

#include <string>

#include "tv/views/group.h"

class TFrame;

class TWindow : public TGroup {
 public:
  TWindow(const TRect& bounds, std::string_view title, int16_t number);
  explicit TWindow(TStream& s);

  uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect ZoomRect;      // bounds before zooming
  int16_t Number = 0;  // 1..9 shown in the frame and selected by Alt+digit, 0 for none
  int16_t Palette = wpBlueWindow;
  TFrame* Frame = nullptr;
  std::string Title;

  virtual void Close();
  // The title shown in the frame, cut to maxSize characters when maxSize > 0.
  virtual std::string GetTitle(int maxSize);
  // A short note the frame shows left of the title (an editor's 8-bit encoding), empty for none.
  virtual std::string FrameNote() const { return {}; }
  virtual TFrame* InitFrame(const TRect& bounds);
  virtual void Zoom();
  // Makes a scroll bar at the window's right edge (vertical) or bottom edge (horizontal).
  class TScrollBar* StandardScrollBar(bool vertical, bool handleKeyboard);

  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  void SizeLimits(TPoint& min, TPoint& max) override;

  uint16_t StreamType() const override { return 7; }
  void Store(TStream& s) const override;

  static inline TPoint MinWinSize{16, 6};
};
