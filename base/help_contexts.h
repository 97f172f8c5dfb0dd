// Help contexts of the menu entries and resource dialogs, and the ranges the status line uses.
//
// Numbering (the help file ZOLT.HLP has a page for each number it names):
//   0              no context (editor windows)
//   2 … 6          accessories and the information box
//   3 … 652        pages of the LaTeX index (31, 33, 38, 44 … 49 among them)
//   653 … 999      fixed pages: editor keys, the dialogs built at run time (654 … 728)
//   1000           the menus in general (top-level entries and pull-downs)
//   1000 + c       the menu entry of command c and the dialog it opens (1031 for cmOpen,
//                  10009 … 11006 for the screen modes)
//   56210 …        keyboard dialog and the macro menu
#pragma once

#include <cstdint>

#include "base/commands.h"

// The context of the menu entry of command c, also used by the dialog the command opens.
constexpr uint16_t hcCommand(uint16_t command) {
  return static_cast<uint16_t>(1000 + command);
}

inline constexpr uint16_t hcMenus = 1000;  // top-level entries and submenus

// Resource dialogs and their controls.
inline constexpr uint16_t hcEditorOptsDialog = hcCommand(cmEditorOptions);
inline constexpr uint16_t hcPrintDialog = hcCommand(cmPrintDvi);
inline constexpr uint16_t hcFindDialog = hcCommand(82);      // the editor's cmFind
inline constexpr uint16_t hcReplaceDialog = hcCommand(83);   // the editor's cmReplace
inline constexpr uint16_t hcFileOpenDialog = hcCommand(31);  // cmOpen
inline constexpr uint16_t hcSaveAsDialog = hcCommand(33);    // cmSaveAs
inline constexpr uint16_t hcChDirDialog = hcCommand(35);     // cmChangeDir
inline constexpr uint16_t hcColorSelectDialog = hcCommand(cmColors);
inline constexpr uint16_t hcScreenModes = hcCommand(cmVideoKeepMode);  // the screen-mode submenu

// Status-line ranges. While the focused view's context lies in one of these, the status line
// shows only the help key: menus and dialogs take the other keys themselves.
inline constexpr uint16_t hcFixedDialogsFirst = 654, hcFixedDialogsLast = 727;  // not 728
inline constexpr uint16_t hcMouseDialog = 31;  // a single context below the fixed dialogs
inline constexpr uint16_t hcCommandsFirst = 1000, hcCommandsLast = 11999;
inline constexpr uint16_t hcSettingsDialogsFirst = 56000, hcSettingsDialogsLast = 56999;
