// The facts of every command that has a menu entry, one row each: the menu builder takes the
// texts and keys from here, and the application takes from here which commands follow the
// focused editor window and which are off at start.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "tv/views/command_set.h"

struct TCommandRow {
  uint16_t Command;
  std::string_view MenuText;  // the entry's text, "~" around the hot letter
  uint16_t KeyCode;           // the key that runs it from anywhere, kb::NoKey for none
  std::string_view KeyText;   // shown at the entry's right; may name a key that the editor or
                              // the application answers itself (KeyCode kb::NoKey then)
  bool NeedsEditor;           // enabled only while an editor window has the focus
  bool DisabledAtStart;       // off until an editor window has the focus
};

// Every row, in the order of the menus.
std::span<const TCommandRow> CommandRows();
// The row of command, nullptr when it has none.
const TCommandRow* FindCommandRow(uint16_t command);

// The commands whose rows say so.
TCommandSet CommandsNeedingEditor();
TCommandSet CommandsDisabledAtStart();
