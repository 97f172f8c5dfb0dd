/*
 * Keeps check marks in the menu texts themselves: an entry counts as checked when its name begins
 * with the mark, so there is no separate state to keep in step. Checking, unchecking and toggling
 * all rest on one search for the first enabled entry with the command.
 */
#include "ui/check_mark_menu_bar.h"

#include "tv/objects/streamable.h"

namespace {

// Writes mark over the first character of the found entry's text.
bool SetMark(TMenu* menu, uint16_t command, char mark) {
  TMenuItem* item = FindMenuItem(menu, command);
  if (!item) return false;
  // An entry with an empty name has no character to replace; it still counts as found.
  if (!item->Name.empty()) item->Name[0] = mark;
  return true;
}

}  // namespace

void TCheckMenuBar::HandleEvent(TEvent& event) {
  // Command 9000 toggles, 9001 does not. The event is not cleared, so the base handler still gets
  // it.
  if (event.What == evCommand && SelfTogglingCommand(event.Message.Command)) {
    if (ToggleItem(Menu, event.Message.Command)) DrawView();
  }
  TMenuBar::HandleEvent(event);
}

void TCheckMenuBar::Store(TStream& s) const {
  TMenuBar::Store(s);
}

TMenuItem* FindMenuItem(TMenu* menu, uint16_t command) {
  if (!menu) return nullptr;
  for (TMenuItem* item = menu->Items; item; item = item->Next) {
    if (item->IsSubMenu()) {
      if (TMenuItem* hit = FindMenuItem(item->SubMenu, command)) return hit;
    } else if (item->Command == command && command != 0) {
      // A disabled match does not end the search; a later enabled entry with the same command can
      // still be found.
      if (!item->Disabled && TView::CurCommandSet.Has(command)) return item;
    }
  }
  return nullptr;
}

bool IsChecked(TMenu* menu, uint16_t command) {
  const TMenuItem* item = FindMenuItem(menu, command);
  return item && !item->Name.empty() && item->Name[0] == CheckMark;
}

bool CheckItem(TMenu* menu, uint16_t command) {
  return SetMark(menu, command, CheckMark);
}

bool UncheckItem(TMenu* menu, uint16_t command) {
  return SetMark(menu, command, ' ');
}

bool ToggleItem(TMenu* menu, uint16_t command) {
  return IsChecked(menu, command) ? UncheckItem(menu, command) : CheckItem(menu, command);
}

void RegisterCheckMenuBar() {
  RegisterType<TCheckMenuBar>(TCheckMenuBar::kStreamType, "TCheckMenuBar");
}
