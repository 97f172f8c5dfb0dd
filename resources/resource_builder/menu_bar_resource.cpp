#include "resources/resource_builder/menu_bar_resource.h"

#include <initializer_list>
#include <string_view>

#include "base/commands.h"
#include "base/help_contexts.h"
#include "tv/menus/menu.h"
#include "tv/platform/key_codes.h"
#include "tv/views/view_constants.h"

namespace {

// The framework editor's search commands.
// TODO(editor header): use cmFind, cmReplace, cmSearchAgain of the framework's editor header
// once it is in the tree.
constexpr uint16_t kEditorFind = 82, kEditorReplace = 83, kEditorSearchAgain = 84;

// A command entry. keyCode runs the command from anywhere; keyText is shown at the right (it
// may name a key that the editor or the application handles itself, with keyCode 0).
TMenuItem* Item(std::string_view name, uint16_t command, uint16_t keyCode = kb::NoKey,
                std::string_view keyText = {}) {
  return new TMenuItem(name, command, keyCode, hcCommand(command), keyText);
}

TMenuItem* Line() {
  return NewLine();
}

TMenuItem* PullDown(std::string_view name, std::initializer_list<TMenuItem*> items,
                    uint16_t helpCtx = hcMenus) {
  return new TMenuItem(name, kb::NoKey, new TMenu(ChainItems(items)), helpCtx);
}

TMenuItem* AccessoriesMenu() {
  return PullDown("~Z~olt", {
                                Item("~I~nformation...", cmInformation),
                                Line(),
                                Item("~R~echner", cmCalculator),
                                Item("~K~alender", cmCalendar),
                                Item("~A~SCII-Tabelle", cmAsciiTable),
                                Item("~P~uzzle", cmPuzzle),
                            });
}

// Entries 16 to 20 are the recent files; the program puts the file names at their right.
TMenuItem* FileMenu() {
  return PullDown("~D~atei", {
                                 Item("~N~eu", cmNew),                             // 1
                                 Item("Ö~f~fnen...", cmOpen, kbF3, "F3"),          // 2
                                 Item("~T~eX-Datei öffnen...", cmOpenTex),         // 3
                                 Item("St~y~-Datei öffnen...", cmOpenSty),         // 4
                                 Item("Datei am ~C~ursor öffnen", cmOpenAtCursor,  // 5
                                      kbCtrlF3, "Strg+F3"),
                                 Line(),                                         // 6
                                 Item("~S~peichern", cmSave, kbF2, "F2"),        // 7
                                 Item("Speichern ~u~nter...", cmSaveAs),         // 8
                                 Item("~A~lles speichern", cmSaveAll, kbCtrlF2,  // 9
                                      "Strg+F2"),
                                 Line(),                                          // 10
                                 Item("~V~erzeichnis wechseln...", cmChangeDir),  // 11
                                 Item("Sh~e~ll aufrufen", cmDosShell),            // 12
                                 Item("Desktop s~i~chern", cmSaveDesktop),        // 13
                                 Item("Desktop ~l~aden", cmLoadDesktop),          // 14
                                 Line(),                                          // 15
                                 Item("~1~", cmRecentFile1),                      // 16
                                 Item("~2~", cmRecentFile2),                      // 17
                                 Item("~3~", cmRecentFile3),                      // 18
                                 Item("~4~", cmRecentFile4),                      // 19
                                 Item("~5~", cmRecentFile5),                      // 20
                                 Line(),                                          // 21
                                 Item("~B~eenden", cmQuit, kbAltX, "Alt+X"),      // 22
                             });
}

TMenuItem* EditMenu() {
  return PullDown("~B~earbeiten",
                  {
                      Item("~R~ückgängig", cmUndo, kb::NoKey, "Alt+Rück"),
                      Line(),
                      Item("~A~usschneiden", cmCut, kbShiftDel, "Shift+Entf"),
                      Item("~K~opieren", cmCopy, kbCtrlIns, "Strg+Einfg"),
                      Item("~E~infügen", cmPaste, kbShiftIns, "Shift+Einfg"),
                      Item("~L~öschen", cmClear, kbCtrlDel, "Strg+Entf"),
                      Item("~Z~wischenablage zeigen", cmShowClipboard),
                      Line(),
                      Item("Zeilen ~s~ortieren", cmSortLines),
                      Item("Absätze ~f~ormatieren", cmFormatParagraphs, kbAltF4, "Alt+F4"),
                      Item("Te~x~tbaustein einfügen...", cmInsertTextBlock, kbF7, "F7"),
                      Item("Textbausteine ~b~earbeiten", cmEditTextBlocks),
                      Item("Ersetzungsliste an~w~enden...", cmSubstitutionList),
                      Line(),
                      Item("~M~arke setzen", cmSetMarker, kbCtrlF7, "Strg+F7"),
                      Item("Zur Marke ~g~ehen", cmGotoMarker, kbAltF7, "Alt+F7"),
                      Item("Marke ~t~auschen", cmSwapMarker),
                  });
}

TMenuItem* SearchMenu() {
  return PullDown("~S~uchen", {
                                  Item("~S~uchen...", kEditorFind, kb::NoKey, "Strg+Q F"),
                                  Item("~E~rsetzen...", kEditorReplace, kb::NoKey, "Strg+Q A"),
                                  Item("~W~eitersuchen", kEditorSearchAgain, kb::NoKey, "Strg+L"),
                                  Line(),
                                  Item("Gehe zu ~Z~eile...", cmGotoLine, kbCtrlF4, "Strg+F4"),
                                  Item("~K~lammer-Partner", cmMatchBracket, kbF4, "F4"),
                                  Line(),
                                  Item("E~r~ster Fehler", cmFirstError, kbAltF8, "Alt+F8"),
                                  Item("~V~origer Fehler", cmPrevError, kbCtrlF8, "Strg+F8"),
                                  Item("~N~ächster Fehler", cmNextError, kbF8, "F8"),
                                  Item("~L~etzter Fehler", cmLastError),
                                  Item("~P~rotokoll zeigen", cmShowLog),
                              });
}

// Entry 1 shows the main TeX file at its right; the program replaces the texts of entries 5 to
// 7 by the compilers' titles and puts the tools' titles at the right of entries 13 to 15.
TMenuItem* TeXMenu() {
  return PullDown("~T~eX", {
                               Item("~H~aupt-TeX-Datei...", cmSetMainFile),             // 1
                               Item("Haupt-TeX-Datei ~l~öschen", cmClearMainFile),      // 2
                               Line(),                                                  // 3
                               Item("~T~eX-Compiler", cmRunCompiler, kbF9, "F9"),       // 4
                               Item("~Z~weiter Compiler", cmRunCompiler2),              // 5
                               Item("D~r~itter Compiler", cmRunCompiler3),              // 6
                               Item("~V~ierter Compiler", cmRunCompiler4),              // 7
                               Item("~P~reviewer", cmRunPreviewer, kbAltF9, "Alt+F9"),  // 8
                               Item("~C~ompiler + Previewer", cmCompileAndPreview,      // 9
                                    kbCtrlF9, "Strg+F9"),
                               Item("DVI-~D~ruck...", cmPrintDvi),                 // 10
                               Item("Programm~a~ufrufe...", cmProgramCalls),       // 11
                               Line(),                                             // 12
                               Item("Tool ~1~", cmRunTool1),                       // 13
                               Item("Tool ~2~", cmRunTool2),                       // 14
                               Item("Tool ~3~", cmRunTool3),                       // 15
                               Line(),                                             // 16
                               Item("Tool-Defi~n~itionen...", cmToolDefinitions),  // 17
                               Item("Druckpara~m~eter...", cmPrintOptions),        // 18
                           });
}

// The screen modes carry check marks, so their texts begin with a blank.
TMenuItem* ScreenModeMenu() {
  return PullDown("~B~ildschirmmodus",
                  {
                      Item(" ~S~tartmodus beibehalten", cmVideoKeepMode),
                      Item(" ~8~0 x 25 Zeichen", cmVideoMode80x25),
                      Item(" 80 x ~5~0 Zeichen (8x8-Font)", cmVideoMode8x8),
                      Item(" Modus ~4~1h", cmVideoMode41),
                      Item(" Modus 55h (~1~32 Spalten)", cmVideoMode55),
                      Item(" Modus 55h mit 8x8-Font (~Z~eilen x 2)", cmVideoMode55x8),
                      Item(" ~F~reier Modus...", cmVideoModeFree),
                  },
                  hcScreenModes);
}

TMenuItem* ExtrasMenu() {
  return PullDown("~E~xtras", {
                                  Item("~E~ditor-Optionen...", cmEditorOptions),
                                  Item("~S~yntax-Begriffe bearbeiten", cmEditDictionary),
                                  Line(),
                                  ScreenModeMenu(),
                                  Item("~F~arben...", cmColors),
                                  Item("~T~astatur...", cmKeyboard),
                                  Item("~M~aus...", cmMouse),
                                  Item("~K~lang...", cmSound),
                              });
}

TMenuItem* WindowMenu() {
  return PullDown("~F~enster", {
                                   Item("~N~ebeneinander", cmTile),
                                   Item("Ü~b~erlappend", cmCascade),
                                   Line(),
                                   Item("~Z~oom", cmZoom, kbF5, "F5"),
                                   Item("~G~röße/Position", cmResize, kbCtrlF5, "Strg+F5"),
                                   Item("Nä~c~hstes", cmNext, kbF6, "F6"),
                                   Item("~V~origes", cmPrev, kbCtrlF6, "Strg+F6"),
                                   Line(),
                                   Item("~S~chließen", cmClose, kbAltF3, "Alt+F3"),
                                   Item("~A~lle schließen", cmCloseAll),
                               });
}

// Alt+F1 is answered by the application itself, so its entry only names the key.
TMenuItem* HelpMenu() {
  return PullDown("~H~ilfe", {
                                 Item("~H~ilfe", cmHelp, kbF1, "F1"),
                                 Item("Hilfe zum ~W~ort", cmHelpOnWord, kbCtrlF1, "Strg+F1"),
                                 Item("~L~etzte Hilfe", cmHelpLastTopic, kb::NoKey, "Alt+F1"),
                                 Line(),
                                 Item("~I~nhalt", cmHelpContents),
                                 Item("~E~ditortasten", cmHelpEditorKeys),
                                 Line(),
                                 Item("Einzei~c~henbefehle", cmHelpSingleCharCommands),
                                 Item("~G~liederung", cmHelpStructure),
                                 Item("~U~mgebungen", cmHelpEnvironments),
                                 Item("~S~chriften", cmHelpFonts),
                                 Item("~M~athematik", cmHelpMathematics),
                                 Item("Sonder~z~eichen", cmHelpSpecialChars),
                                 Item("Sei~t~enstile", cmHelpPageStyles),
                                 Line(),
                                 Item("LaTeX-~B~rowser", cmLatexBrowser),
                             });
}

}  // namespace

std::unique_ptr<TCheckMenuBar> BuildMenuBar() {
  auto* menu = new TMenu(ChainItems({
      AccessoriesMenu(),
      FileMenu(),
      EditMenu(),
      SearchMenu(),
      TeXMenu(),
      ExtrasMenu(),
      WindowMenu(),
      // The macro menu goes here at run time.
      HelpMenu(),
  }));
  return std::make_unique<TCheckMenuBar>(TRect(0, 0, 80, 1), menu);
}
