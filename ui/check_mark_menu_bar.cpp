#include "ui/check_mark_menu_bar.h"

#include "tv/objects/streamable.h"

void TCheckMenuBar::Store(TStream& s) const {
  TMenuBar::Store(s);
}

void RegisterCheckMenuBar() {
  RegisterType<TCheckMenuBar>(TCheckMenuBar::kStreamType, "TCheckMenuBar");
}
