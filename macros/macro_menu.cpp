/*
 * Builds the macro menu as linked items, hooks it into an existing menu and finds a slot's entry
 * in it again. The lookup goes by position alone, so it depends on the order in which NewMacroMenu
 * chains the items.
 */
#include "macros/macro_menu.h"

#include "base/commands.h"
#include "base/help_contexts.h"
#include "macros/macro_names.h"
#include "tv/menus/menu.h"
#include "tv/platform/key_codes.h"

uint8_t MacroMenuPos = 255;

std::string MacroSlotPrefix(size_t slot) {
  const char digit = static_cast<char>('0' + (slot + 1) % 10);
  return std::string("~") + digit + "~: ";
}

TMenuItem* NewMacroMenu(const TMacroSlots& slots) {
  TMenuItem* slotItems = nullptr;
  // Runs from the last slot to the first because each new item takes the chain built so far as its
  // successor; slot 0 ends up at the head.
  for (size_t i = kMacroSlotCount; i-- > 0;) {
    const auto offset = static_cast<uint16_t>(3 * i);
    const auto key = static_cast<uint16_t>(kbShiftF1 + 0x100 * i);
    TMenuItem* entries = ChainItems({
        new TMenuItem("~S~tarten", cmMacroStart + offset, key, hcMacroStart,
                      "Shift+F" + std::to_string(i + 1)),
        new TMenuItem("~F~estlegen...", cmMacroAssign + offset, kb::NoKey, hcMacroAssign),
        new TMenuItem("~A~ufnehmen...", cmMacroAssignRecord + offset, kb::NoKey,
                      hcMacroAssignRecord),
    });
    slotItems = new TMenuItem(MacroSlotPrefix(i) + MacroSlotTitle(slots[i]), kb::NoKey,
                              new TMenu(entries), hcMacroSlot, slotItems);
  }
  // slotItems is already a chain of ten, so it stands last and brings the other slots with it.
  TMenuItem* items = ChainItems({
      new TMenuItem("~A~ufzeichnen...", cmMacroRecordDlg, kb::NoKey, hcMacroRecordDlg),
      new TMenuItem("~W~iedergeben...", cmMacroPlayDlg, kb::NoKey, hcMacroPlayDlg),
      NewLine(),
      slotItems,
  });
  return new TMenuItem("Ma~c~ros", kb::NoKey, new TMenu(items), hcMacroMenu);
}

void InsertMacroMenu(TMenu& menu, TMenuItem* item, uint8_t pos) {
  if (!menu.Items || pos == 0) {
    item->Next = menu.Items;
    menu.Items = item;
    if (!menu.Default) menu.Default = item;
    return;
  }
  TMenuItem* after = menu.Items;
  // Position 2 takes one step, to the second entry; a position past the end, such as 255, stops at
  // the last one.
  for (int n = 1; n < pos && after->Next; ++n) after = after->Next;
  item->Next = after->Next;
  after->Next = item;
}

TMenuItem* MacroSlotEntry(TMenuItem* macroMenu, size_t slot) {
  if (!macroMenu || !macroMenu->SubMenu) return nullptr;
  TMenuItem* entry = macroMenu->SubMenu->Items;
  // Slot 2 is five steps from the head. Items added before the slots in NewMacroMenu would change
  // the 3.
  for (size_t n = 0; entry && n < slot + 3; ++n) entry = entry->Next;
  return entry;
}
