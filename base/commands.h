// The program's command numbers. Menu bar, status line, editor windows and application all use
// these numbers; the resource file stores them, so a number never changes once shipped.
//
// The framework's own commands (cmQuit, cmClose, cmZoom, cmNext, cmPrev, cmHelp, cmCut … cmClear,
// cmTile, cmCascade, cmNew … cmCloseAll) are in tv/views/view_constants.h; the editor's cmFind,
// cmReplace, cmSearchAgain (82 to 84) and its cmUpdateTitle broadcast (523) belong to the
// framework's editor. Commands up to 255 can be disabled; the framework never disables higher
// ones.
#pragma once

#include <cstdint>

// Opening files, the main TeX file, the settings dialogs and the application's other commands,
// carried out by the application object.
inline constexpr uint16_t cmOpenTex = 103;         // file dialog on "*.TeX"
inline constexpr uint16_t cmOpenSty = 104;         // file dialog on "*.Sty"
inline constexpr uint16_t cmSetMainFile = 112;     // choose the main TeX file
inline constexpr uint16_t cmClearMainFile = 113;   // forget the main TeX file
inline constexpr uint16_t cmRunPending = 114;      // save the desktop and end for a program run
inline constexpr uint16_t cmProgramCalls = 115;    // dialog "TeX-Programaufrufe"
inline constexpr uint16_t cmPrintOptions = 116;    // dialog "TeX-Druckparameter :"
inline constexpr uint16_t cmEditorOptions = 117;   // resource dialog "EditorOptsDialog"
inline constexpr uint16_t cmOpenAtCursor = 134;    // open the file named at the cursor
inline constexpr uint16_t cmOpenNamed = 135;       // open the file the info pointer names
inline constexpr uint16_t cmEditTextBlocks = 138;  // open the text-block definition file
inline constexpr uint16_t cmRecentFile1 = 145;     // reopen recent file 1 (the most recent)
inline constexpr uint16_t cmRecentFile2 = 146;
inline constexpr uint16_t cmRecentFile3 = 147;
inline constexpr uint16_t cmRecentFile4 = 148;
inline constexpr uint16_t cmRecentFile5 = 149;
inline constexpr uint16_t cmToolDefinitions = 153;  // dialog "Tool-Definitionen"
inline constexpr uint16_t cmEditDictionary = 154;   // export the dictionary and open its text
inline constexpr uint16_t cmLatexBrowser = 161;     // open the LaTeX browser
inline constexpr uint16_t cmKeyboard = 168;         // keyboard repeat dialog
inline constexpr uint16_t cmInformation = 1002;     // the information box
inline constexpr uint16_t cmPuzzle = 1003;          // accessories
inline constexpr uint16_t cmCalendar = 1004;
inline constexpr uint16_t cmAsciiTable = 1005;
inline constexpr uint16_t cmCalculator = 1006;
inline constexpr uint16_t cmMouse = 1007;          // mouse options dialog
inline constexpr uint16_t cmColors = 1008;         // resource dialog "ColorSelectDialog"
inline constexpr uint16_t cmSaveDesktop = 1010;    // write the desktop file
inline constexpr uint16_t cmLoadDesktop = 1011;    // read the desktop file
inline constexpr uint16_t cmShowClipboard = 1012;  // show the hidden clipboard window
inline constexpr uint16_t cmSound = 1013;          // sound options dialog

// Screen modes: one command per choice of VideoChoice (0 to 6). Their menu entries carry check
// marks; the numbers divisible by 3 toggle their mark by themselves in the menu bar.
inline constexpr uint16_t cmVideoKeepMode = 9009;    // choice 0: keep the mode found at start
inline constexpr uint16_t cmVideoMode80x25 = 10003;  // choice 1: mode 3
inline constexpr uint16_t cmVideoMode8x8 = 10006;    // choice 2: mode 3 with the 8 × 8 font
inline constexpr uint16_t cmVideoMode41 = 10000;     // choice 3: mode 0x41
inline constexpr uint16_t cmVideoMode55 = 9012;      // choice 4: mode 0x55
inline constexpr uint16_t cmVideoMode55x8 = 9015;    // choice 5: mode 0x55 with the 8 × 8 font
inline constexpr uint16_t cmVideoModeFree = 9018;    // choice 6: a mode number the user enters

// Running the TeX tool chain, handled by the focused editor window; each run turns into
// cmRunPending.
inline constexpr uint16_t cmRunCompiler = 105;  // compiler 1 on the target
inline constexpr uint16_t cmRunPreviewer = 106;
inline constexpr uint16_t cmPrintDvi = 107;  // print dialog, then the DVI print program
inline constexpr uint16_t cmRunTool1 = 150;
inline constexpr uint16_t cmRunTool2 = 151;
inline constexpr uint16_t cmRunTool3 = 152;
inline constexpr uint16_t cmCompileAndPreview = 163;  // compiler 1, then the previewer
inline constexpr uint16_t cmRunCompiler2 = 165;
inline constexpr uint16_t cmRunCompiler3 = 166;
inline constexpr uint16_t cmRunCompiler4 = 167;

// Stepping through the TeX log.
inline constexpr uint16_t cmFirstError = 108;
inline constexpr uint16_t cmPrevError = 109;
inline constexpr uint16_t cmNextError = 110;
inline constexpr uint16_t cmLastError = 111;
inline constexpr uint16_t cmShowLog = 119;  // find or open the log window

// Editing commands of the LaTeX editor window.
inline constexpr uint16_t cmMatchBracket = 118;      // cursor to the partner bracket
inline constexpr uint16_t cmInsertTextBlock = 137;   // choose a text block and insert it
inline constexpr uint16_t cmSetMarker = 141;         // remember the cursor position
inline constexpr uint16_t cmGotoMarker = 142;        // go to the remembered position
inline constexpr uint16_t cmSwapMarker = 143;        // go there and remember where we were
inline constexpr uint16_t cmGotoLine = 144;          // ask for a line number and go there
inline constexpr uint16_t cmSubstitutionList = 155;  // apply a substitution list to the text
inline constexpr uint16_t cmSortLines = 156;         // sort the selected lines
inline constexpr uint16_t cmFormatParagraphs = 164;  // reflow the paragraph(s)

// Broadcasts by which the application finds and informs windows; never in a menu.
inline constexpr uint16_t cmFindFileWindow = 120;        // info: file name; the window claims
inline constexpr uint16_t cmActiveEditor = 122;          // the focused editor window claims
inline constexpr uint16_t cmEditorOptionsChanged = 139;  // editors take AutoIndent, UndoEnabled
inline constexpr uint16_t cmFindLatexBrowser = 162;      // an open LaTeX browser claims

// Help requests, answered where the application takes its events (besides cmHelp, the help
// key). Commands 125 to 133 open fixed pages of the help file.
inline constexpr uint16_t cmHelpLastTopic = 121;  // the page shown last
inline constexpr uint16_t cmHelpOnWord = 123;     // the LaTeX command at the cursor
inline constexpr uint16_t cmHelpAgain = 124;      // the page shown last (the Alt+F1 binding)
inline constexpr uint16_t cmHelpSingleCharCommands = 125;
inline constexpr uint16_t cmHelpStructure = 126;
inline constexpr uint16_t cmHelpEnvironments = 127;
inline constexpr uint16_t cmHelpFonts = 128;
inline constexpr uint16_t cmHelpMathematics = 129;
inline constexpr uint16_t cmHelpSpecialChars = 130;
inline constexpr uint16_t cmHelpEditorKeys = 131;
inline constexpr uint16_t cmHelpPageStyles = 132;
inline constexpr uint16_t cmHelpContents = 133;

// Keyboard macros (the macro menu is built at run time). Slot i (0 to 9) uses
// cmMacroStart + 3 × i, cmMacroAssign + 3 × i and cmMacroAssignRecord + 3 × i.
inline constexpr uint16_t cmMacroRecordDlg = 56370;     // record into a file chosen in a dialog
inline constexpr uint16_t cmMacroPlayDlg = 56371;       // play a file chosen in a dialog
inline constexpr uint16_t cmMacroStart = 56372;         // play the macro of slot 0
inline constexpr uint16_t cmMacroAssign = 56373;        // choose the file of slot 0
inline constexpr uint16_t cmMacroAssignRecord = 56374;  // choose the file of slot 0 and record
