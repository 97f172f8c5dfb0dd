/*
 * Holds what the bar and the boxes share: finding items, keeping their Disabled flags in step with
 * the command set, and starting the modal walk. A mouse press, F10, Alt with a hot letter or
 * cmMenu leads to OpenMenu, which runs the view through its owner and posts the command that comes
 * back. A hot key skips the walk and posts its command directly. A view that has a parent or is
 * already running takes only the command set broadcast here.
 */
#include "tv/menus/menu_view.h"

#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/views/group.h"

namespace {
constexpr char kMenuPalette[] = "\x02\x03\x04\x05\x06\x07";

// Searches depth first in list order, so the first of two items with the same key wins. Disabled
// items are returned too; the caller checks the command. The depth limit also ends the recursion
// if a submenu leads back to itself.
TMenuItem* FindHotKey(TMenu* menu, uint16_t keyCode, int depth) {
  if (!menu || depth > kMaxMenuDepth) return nullptr;
  for (TMenuItem* item = menu->Items; item; item = item->Next) {
    if (item->IsSubMenu()) {
      if (TMenuItem* found = FindHotKey(item->SubMenu, keyCode, depth + 1)) return found;
    } else if (!item->IsSeparator() && item->KeyCode == keyCode) {
      return item;
    }
  }
  return nullptr;
}

bool Update(TMenu* menu, int depth) {
  if (!menu || depth > kMaxMenuDepth) return false;
  bool changed = false;
  for (TMenuItem* item = menu->Items; item; item = item->Next) {
    if (item->IsSubMenu()) {
      // The |= form calls Update for each submenu; a short-circuiting || would skip the remaining
      // ones after the first change.
      changed |= Update(item->SubMenu, depth + 1);
    } else if (!item->IsSeparator()) {
      bool disabled = !TView::CurCommandSet.Has(item->Command);
      if (disabled != item->Disabled) {
        item->Disabled = disabled;
        changed = true;
      }
    }
  }
  return changed;
}
}  // namespace

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parent)
    : TView(bounds), ParentMenu(parent), Menu(menu), OwnsMenu(parent == nullptr) {
  // Without this bit cmCommandSetChanged would not reach HandleEvent and the Disabled flags would
  // go stale.
  EventMask |= evBroadcast;
}

TMenuView::TMenuView(TStream& s) : TView(s) {
  // The menu follows the view's own fields, in the order Store writes them.
  Menu = LoadMenu(s);
  OwnsMenu = true;
}

TMenuView::~TMenuView() {
  if (OwnsMenu) delete Menu;
}

void TMenuView::Store(TStream& s) const {
  TView::Store(s);
  StoreMenu(s, Menu);
}

std::string_view TMenuView::GetPalette() const {
  return {kMenuPalette, 6};
}

bool TMenuView::ItemEnabled(const TMenuItem* item) {
  // Flag and command set must both agree, since the flag is only as fresh as the last UpdateMenu.
  // A submenu entry has no command to look up.
  if (!item || item->IsSeparator() || item->Disabled) return false;
  return item->IsSubMenu() || CurCommandSet.Has(item->Command);
}

// Looks only at this view's own level, unlike HotKey. Disabled items are passed over, so a later
// enabled item with the same letter can still be found.
TMenuItem* TMenuView::FindItem(char32_t ch) {
  if (!Menu || ch == 0) return nullptr;
  ch = FoldLetter(ch);
  for (TMenuItem* item = Menu->Items; item; item = item->Next) {
    if (!ItemEnabled(item)) continue;
    char32_t hot = HotLetter(item->Text());
    if (hot != 0 && FoldLetter(hot) == ch) return item;
  }
  return nullptr;
}

TRect TMenuView::GetItemRect(TMenuItem*) {
  return {};
}

TMenuItem* TMenuView::ItemAt(TPoint local) {
  if (!Menu) return nullptr;
  for (TMenuItem* item = Menu->Items; item; item = item->Next) {
    if (GetItemRect(item).Contains(local)) return item;
  }
  return nullptr;
}

TMenuItem* TMenuView::HotKey(uint16_t keyCode) {
  // Zero would otherwise match the first command item that has no key code.
  if (keyCode == 0) return nullptr;
  return FindHotKey(Menu, keyCode, 1);
}

bool TMenuView::UpdateMenu(TMenu* menu) {
  return Update(menu, 1);
}

// Descends to the innermost open box, then climbs back until an item supplies a context. With a
// bar, box A and box B open, B's item is asked first, then A's, then the bar's, and last the bar's
// own HelpCtx.
uint16_t TMenuView::GetHelpCtx() {
  TMenuView* v = this;
  while (v->openBox_) v = v->openBox_;
  // The innermost open view whose highlighted item has a help context.
  for (; v; v = v->ParentMenu) {
    if (v->Current && v->Current->HelpCtx != hcNoContext) return v->Current->HelpCtx;
    // Stops the climb at the view that was asked, so its parents have no say.
    if (v == this) break;
  }
  return HelpCtx;
}

TMenuView* TMenuView::NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parent) {
  return new TMenuBox(bounds, menu, parent);
}

void TMenuView::OpenMenu(const TEvent* start) {
  if (!Owner || session_) return;
  // Copied, because the caller clears its event afterwards.
  startEvent_ = start ? *start : TEvent{};
  uint16_t command = Owner->ExecView(this);
  // Emptied so that a later run does not replay this event.
  startEvent_ = TEvent{};
  // The command is posted only after the modal loop has ended, and dropped if the program is being
  // forced to exit.
  if (command != 0 && !TGroup::ForcedExit && CommandEnabled(command)) {
    TEvent e = TEvent::CommandEvent(command);
    PutEvent(e);
  }
}

void TMenuView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evBroadcast) {
    if (event.Message.Command == cmCommandSetChanged && UpdateMenu(Menu)) DrawView();
    return;
  }
  // Only a top-level menu that is not running answers the rest.
  if (!Menu || ParentMenu || session_) return;
  switch (event.What) {
    case evMouseDown:
      OpenMenu(&event);
      ClearEvent(event);
      break;
    case evKeyDown: {
      uint16_t code = event.KeyDown.KeyCode;
      if (code == kbF10) {
        OpenMenu(nullptr);
        ClearEvent(event);
        break;
      }
      // Tested before the hot keys, so a letter of this level wins over an item bound to the same
      // Alt key.
      if (char letter = AltLetter(code); letter && FindItem(static_cast<char32_t>(letter))) {
        OpenMenu(&event);
        ClearEvent(event);
        break;
      }
      // The command set decides, not the item's Disabled flag, which may lag behind it.
      TMenuItem* item = HotKey(code);
      if (item && CommandEnabled(item->Command)) {
        // The key event becomes the command in place and is queued; clearing it then keeps other
        // views from handling it a second time.
        event.SetCommand(item->Command);
        PutEvent(event);
        ClearEvent(event);
      }
      break;
    }
    case evCommand:
      if (event.Message.Command == cmMenu) {
        ClearEvent(event);
        OpenMenu(nullptr);
      }
      break;
    default:
      break;
  }
}
