/*
 * Holds one constant table that ties commands to their menu texts, keys and enabling rules, and
 * answers lookups and set queries by scanning it from top to bottom. The table never changes, so
 * the functions share no mutable state and can be called in any order. Rows are filled by
 * position, not by field name: the last two columns are both bool, so swapping them still compiles
 * but puts the command into the wrong set. A row added here reaches the lookup and both sets
 * without further changes.
 */
#include "base/command_rows.h"

#include <array>

#include "base/commands.h"
#include "tv/editors/editor_keys.h"
#include "tv/platform/key_codes.h"
#include "tv/views/view_constants.h"

namespace {

// In the order of the menus. Columns: command, menu text, key, key text, needs an editor
// window, disabled at start.
constexpr TCommandRow kRows[] = {
    {cmInformation, "~I~nformation...", kb::NoKey, "", false, false},
    {cmCalculator, "~R~echner", kb::NoKey, "", false, false},
    {cmCalendar, "~K~alender", kb::NoKey, "", false, false},
    {cmAsciiTable, "~A~SCII-Tabelle", kb::NoKey, "", false, false},
    {cmPuzzle, "~P~uzzle", kb::NoKey, "", false, false},
    {cmNew, "~N~eu", kb::NoKey, "", false, false},
    {cmOpen, "Ö~f~fnen...", kbF3, "F3", false, false},
    {cmOpenTex, "~T~eX-Datei öffnen...", kb::NoKey, "", false, false},
    {cmOpenSty, "St~y~-Datei öffnen...", kb::NoKey, "", false, false},
    {cmOpenAtCursor, "Datei am ~C~ursor öffnen", kbCtrlF3, "Strg+F3", true, false},
    {cmSave, "~S~peichern", kbF2, "F2", false, true},
    {cmSaveAs, "Speichern ~u~nter...", kb::NoKey, "", false, true},
    {cmSaveAll, "~A~lles speichern", kbCtrlF2, "Strg+F2", true, false},
    {cmChangeDir, "~V~erzeichnis wechseln...", kb::NoKey, "", false, false},
    {cmDosShell, "Sh~e~ll aufrufen", kb::NoKey, "", false, false},
    {cmSaveDesktop, "Desktop s~i~chern", kb::NoKey, "", false, false},
    {cmLoadDesktop, "Desktop ~l~aden", kb::NoKey, "", false, false},
    {cmRecentFile1, "~1~", kb::NoKey, "", false, false},
    {cmRecentFile2, "~2~", kb::NoKey, "", false, false},
    {cmRecentFile3, "~3~", kb::NoKey, "", false, false},
    {cmRecentFile4, "~4~", kb::NoKey, "", false, false},
    {cmRecentFile5, "~5~", kb::NoKey, "", false, false},
    {cmQuit, "~B~eenden", kbAltX, "Alt+X", false, false},
    {cmUndo, "~R~ückgängig", kb::NoKey, "Alt+Rück", false, true},
    {cmCut, "~A~usschneiden", kbShiftDel, "Shift+Entf", false, true},
    {cmCopy, "~K~opieren", kbCtrlIns, "Strg+Einfg", false, true},
    {cmPaste, "~E~infügen", kbShiftIns, "Shift+Einfg", false, true},
    {cmClear, "~L~öschen", kbCtrlDel, "Strg+Entf", false, true},
    {cmShowClipboard, "~Z~wischenablage zeigen", kb::NoKey, "", false, false},
    {cmSortLines, "Zeilen ~s~ortieren", kb::NoKey, "", false, false},
    {cmFormatParagraphs, "Absätze ~f~ormatieren", kbAltF4, "Alt+F4", true, true},
    {cmInsertTextBlock, "Te~x~tbaustein einfügen...", kbF7, "F7", true, false},
    {cmEditTextBlocks, "Textbausteine ~b~earbeiten", kb::NoKey, "", false, false},
    {cmSubstitutionList, "Ersetzungsliste an~w~enden...", kb::NoKey, "", true, false},
    {cmSetMarker, "~M~arke setzen", kbCtrlF7, "Strg+F7", true, false},
    {cmGotoMarker, "Zur Marke ~g~ehen", kbAltF7, "Alt+F7", true, false},
    {cmSwapMarker, "Marke ~t~auschen", kb::NoKey, "", true, false},
    {cmFind, "~S~uchen...", kb::NoKey, "Strg+Q F", false, true},
    {cmReplace, "~E~rsetzen...", kb::NoKey, "Strg+Q A", false, true},
    {cmSearchAgain, "~W~eitersuchen", kb::NoKey, "Strg+L", false, true},
    {cmGotoLine, "Gehe zu ~Z~eile...", kbCtrlF4, "Strg+F4", true, false},
    {cmMatchBracket, "~K~lammer-Partner", kbF4, "F4", true, false},
    {cmFirstError, "E~r~ster Fehler", kbAltF8, "Alt+F8", true, true},
    {cmPrevError, "~V~origer Fehler", kbCtrlF8, "Strg+F8", true, true},
    {cmNextError, "~N~ächster Fehler", kbF8, "F8", true, true},
    {cmLastError, "~L~etzter Fehler", kb::NoKey, "", true, true},
    {cmShowLog, "~P~rotokoll zeigen", kb::NoKey, "", true, false},
    {cmSetMainFile, "~H~aupt-TeX-Datei...", kb::NoKey, "", false, false},
    {cmClearMainFile, "Haupt-TeX-Datei ~l~öschen", kb::NoKey, "", false, false},
    {cmRunCompiler, "~T~eX-Compiler", kbF9, "F9", true, true},
    {cmRunCompiler2, "~Z~weiter Compiler", kb::NoKey, "", true, true},
    {cmRunCompiler3, "D~r~itter Compiler", kb::NoKey, "", true, true},
    {cmRunCompiler4, "~V~ierter Compiler", kb::NoKey, "", true, true},
    {cmRunPreviewer, "~P~reviewer", kbAltF9, "Alt+F9", true, true},
    {cmCompileAndPreview, "~C~ompiler + Previewer", kbCtrlF9, "Strg+F9", true, true},
    {cmPrintDvi, "DVI-~D~ruck...", kb::NoKey, "", true, true},
    {cmProgramCalls, "Programm~a~ufrufe...", kb::NoKey, "", false, false},
    {cmRunTool1, "Tool ~1~", kb::NoKey, "", true, true},
    {cmRunTool2, "Tool ~2~", kb::NoKey, "", true, true},
    {cmRunTool3, "Tool ~3~", kb::NoKey, "", true, true},
    {cmToolDefinitions, "Tool-Defi~n~itionen...", kb::NoKey, "", false, false},
    {cmPrintOptions, "Druckpara~m~eter...", kb::NoKey, "", false, false},
    {cmVideoKeepMode, " ~S~tartmodus beibehalten", kb::NoKey, "", false, false},
    {cmVideoMode80x25, " ~8~0 x 25 Zeichen", kb::NoKey, "", false, false},
    {cmVideoMode8x8, " 80 x ~5~0 Zeichen (8x8-Font)", kb::NoKey, "", false, false},
    {cmVideoMode41, " Modus ~4~1h", kb::NoKey, "", false, false},
    {cmVideoMode55, " Modus 55h (~1~32 Spalten)", kb::NoKey, "", false, false},
    {cmVideoMode55x8, " Modus 55h mit 8x8-Font (~Z~eilen x 2)", kb::NoKey, "", false, false},
    {cmVideoModeFree, " ~F~reier Modus...", kb::NoKey, "", false, false},
    {cmEditorOptions, "~E~ditor-Optionen...", kb::NoKey, "", false, false},
    {cmEditDictionary, "~S~yntax-Begriffe bearbeiten", kb::NoKey, "", false, false},
    {cmColors, "~F~arben...", kb::NoKey, "", false, false},
    {cmKeyboard, "~T~astatur...", kb::NoKey, "", false, false},
    {cmMouse, "~M~aus...", kb::NoKey, "", false, false},
    {cmSound, "~K~lang...", kb::NoKey, "", false, false},
    {cmTile, "~N~ebeneinander", kb::NoKey, "", false, false},
    {cmCascade, "Ü~b~erlappend", kb::NoKey, "", false, false},
    {cmZoom, "~Z~oom", kbF5, "F5", false, false},
    {cmResize, "~G~röße/Position", kbCtrlF5, "Strg+F5", false, false},
    {cmNext, "Nä~c~hstes", kbF6, "F6", false, false},
    {cmPrev, "~V~origes", kbCtrlF6, "Strg+F6", false, false},
    {cmClose, "~S~chließen", kbAltF3, "Alt+F3", false, false},
    {cmCloseAll, "~A~lle schließen", kb::NoKey, "", false, false},
    {cmHelp, "~H~ilfe", kbF1, "F1", false, false},
    {cmHelpOnWord, "Hilfe zum ~W~ort", kbCtrlF1, "Strg+F1", false, false},
    {cmHelpLastTopic, "~L~etzte Hilfe", kb::NoKey, "Alt+F1", false, false},
    {cmHelpContents, "~I~nhalt", kb::NoKey, "", false, false},
    {cmHelpEditorKeys, "~E~ditortasten", kb::NoKey, "", false, false},
    {cmHelpSingleCharCommands, "Einzei~c~henbefehle", kb::NoKey, "", false, false},
    {cmHelpStructure, "~G~liederung", kb::NoKey, "", false, false},
    {cmHelpEnvironments, "~U~mgebungen", kb::NoKey, "", false, false},
    {cmHelpFonts, "~S~chriften", kb::NoKey, "", false, false},
    {cmHelpMathematics, "~M~athematik", kb::NoKey, "", false, false},
    {cmHelpSpecialChars, "Sonder~z~eichen", kb::NoKey, "", false, false},
    {cmHelpPageStyles, "Sei~t~enstile", kb::NoKey, "", false, false},
    {cmLatexBrowser, "LaTeX-~B~rowser", kb::NoKey, "", false, false},
};

}  // namespace

// The span points straight at the table, which lives as long as the program, so callers may keep
// it and the string views in its rows. Its length follows the table, so adding or removing a row
// needs no count adjusted here.
std::span<const TCommandRow> CommandRows() {
  return kRows;
}

// Compares row by row and returns the address of the first match inside the table, so the pointer
// stays valid for the whole run and must not be freed. If a command were entered twice, the later
// row would never be found here, although both sets below would still read its flags. For example,
// cmOpenAtCursor (134) gives the row with kbCtrlF3 and "Strg+F3".
const TCommandRow* FindCommandRow(uint16_t command) {
  for (const TCommandRow& row : kRows)
    if (row.Command == command) return &row;
  // Callers must be ready for this result: cmRunPending (114) and the macro slot commands from
  // cmMacroStart (56372) upward, for instance, have no row.
  return nullptr;
}

// Builds a fresh set on each call from the NeedsEditor column alone; the caller owns the result,
// and changing it leaves the table untouched. The column is independent of DisabledAtStart:
// cmSaveAll is in this set but not in the start set, cmSave is the other way round, and
// cmFormatParagraphs is in both.
TCommandSet CommandsNeedingEditor() {
  TCommandSet set;
  // The flag has an effect only on commands up to 255, because the framework never disables higher
  // ones. The flagged commands numbered in base/commands.h lie between 105 and 167; setting the
  // flag on cmMouse (1007) would leave it enabled.
  for (const TCommandRow& row : kRows)
    if (row.NeedsEditor) set += row.Command;
  return set;
}

// Collects by the other flag in the same way. A row with this flag but without NeedsEditor, such
// as cmFind (82) or cmCopy, is not covered by CommandsNeedingEditor, so applying that set alone
// will not enable it again. A row with NeedsEditor alone, such as cmGotoLine, is missing here and
// is switched off only when the editor set is applied.
TCommandSet CommandsDisabledAtStart() {
  TCommandSet set;
  for (const TCommandRow& row : kRows)
    if (row.DisabledAtStart) set += row.Command;
  return set;
}
