/*
 * Shows a time of day as text. Update is where the source is read; the constructors and
 * SetTimeSource go through it, and Draw paints just the cached text, so a repaint does not read
 * the clock.
 */
#include "tv/gadgets/clock_view.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "tv/gadgets/gadget_stream_types.h"
#include "tv/objects/stream.h"

namespace {
// One entry: the owner's colour 2, which is the menu bar's and status line's normal colour in
// the application palette.
constexpr char kClockPalette[] = "\x02";
}  // namespace

TClockView::TClockView(const TRect& bounds, TTimeSource source)
    : TView(bounds), source_(std::move(source)) {
  Update();
}

TClockView::TClockView(TStream& s) : TView(s) {
  // The source is not part of the stream, so a restored clock runs on system time until
  // SetTimeSource is called.
  Update();
}

void TClockView::SetTimeSource(TTimeSource source) {
  source_ = std::move(source);
  Update();
}

void TClockView::Update() {
  std::string now = Format(source_ ? source_() : SystemTime());
  if (now != text_) {
    text_ = std::move(now);
    DrawView();
  }
}

void TClockView::Draw() {
  TDrawBuffer b(Size.x);
  uint8_t color = MapColor(1);
  b.MoveChar(0, U' ', color, Size.x);
  int len = static_cast<int>(text_.size());
  // Eight characters in a view 10 wide start at column 2; in a view narrower than the text they
  // start at 0.
  b.MoveStr(Size.x > len ? Size.x - len : 0, text_, color);
  WriteLine(0, 0, Size.x, Size.y, b);
}

std::string_view TClockView::GetPalette() const {
  return {kClockPalette, 1};
}

uint16_t TClockView::StreamType() const {
  return kClockViewType;
}

void TClockView::Store(TStream& s) const {
  TView::Store(s);
}

TClockTime TClockView::SystemTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

std::string TClockView::Format(const TClockTime& time) {
  char buf[16];
  // Clamping keeps each field at two digits, so the text stays 8 characters long and fits buf; an
  // hour of 123 shows as 99.
  auto two = [](int v) { return std::clamp(v, 0, 99); };
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", two(time.Hour), two(time.Minute),
                two(time.Second));
  return buf;
}
