/*
 * Ties each stream number to its class; the numbers must equal what StreamType returns.
 */
#include "tv/menus/register_menus.h"

#include "tv/menus/menu_view.h"
#include "tv/menus/status_line.h"
#include "tv/objects/streamable.h"

void RegisterMenus() {
  RegisterType<TMenuBar>(40, "TMenuBar");
  RegisterType<TMenuBox>(41, "TMenuBox");
  RegisterType<TStatusLine>(42, "TStatusLine");
}
