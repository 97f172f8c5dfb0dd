/*
 * Shows one byte as glyph, decimal and hexadecimal number on a single line. The byte arrives by
 * broadcast or by a direct SetCode call, and either way the line is redrawn at once.
 */
#include "tv/gadgets/ascii_report.h"

#include <cstdio>

#include "tv/gadgets/ascii_table.h"
#include "tv/gadgets/gadget_stream_types.h"
#include "tv/objects/stream.h"
#include "tv/platform/text_rule.h"

namespace {
// The window's scroller normal colour.
constexpr char kReportPalette[] = "\x06";
}  // namespace

TAsciiReport::TAsciiReport(const TRect& bounds) : TView(bounds) {
  // Asks for broadcasts, the way by which cmCharFocused reaches HandleEvent.
  EventMask |= evBroadcast;
}

TAsciiReport::TAsciiReport(TStream& s) : TView(s) {
  code_ = s.ReadU8();
}

void TAsciiReport::Store(TStream& s) const {
  TView::Store(s);
  s.WriteU8(code_);
}

uint16_t TAsciiReport::StreamType() const {
  return kAsciiReportType;
}

void TAsciiReport::SetCode(uint8_t code) {
  code_ = code;
  DrawView();
}

std::string TAsciiReport::Text(uint8_t code) {
  char numbers[48];
  // Three decimal and two hex places hold any byte, so the line keeps its width: 10 gives "
  // Dezimal:  10  Hex: 0A".
  std::snprintf(numbers, sizeof numbers, "  Dezimal: %3d  Hex: %02X", code, code);
  return "Zeichen: " + EncodeUtf8(Cp437ToUnicode(code)) + numbers;
}

std::string_view TAsciiReport::GetPalette() const {
  return {kReportPalette, 1};
}

void TAsciiReport::Draw() {
  uint8_t color = MapColor(1);
  TDrawBuffer b(Size.x);
  b.MoveChar(0, U' ', color, Size.x);
  // Attribute 0 keeps the colour that MoveChar has just laid down.
  b.MoveStr(0, Text(code_), 0);
  WriteLine(0, 0, Size.x, Size.y, b);
}

void TAsciiReport::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmCharFocused) {
    // The event is not cleared, so other views can react to it too.
    SetCode(static_cast<uint8_t>(event.Message.InfoInt));
  }
}
