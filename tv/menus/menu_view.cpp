// Minimal placeholder until the full menu views land.
#include "tv/menus/menu_view.h"
TMenuView::TMenuView(const TRect& b, TMenu* m, TMenuView* p) : TView(b), ParentMenu(p), Menu(m) {}
TMenuView::TMenuView(TStream& s) : TView(s) {}
TMenuView::~TMenuView() { delete Menu; }
uint16_t TMenuView::Execute() { return 0; }
TRect TMenuView::GetItemRect(TMenuItem*) { return {}; }
uint16_t TMenuView::GetHelpCtx() { return 0; }
std::string_view TMenuView::GetPalette() const { return {"\x02\x03\x04\x05\x06\x07", 6}; }
void TMenuView::HandleEvent(TEvent& e) { TView::HandleEvent(e); }
TMenuView* TMenuView::NewSubView(const TRect&, TMenu*, TMenuView*) { return nullptr; }
void TMenuView::Store(TStream& s) const { TView::Store(s); }
TMenuBar::TMenuBar(const TRect& b, TMenu* m) : TMenuView(b, m) {}
TMenuBar::TMenuBar(TStream& s) : TMenuView(s) {}
void TMenuBar::Draw() { TView::Draw(); }
TRect TMenuBar::GetItemRect(TMenuItem*) { return {}; }
