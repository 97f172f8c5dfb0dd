// Menu data: items (commands, submenus, separators) linked in lists, as the menu views show
// them. An item's key text (Param) is held by pointer so that the program can point it at its
// own strings; by default it points at the item's own ParamText.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

class TMenu;
class TStream;

// One entry of a menu: a command, a submenu or a separator line.
struct TMenuItem {
  TMenuItem(std::string_view name, uint16_t command, uint16_t keyCode, uint16_t helpCtx = 0,
            std::string_view param = {}, TMenuItem* next = nullptr);
  // The same for a key code written as a plain number (a literal 0 for "no hot key" would
  // otherwise be ambiguous with the submenu constructor).
  template <class K>
  requires std::is_integral_v<K> TMenuItem(std::string_view name, uint16_t command, K keyCode,
                                           uint16_t helpCtx = 0, std::string_view param = {},
                                           TMenuItem* next = nullptr)
      : TMenuItem(name, command, static_cast<uint16_t>(keyCode), helpCtx, param, next) {}
  // A submenu entry; the item takes ownership of subMenu.
  TMenuItem(std::string_view name, uint16_t keyCode, TMenu* subMenu, uint16_t helpCtx = 0,
            TMenuItem* next = nullptr);
  ~TMenuItem();
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  TMenuItem* Next = nullptr;  // owned
  std::string Name;           // "~" marks the hot letter; empty for a separator line
  uint16_t Command = 0;       // 0 for a submenu or a separator
  bool Disabled = false;
  uint16_t KeyCode = 0;  // hot key that runs the command from anywhere, 0 for none
  uint16_t HelpCtx = 0;
  std::string ParamText;                  // the item's own key text ("F2", "Alt+X")
  const std::string* Param = &ParamText;  // the key text shown right-aligned; nullptr: none
  TMenu* SubMenu = nullptr;               // owned

  // Texts that the program keeps elsewhere (a field of its settings record), asked each time
  // the item is shown; when set they take the place of Param and of Name. Not stored.
  std::function<std::string_view()> ParamSource;
  std::function<std::string_view()> NameSource;

  bool IsSeparator() const { return Name.empty() && Command == 0 && SubMenu == nullptr; }
  bool IsSubMenu() const { return SubMenu != nullptr; }
  // The text shown for the item (with its "~" marks) and its key text.
  std::string_view Text() const;
  std::string_view KeyText() const;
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
  TMenuItem* Default = nullptr;  // the item selected when the menu opens (one of Items)
};

// Chains items: ChainItems({a, b, c}) links a->b->c and returns a. An item that already heads
// a chain keeps it: the next item is linked to the end of that chain. Null entries are skipped.
TMenuItem* ChainItems(std::initializer_list<TMenuItem*> items);

// Stream layout of a menu (numbers little-endian, strings a length byte and the bytes):
//   menu  := u8 present (0: no menu, nothing follows; 1: a menu follows) list
//   list  := item* u8 0, then u16 index of the default item (0-based; 0xFFFF: none)
//   item  := u8 kind: 1 command or 2 submenu, followed by
//              str name, u16 command, u8 disabled, u16 key code, u16 help context, str key text
//            and for a submenu its own list; or 3, a separator, with nothing after it.
// The texts stored are the ones shown (Text(), KeyText()). LoadMenu bounds the items per list
// (kMaxMenuItems) and the nesting (kMaxMenuDepth); a damaged menu sets stReadError on the
// stream and gives nullptr, as does a stream already in error.
inline constexpr int kMaxMenuItems = 1024;
inline constexpr int kMaxMenuDepth = 16;
void StoreMenu(TStream& s, const TMenu* menu);
TMenu* LoadMenu(TStream& s);

// The hot letter of a "~"-marked text (the character after the first "~"), 0 for none.
char32_t HotLetter(std::string_view text);
// Letters compared without case (ASCII and the Latin-1 letters, so "Ö" matches "ö").
char32_t FoldLetter(char32_t ch);
// The letter of an Alt+letter key code ('A'..'Z'), 0 for any other key.
char AltLetter(uint16_t keyCode);
