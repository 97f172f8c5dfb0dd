// Minimal placeholder until the full menu views land.
#include "tv/menus/status_line.h"
TStatusLine::TStatusLine(const TRect& b, TStatusDef* d) : TView(b), Defs(d) { GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY; }
TStatusLine::TStatusLine(TStream& s) : TView(s) {}
TStatusLine::~TStatusLine() { delete Defs; }
void TStatusLine::Draw() { TView::Draw(); }
std::string_view TStatusLine::GetPalette() const { return {"\x02\x03\x04\x05\x06\x07", 6}; }
void TStatusLine::HandleEvent(TEvent& e) { TView::HandleEvent(e); }
std::string TStatusLine::Hint(uint16_t) { return {}; }
void TStatusLine::Update() {}
void TStatusLine::Store(TStream& s) const { TView::Store(s); }
