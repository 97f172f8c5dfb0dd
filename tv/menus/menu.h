// Menu data: items (commands, submenus, separators) linked in lists, as the menu views show
// them. An item's key text (Param) is held by pointer so that the program can point it at its
// own strings; by default it points at the item's own ParamText.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TMenu;
class TStream;

struct TMenuItem {
  TMenuItem(std::string_view name, uint16_t command, uint16_t keyCode, uint16_t helpCtx = 0,
            std::string_view param = {}, TMenuItem* next = nullptr);
  // A submenu entry.
  TMenuItem(std::string_view name, uint16_t keyCode, TMenu* subMenu, uint16_t helpCtx = 0,
            TMenuItem* next = nullptr);
  ~TMenuItem();
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  TMenuItem* Next = nullptr;  // owned
  std::string Name;           // "~" marks the hot letter; empty for a separator line
  uint16_t Command = 0;       // 0 for a submenu or a separator
  bool Disabled = false;
  uint16_t KeyCode = 0;       // hot key that runs the command from anywhere, 0 for none
  uint16_t HelpCtx = 0;
  std::string ParamText;      // the item's own key text ("F2", "Alt+X")
  const std::string* Param = &ParamText;  // the key text shown right-aligned
  TMenu* SubMenu = nullptr;   // owned

  bool IsSeparator() const { return Name.empty() && Command == 0 && SubMenu == nullptr; }
  bool IsSubMenu() const { return SubMenu != nullptr; }
};

// A separator line.
TMenuItem* NewLine(TMenuItem* next = nullptr);

class TMenu {
 public:
  explicit TMenu(TMenuItem* items = nullptr) : Items(items), Default(items) {}
  ~TMenu();
  TMenu(const TMenu&) = delete;
  TMenu& operator=(const TMenu&) = delete;

  TMenuItem* Items = nullptr;    // owned list
  TMenuItem* Default = nullptr;  // the item selected when the menu opens
};

// Chains items: Chain({a, b, c}) links a->b->c and returns a.
TMenuItem* ChainItems(std::initializer_list<TMenuItem*> items);

// Menus are stored as a list of items: per item a flag byte (0 end, 1 command, 2 submenu,
// 3 separator), then name, command, disabled, key code, help context, key text; a submenu
// item is followed by its own item list. The default item is stored as its index.
void StoreMenu(TStream& s, const TMenu* menu);
TMenu* LoadMenu(TStream& s);
