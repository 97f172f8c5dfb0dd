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
#include "tv/editors/editor_keys.h"   // cmFind, cmReplace
#include "tv/views/view_constants.h"  // cmOpen, cmSaveAs, cmChangeDir

// The context of the menu entry of command c, also used by the dialog the command opens.
constexpr uint16_t hcCommand(uint16_t command) {
  return static_cast<uint16_t>(1000 + command);
}

inline constexpr uint16_t hcMenus = 1000;  // top-level entries and submenus

// Resource dialogs and their controls.
inline constexpr uint16_t hcEditorOptsDialog = hcCommand(cmEditorOptions);
inline constexpr uint16_t hcPrintDialog = hcCommand(cmPrintDvi);
inline constexpr uint16_t hcFindDialog = hcCommand(cmFind);
inline constexpr uint16_t hcReplaceDialog = hcCommand(cmReplace);
inline constexpr uint16_t hcFileOpenDialog = hcCommand(cmOpen);
inline constexpr uint16_t hcSaveAsDialog = hcCommand(cmSaveAs);
inline constexpr uint16_t hcChDirDialog = hcCommand(cmChangeDir);
inline constexpr uint16_t hcColorSelectDialog = hcCommand(cmColors);
inline constexpr uint16_t hcScreenModes = hcCommand(cmVideoKeepMode);  // the screen-mode submenu

// The accessories' windows.
inline constexpr uint16_t hcPuzzle = 2, hcCalculator = 3, hcCalendar = 4, hcAsciiTable = 5;

// Fixed pages of the help file.
inline constexpr uint16_t hcMouseOptions = 31;   // the mouse options dialog
inline constexpr uint16_t hcHelpContents = 33;   // the contents page
inline constexpr uint16_t hcEditorKeys = 653;    // the editor's keys (help command 131)
inline constexpr uint16_t hcLatexBrowser = 728;  // the LaTeX browser window
// The help window itself: a context of the commands' range, so that the status line leaves it
// its own keys (Alt+F1 goes back to the previous page there).
inline constexpr uint16_t hcHelpWindow = hcCommand(cmHelp);

// The LaTeX overview pages that the Hilfe menu opens (38 and 49 are LaTeX index entries too).
inline constexpr uint16_t hcPageStyles = 38;               // "pagestyles"
inline constexpr uint16_t hcSectioning = 44;               // the sectioning commands
inline constexpr uint16_t hcEnvironments = 45;             // the environments
inline constexpr uint16_t hcFonts = 46;                    // fonts and sizes
inline constexpr uint16_t hcMathematics = 47;              // formulas
inline constexpr uint16_t hcSpecialCharacters = 48;        // special characters and German text
inline constexpr uint16_t hcSingleCharacterCommands = 49;  // "Einzeichenbefehle"
inline constexpr uint16_t hcAbout = 6;                     // "About": the information box's page

// The dialogs built at run time, and their fields.
inline constexpr uint16_t hcProgramCalls = 654;   // "TeX-Programaufrufe"
inline constexpr uint16_t hcCompilerCall1 = 655;  // compiler 1's command line
inline constexpr uint16_t hcCompilerCall = 656;   // compilers 2 to 4: command lines
inline constexpr uint16_t hcCompilerTitle = 657;  // compilers 2 to 4: menu titles
inline constexpr uint16_t hcPreviewerCall = 659;
inline constexpr uint16_t hcDviPrintCall = 660;
inline constexpr uint16_t hcPrintOptions = 661;  // "TeX-Druckparameter :"
inline constexpr uint16_t hcOptStartPage = 662, hcOptEndPage = 663, hcOptEvenPages = 664,
                          hcOptOddPages = 665, hcOptCopies = 666, hcOptRepetitions = 667;
inline constexpr uint16_t hcToolDefinitions = 668;  // "Tool-Definitionen"
inline constexpr uint16_t hcToolTitle = 669, hcToolCall = 670;
inline constexpr uint16_t hcFreeVideoMode = 678;      // "Freier Videomodus"
inline constexpr uint16_t hcGoToLine = 686;           // "Gehe zur"
inline constexpr uint16_t hcSoundOptions = 709;       // the sound options dialog
inline constexpr uint16_t hcKeyboardOptions = 56210;  // the keyboard dialog

// The macro menu and its entries.
inline constexpr uint16_t hcMacroMenu = 56310;          // "Ma~c~ros"
inline constexpr uint16_t hcMacroPlayDlg = 56311;       // "~W~iedergeben..."
inline constexpr uint16_t hcMacroRecordDlg = 56312;     // "~A~ufzeichnen..."
inline constexpr uint16_t hcMacroAssignRecord = 56313;  // a slot's "~A~ufnehmen..."
inline constexpr uint16_t hcMacroStart = 56314;         // a slot's "~S~tarten"
inline constexpr uint16_t hcMacroAssign = 56315;        // a slot's "~F~estlegen..."
inline constexpr uint16_t hcMacroSlot = 56316;          // each slot's submenu

// Status-line ranges. While the focused view's context lies in one of these, the status line
// shows only the help key: menus and dialogs take the other keys themselves.
inline constexpr uint16_t hcFixedDialogsFirst = 654, hcFixedDialogsLast = 727;  // not 728
inline constexpr uint16_t hcMouseDialog = hcMouseOptions;  // one context below the fixed dialogs
inline constexpr uint16_t hcCommandsFirst = 1000, hcCommandsLast = 11999;
inline constexpr uint16_t hcSettingsDialogsFirst = 56000, hcSettingsDialogsLast = 56999;
