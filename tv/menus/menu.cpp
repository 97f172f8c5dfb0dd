/*
 * Builds and frees linked menu lists, stores and loads them on a stream, and finds hot letters and
 * Alt letters. An item owns its successor and its submenu, so deleting the head of a list frees
 * the whole tree. StoreList and LoadList both recurse into submenus and must keep the same field
 * order. LoadList reports damage through the stream's status as well as its result.
 */
#include "tv/menus/menu.h"

#include <memory>

#include "tv/objects/stream.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"

namespace {
// LoadList takes any kind above kSeparator as damage, so a new kind must also move that check.
constexpr uint8_t kEnd = 0, kCommand = 1, kSubMenu = 2, kSeparator = 3;
constexpr uint16_t kNoDefault = 0xFFFF;
}  // namespace

TMenuItem::TMenuItem(std::string_view name, uint16_t command, uint16_t keyCode, uint16_t helpCtx,
                     std::string_view param, TMenuItem* next)
    : Next(next),
      Name(name),
      Command(command),
      KeyCode(keyCode),
      HelpCtx(helpCtx),
      ParamText(param) {}

TMenuItem::TMenuItem(std::string_view name, uint16_t keyCode, TMenu* subMenu, uint16_t helpCtx,
                     TMenuItem* next)
    : Next(next), Name(name), KeyCode(keyCode), HelpCtx(helpCtx), SubMenu(subMenu) {}

TMenuItem::~TMenuItem() {
  // Submenus do nest destructors, but only as deep as the menus themselves.
  delete SubMenu;
  // The rest of the list goes one by one, so that a long list does not nest destructors.
  TMenuItem* p = Next;
  Next = nullptr;
  while (p) {
    TMenuItem* n = p->Next;
    p->Next = nullptr;
    delete p;
    p = n;
  }
}

std::string_view TMenuItem::Text() const {
  if (NameSource) return NameSource();
  return Name;
}

std::string_view TMenuItem::KeyText() const {
  if (ParamSource) return ParamSource();
  return Param ? std::string_view(*Param) : std::string_view();
}

TMenuItem* NewLine(TMenuItem* next) {
  // An empty name with command 0 and no submenu is what IsSeparator tests for.
  return new TMenuItem("", 0, 0, 0, {}, next);
}

TMenu::~TMenu() {
  delete Items;
}

TMenuItem* ChainItems(std::initializer_list<TMenuItem*> items) {
  TMenuItem* first = nullptr;
  TMenuItem* last = nullptr;
  for (TMenuItem* item : items) {
    if (!item) continue;
    // Appending goes to the end of what is already chained: with a->x, the list {a, b} becomes
    // a->x->b.
    if (last) {
      last->Next = item;
    } else {
      first = item;
    }
    last = item;
    while (last->Next) last = last->Next;
  }
  return first;
}

// ---- streams ----

namespace {

void StoreList(TStream& s, const TMenu& menu) {
  uint16_t defaultIndex = kNoDefault;
  uint16_t index = 0;
  // Separators count towards the index too, as the step runs on continue. For New, a separator and
  // Exit, a default of Exit is stored as 2. A Default that is null or not in the list leaves
  // kNoDefault.
  for (const TMenuItem* item = menu.Items; item; item = item->Next, ++index) {
    if (item == menu.Default) defaultIndex = index;
    if (item->IsSeparator()) {
      s.WriteU8(kSeparator);
      continue;
    }
    s.WriteU8(item->IsSubMenu() ? kSubMenu : kCommand);
    s.WriteStr(item->Text());
    s.WriteU16(item->Command);
    s.WriteU8(item->Disabled ? 1 : 0);
    s.WriteU16(item->KeyCode);
    s.WriteU16(item->HelpCtx);
    s.WriteStr(item->KeyText());
    if (item->IsSubMenu()) StoreList(s, *item->SubMenu);
  }
  s.WriteU8(kEnd);
  s.WriteU16(defaultIndex);
}

void Damaged(TStream& s) {
  s.Error(stReadError, 0);
}

// Reads one list into menu; false when the stream is damaged (the error is set then).
bool LoadList(TStream& s, TMenu& menu, int depth) {
  // LoadMenu starts at depth 1, so 16 nested levels are read and a 17th is damage. This bounds the
  // recursion on bad input.
  if (depth > kMaxMenuDepth) {
    Damaged(s);
    return false;
  }
  TMenuItem* last = nullptr;
  int count = 0;
  for (;;) {
    uint8_t kind = s.ReadU8();
    if (s.Status != stOk) return false;
    if (kind == kEnd) break;
    // The 1024th item is still accepted; the next one is damage.
    if (++count > kMaxMenuItems || kind > kSeparator) {
      Damaged(s);
      return false;
    }
    TMenuItem* item;
    if (kind == kSeparator) {
      item = NewLine();
    } else {
      std::string name = s.ReadStr();
      uint16_t command = s.ReadU16();
      bool disabled = s.ReadU8() != 0;
      uint16_t keyCode = s.ReadU16();
      uint16_t helpCtx = s.ReadU16();
      std::string param = s.ReadStr();
      if (s.Status != stOk) return false;
      if (kind == kSubMenu) {
        // Held by a unique_ptr so that a failure in the nested list frees what was read of it;
        // release then hands it to the item.
        auto sub = std::make_unique<TMenu>();
        if (!LoadList(s, *sub, depth + 1)) return false;
        item = new TMenuItem(name, keyCode, sub.release(), helpCtx);
        // The submenu constructor takes neither a command nor a key text, so both are set
        // afterwards.
        item->Command = command;
      } else {
        // A command entry without a text would read back as a separator.
        if (name.empty() && command == 0) {
          Damaged(s);
          return false;
        }
        item = new TMenuItem(name, command, keyCode, helpCtx, param);
      }
      item->ParamText = param;
      item->Disabled = disabled;
    }
    // Linked at once, so that the menu owns everything read so far.
    if (last) {
      last->Next = item;
    } else {
      menu.Items = item;
    }
    last = item;
  }
  uint16_t defaultIndex = s.ReadU16();
  if (s.Status != stOk) return false;
  // Without a stored default the first item is taken, so a null Default comes back as the head of
  // the list.
  menu.Default = menu.Items;
  if (defaultIndex != kNoDefault) {
    TMenuItem* item = menu.Items;
    // Stops at the end of the list: index 2 of 3 items finds the last one, while index 3 runs out
    // and is damage.
    for (uint16_t i = 0; item && i < defaultIndex; ++i) item = item->Next;
    if (!item) {
      Damaged(s);
      return false;
    }
    menu.Default = item;
  }
  return true;
}

}  // namespace

void StoreMenu(TStream& s, const TMenu* menu) {
  s.WriteU8(menu ? 1 : 0);
  if (menu) StoreList(s, *menu);
}

TMenu* LoadMenu(TStream& s) {
  if (s.Status != stOk) return nullptr;
  uint8_t present = s.ReadU8();
  if (s.Status != stOk || present == 0) return nullptr;
  if (present != 1) {
    Damaged(s);
    return nullptr;
  }
  auto menu = std::make_unique<TMenu>();
  if (!LoadList(s, *menu, 1)) {
    if (s.Status == stOk) Damaged(s);
    return nullptr;
  }
  return menu.release();
}

// ---- hot letters ----

char32_t FoldLetter(char32_t ch) {
  // The small letter lies 0x20 above its capital: 0x41 becomes 0x61.
  if (ch >= U'A' && ch <= U'Z') return ch + 0x20;
  // Latin-1 capitals (except the multiplication sign) and their small letters.
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return ch + 0x20;
  return ch;
}

char32_t HotLetter(std::string_view text) {
  size_t tilde = text.find('~');
  // A tilde at the very end marks nothing. "~F~ile" gives 'F', while "~~" gives 0 below.
  if (tilde == std::string_view::npos || tilde + 1 >= text.size()) return 0;
  char32_t ch = 0;
  DecodeDisplayChar(text, tilde + 1, ch);
  return ch == U'~' ? 0 : ch;
}

char AltLetter(uint16_t keyCode) {
  // A key code with a non-zero low byte is not an Alt letter; for the rest the high byte is
  // compared with each letter's scan code.
  if ((keyCode & 0xFF) != 0) return 0;
  uint8_t scan = static_cast<uint8_t>(keyCode >> 8);
  for (char c = 'A'; c <= 'Z'; ++c) {
    if (ScanCodeOfLetter(c) == scan) return c;
  }
  return 0;
}
