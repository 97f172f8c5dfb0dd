// TClockView: the time of day as "hh:mm:ss", right-aligned in its bounds. The program calls
// Update from its idle processing; the view redraws only when the shown second changed.
#pragma once

#include <functional>
#include <string>

#include "tv/views/view.h"

// A time of day.
struct TClockTime {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

class TClockView : public TView {
 public:
  // Where the time comes from; an empty source reads the system's local time.
  using TTimeSource = std::function<TClockTime()>;

  explicit TClockView(const TRect& bounds, TTimeSource source = {});
  explicit TClockView(TStream& s);

  // Reads the time and asks for a redraw when the text changed.
  void Update();
  void SetTimeSource(TTimeSource source);
  // The text shown, "hh:mm:ss".
  const std::string& Text() const { return text_; }

  void Draw() override;
  bool FillsExtent() const override { return true; }
  std::string_view GetPalette() const override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  // The local time of the system.
  static TClockTime SystemTime();
  // "hh:mm:ss" with two digits each.
  static std::string Format(const TClockTime& time);

 private:
  TTimeSource source_;
  std::string text_;  // the text last read, shown by Draw
};
