// The editor's commands and its three key tables: single keys, and the keys after the Ctrl+Q
// and Ctrl+K prefixes (WordStar style).
#pragma once

#include <cstdint>
#include <span>

// Commands the editors handle besides the clipboard commands (cmCut ... cmClear).
inline constexpr uint16_t cmFind = 82, cmReplace = 83, cmSearchAgain = 84;
inline constexpr uint16_t cmCharLeft = 500, cmCharRight = 501, cmWordLeft = 502, cmWordRight = 503,
                          cmLineStart = 504, cmLineEnd = 505, cmLineUp = 506, cmLineDown = 507,
                          cmPageUp = 508, cmPageDown = 509, cmTextStart = 510, cmTextEnd = 511,
                          cmNewLine = 512, cmBackSpace = 513, cmDelChar = 514, cmDelWord = 515,
                          cmDelStart = 516, cmDelEnd = 517, cmDelLine = 518, cmInsMode = 519,
                          cmStartSelect = 520, cmHideSelect = 521, cmIndentMode = 522,
                          cmUpdateTitle = 523;
// Block commands of the Ctrl+K table: end the marking of a block, and copy, move or delete the
// marked block at the cursor.
inline constexpr uint16_t cmEndSelect = 530, cmCopyBlock = 531, cmMoveBlock = 532,
                          cmDeleteBlock = 533;

// One entry: a key code and its command, or kbPrefix | table for a prefix key.
struct TEditorKey {
  uint16_t Key;
  uint16_t Command;
};
inline constexpr uint16_t kbPrefix = 0xFF00;
inline constexpr uint8_t kQuickTable = 1, kBlockTable = 2;

// Table 0 holds single keys; tables 1 and 2 the keys after Ctrl+Q and Ctrl+K.
std::span<const TEditorKey> EditorKeyTable(uint8_t table);

// The command (or prefix) bound to key in table, 0 when none. In the single-key table an entry
// for a control character (code below 0x20, scan code 0) matches every key with that character
// (so Ctrl+Y matches on any keyboard layout); other entries match the whole code. After a
// prefix, letters match in either case and as Ctrl+letter.
uint16_t LookUpEditorKey(uint8_t table, uint16_t key);
