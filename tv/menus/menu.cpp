// Minimal placeholder until the full menu views land.
#include "tv/menus/menu.h"
TMenuItem::~TMenuItem() { delete Next; delete SubMenu; }
TMenu::~TMenu() { delete Items; }
