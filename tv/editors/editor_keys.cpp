/*
 * Turns a key code into an editor command by searching constant tables in order, keeping no state.
 * A lookup starts in the single-key table. When the value found has kbPrefix in its high byte, the
 * low byte names the table for the next key: Ctrl+K gives 0xFF02, and B in table 2 then gives
 * cmStartSelect. The caller has to carry that table number from one key to the next.
 */
#include "tv/editors/editor_keys.h"

#include "tv/platform/key_codes.h"
#include "tv/views/view_constants.h"

namespace {

// Control characters as the single-key table lists them (character code only).
constexpr uint16_t Ctrl(char letter) {
  // Expects a capital letter: 'A' gives 1 and 'Y' gives 25.
  return static_cast<uint16_t>(letter - 'A' + 1);
}

// No entry for Ctrl+U: Alt+Backspace is the undo key.
constexpr TEditorKey kFirstKeys[] = {
    {Ctrl('A'), cmWordLeft},    {Ctrl('C'), cmPageDown},
    {Ctrl('D'), cmCharRight},   {Ctrl('E'), cmLineUp},
    {Ctrl('F'), cmWordRight},   {Ctrl('G'), cmDelChar},
    {Ctrl('H'), cmBackSpace},   {Ctrl('K'), kbPrefix | kBlockTable},
    {Ctrl('L'), cmSearchAgain}, {Ctrl('M'), cmNewLine},
    {Ctrl('O'), cmIndentMode},  {Ctrl('Q'), kbPrefix | kQuickTable},
    {Ctrl('R'), cmPageUp},      {Ctrl('S'), cmCharLeft},
    {Ctrl('T'), cmDelWord},     {Ctrl('V'), cmInsMode},
    {Ctrl('X'), cmLineDown},    {Ctrl('Y'), cmDelLine},
    {kbLeft, cmCharLeft},       {kbRight, cmCharRight},
    {kbCtrlLeft, cmWordLeft},   {kbCtrlRight, cmWordRight},
    {kbHome, cmLineStart},      {kbEnd, cmLineEnd},
    {kbUp, cmLineUp},           {kbDown, cmLineDown},
    {kbPgUp, cmPageUp},         {kbPgDn, cmPageDown},
    {kbCtrlPgUp, cmTextStart},  {kbCtrlPgDn, cmTextEnd},
    {kbCtrlHome, cmTextStart},  {kbCtrlEnd, cmTextEnd},
    {kbIns, cmInsMode},         {kbDel, cmDelChar},
    {kbShiftIns, cmPaste},      {kbShiftDel, cmCut},
    {kbCtrlIns, cmCopy},        {kbCtrlDel, cmClear},
    {kbAltBack, cmUndo},
};

// Keys are listed as capitals because LookUpEditorKey folds the typed character to one before
// comparing.
constexpr TEditorKey kQuickKeys[] = {
    {'A', cmReplace},  {'C', cmTextEnd},   {'D', cmLineEnd},   {'F', cmFind},
    {'H', cmDelStart}, {'R', cmTextStart}, {'S', cmLineStart}, {'Y', cmDelEnd},
};

constexpr TEditorKey kBlockKeys[] = {
    {'B', cmStartSelect}, {'C', cmCopyBlock}, {'H', cmHideSelect},
    {'K', cmEndSelect},   {'V', cmMoveBlock}, {'Y', cmDeleteBlock},
};

}  // namespace

std::span<const TEditorKey> EditorKeyTable(uint8_t table) {
  switch (table) {
    case kQuickTable:
      return kQuickKeys;
    case kBlockTable:
      return kBlockKeys;
    default:
      return kFirstKeys;
  }
}

uint16_t LookUpEditorKey(uint8_t table, uint16_t key) {
  uint8_t ch = key & 0xFF;
  if (table != 0) {
    // After a prefix: Ctrl+B, b and B are all "B".
    if (ch >= 1 && ch <= 26) ch = static_cast<uint8_t>(ch + 'A' - 1);
    if (ch >= 'a' && ch <= 'z') ch = static_cast<uint8_t>(ch - 'a' + 'A');
    // A key without a character code matches nothing after a prefix.
    if (ch == 0) return 0;
    for (const TEditorKey& entry : EditorKeyTable(table)) {
      if (entry.Key == ch) return entry.Command;
    }
    return 0;
  }
  for (const TEditorKey& entry : kFirstKeys) {
    bool control_entry = entry.Key < 0x20;
    // Control entries compare the low byte alone and stand first in the table, so they win over an
    // entry for the full code.
    if (control_entry ? (ch == entry.Key) : (key == entry.Key)) return entry.Command;
  }
  return 0;
}
