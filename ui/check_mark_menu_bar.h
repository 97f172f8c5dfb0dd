// The program's menu bar: the framework's menu bar under its own stream type, so that the
// resource file's "MenuBar" is this class. Entries meant to carry a check mark begin with a
// blank; the mark is written in place of that blank.
#pragma once

#include <cstdint>

#include "tv/menus/menu_view.h"

// Character that marks a checked entry (code page 437 "√"), in place of the leading blank.
inline constexpr char CheckMark = static_cast<char>(251);
// Commands above 8999, at most this and divisible by 3 toggle their entry's mark by themselves.
inline constexpr uint16_t MaxCheckCommand = 20000;

// True for a command that toggles its entry's mark whenever it is issued.
constexpr bool SelfTogglingCommand(uint16_t command) {
  return command > 8999 && command <= MaxCheckCommand && command % 3 == 0;
}

// Menu bar whose entries can carry check marks. It adds no fields: it stores and loads exactly
// as the framework's menu bar does.
class TCheckMenuBar : public TMenuBar {
 public:
  static constexpr uint16_t kStreamType = 6040;

  TCheckMenuBar(const TRect& bounds, TMenu* menu) : TMenuBar(bounds, menu) {}
  explicit TCheckMenuBar(TStream& s) : TMenuBar(s) {}

  // A self-toggling command flips its entry's mark as soon as it is issued (the bar sees
  // commands before the focused view), whoever carries it out; then the menu bar's handling.
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override { return kStreamType; }
  void Store(TStream& s) const override;
};

// The name the application code may use as well.
using TCheckMarkMenuBar = TCheckMenuBar;

// The check marks of a menu tree, by command. Disabled entries (the entry's flag or the
// program's command set) are never found, so they are neither checked nor unchecked.

// The first enabled entry with command, depth first in menu order; nullptr for none.
TMenuItem* FindMenuItem(TMenu* menu, uint16_t command);
bool IsChecked(TMenu* menu, uint16_t command);
// Each returns whether an entry was found.
bool CheckItem(TMenu* menu, uint16_t command);
bool UncheckItem(TMenu* menu, uint16_t command);
bool ToggleItem(TMenu* menu, uint16_t command);

// Registers TCheckMenuBar under 6040. Calling it again changes nothing.
void RegisterCheckMenuBar();
