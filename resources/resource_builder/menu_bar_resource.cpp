/*
 * Builds the menu bar as a tree of items from the inside out: one function per pull-down chains
 * its entries into a menu and wraps that menu in a single item, and BuildMenuBar chains those
 * items into the bar. An entry's text, key and key label come from the command's row in the
 * command table, so what is settled here is grouping and order. The order is part of the contract
 * with the running program, which finds some entries by counting, separator lines included.
 */
#include "resources/resource_builder/menu_bar_resource.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "base/command_rows.h"
#include "base/commands.h"
#include "base/help_contexts.h"
#include "tv/editors/editor_keys.h"
#include "tv/menus/menu.h"
#include "tv/platform/key_codes.h"
#include "tv/views/view_constants.h"

namespace {

// The entry of a command, as its row gives it.
TMenuItem* Item(uint16_t command) {
  const TCommandRow* row = FindCommandRow(command);
  // A command missing from the table throws instead of giving an entry without a text. The
  // resource builder does not catch this, and it happens before the rename, so an existing output
  // file is not replaced.
  if (!row) throw std::logic_error("a menu command without a row");
  // The help context is computed from the command rather than read from the row. The key that
  // triggers the command and the label that names it are separate fields, so a row can show a
  // label without binding the key here.
  return new TMenuItem(row->MenuText, command, row->KeyCode, hcCommand(command), row->KeyText);
}

// Each call makes a fresh separator, because an item is linked into one chain only; a shared one
// could not stand in two places.
TMenuItem* Line() {
  return NewLine();
}

// Returns the same type as Item, so a pull-down can stand in the bar or inside another pull-down.
// The entries must be newly made and used in this one list. The help context given here belongs to
// the item that opens the menu; the entries keep their own.
TMenuItem* PullDown(std::string_view name, std::initializer_list<TMenuItem*> items,
                    uint16_t helpCtx = hcMenus) {
  // The item carries a submenu in place of a command and has no key of its own; the letter between
  // the tildes selects it from the keyboard.
  return new TMenuItem(name, kb::NoKey, new TMenu(ChainItems(items)), helpCtx);
}

// This has to stay the first pull-down: without it "Datei" would be first and "TeX" fourth, and
// the program would look for the recent files and the compilers in the wrong menus.
TMenuItem* AccessoriesMenu() {
  return PullDown("~Z~olt", {
                                Item(cmInformation),
                                Line(),
                                Item(cmCalculator),
                                Item(cmCalendar),
                                Item(cmAsciiTable),
                                Item(cmPuzzle),
                            });
}

// Entries 16 to 20 are the recent files; the program puts the file names at their right.
TMenuItem* FileMenu() {
  // Five entries, a line, three entries, a line, four entries and a line make 15, so the first
  // recent file is entry 16. One more entry above it would move the files to 17 to 21 while the
  // program still wrote names beside 16 to 20.
  return PullDown("~D~atei", {
                                 Item(cmNew),           // 1
                                 Item(cmOpen),          // 2
                                 Item(cmOpenTex),       // 3
                                 Item(cmOpenSty),       // 4
                                 Item(cmOpenAtCursor),  // 5
                                 Line(),                // 6
                                 Item(cmSave),          // 7
                                 Item(cmSaveAs),        // 8
                                 Item(cmSaveAll),       // 9
                                 Line(),                // 10
                                 Item(cmChangeDir),     // 11
                                 Item(cmDosShell),      // 12
                                 Item(cmSaveDesktop),   // 13
                                 Item(cmLoadDesktop),   // 14
                                 Line(),                // 15
                                 Item(cmRecentFile1),   // 16
                                 Item(cmRecentFile2),   // 17
                                 Item(cmRecentFile3),   // 18
                                 Item(cmRecentFile4),   // 19
                                 Item(cmRecentFile5),   // 20
                                 Line(),                // 21
                                 Item(cmQuit),          // 22
                             });
}

// No position inside this menu is relied on, so its entries can be regrouped; the pull-down itself
// must stay third, since "TeX" is counted from the left.
TMenuItem* EditMenu() {
  return PullDown("~B~earbeiten", {
                                      Item(cmUndo),
                                      Line(),
                                      Item(cmCut),
                                      Item(cmCopy),
                                      Item(cmPaste),
                                      Item(cmClear),
                                      Item(cmShowClipboard),
                                      Line(),
                                      Item(cmSortLines),
                                      Item(cmFormatParagraphs),
                                      Item(cmInsertTextBlock),
                                      Item(cmEditTextBlocks),
                                      Item(cmSubstitutionList),
                                      Line(),
                                      Item(cmSetMarker),
                                      Item(cmGotoMarker),
                                      Item(cmSwapMarker),
                                  });
}

TMenuItem* SearchMenu() {
  return PullDown("~S~uchen", {
                                  Item(cmFind),
                                  Item(cmReplace),
                                  Item(cmSearchAgain),
                                  Line(),
                                  Item(cmGotoLine),
                                  Item(cmMatchBracket),
                                  Line(),
                                  Item(cmFirstError),
                                  Item(cmPrevError),
                                  Item(cmNextError),
                                  Item(cmLastError),
                                  Item(cmShowLog),
                              });
}

// Entry 1 shows the main TeX file at its right; the program replaces the texts of entries 5 to
// 7 by the compilers' titles and puts the tools' titles at the right of entries 13 to 15.
TMenuItem* TeXMenu() {
  // Compiler n is entry n + 3 and tool n is entry n + 12: compiler 3 is entry 6, tool 2 is entry
  // 14. Both blocks must stay unbroken and in number order, because the titles are set by position
  // while the command behind each entry is fixed here. Swapping two of them would show one title
  // and run another program.
  return PullDown("~T~eX", {
                               Item(cmSetMainFile),        // 1
                               Item(cmClearMainFile),      // 2
                               Line(),                     // 3
                               Item(cmRunCompiler),        // 4
                               Item(cmRunCompiler2),       // 5
                               Item(cmRunCompiler3),       // 6
                               Item(cmRunCompiler4),       // 7
                               Item(cmRunPreviewer),       // 8
                               Item(cmCompileAndPreview),  // 9
                               Item(cmPrintDvi),           // 10
                               Item(cmProgramCalls),       // 11
                               Line(),                     // 12
                               Item(cmRunTool1),           // 13
                               Item(cmRunTool2),           // 14
                               Item(cmRunTool3),           // 15
                               Line(),                     // 16
                               Item(cmToolDefinitions),    // 17
                               Item(cmPrintOptions),       // 18
                           });
}

// The screen modes carry check marks, so their texts begin with a blank.
TMenuItem* ScreenModeMenu() {
  // The leading blank comes from the command row, since Item passes the text on unchanged; a new
  // mode needs it there.
  return PullDown("~B~ildschirmmodus",
                  {
                      Item(cmVideoKeepMode),
                      Item(cmVideoMode80x25),
                      Item(cmVideoMode8x8),
                      Item(cmVideoMode41),
                      Item(cmVideoMode55),
                      Item(cmVideoMode55x8),
                      Item(cmVideoModeFree),
                  },
                  hcScreenModes);
}

// The screen mode submenu counts as one entry here, the fourth; its seven modes are counted only
// within their own menu.
TMenuItem* ExtrasMenu() {
  return PullDown("~E~xtras", {
                                  Item(cmEditorOptions),
                                  Item(cmEditDictionary),
                                  Line(),
                                  ScreenModeMenu(),
                                  Item(cmColors),
                                  Item(cmKeyboard),
                                  Item(cmMouse),
                                  Item(cmSound),
                              });
}

TMenuItem* WindowMenu() {
  return PullDown("~F~enster", {
                                   Item(cmTile),
                                   Item(cmCascade),
                                   Line(),
                                   Item(cmZoom),
                                   Item(cmResize),
                                   Item(cmNext),
                                   Item(cmPrev),
                                   Line(),
                                   Item(cmClose),
                                   Item(cmCloseAll),
                               });
}

// Alt+F1 is answered by the application itself, so its entry only names the key.
TMenuItem* HelpMenu() {
  // This is the eighth pull-down as stored and the ninth once the macro menu has been inserted
  // before it, so its place differs between the file and the running program.
  return PullDown("~H~ilfe", {
                                 Item(cmHelp),
                                 Item(cmHelpOnWord),
                                 Item(cmHelpLastTopic),
                                 Line(),
                                 Item(cmHelpContents),
                                 Item(cmHelpEditorKeys),
                                 Line(),
                                 Item(cmHelpSingleCharCommands),
                                 Item(cmHelpStructure),
                                 Item(cmHelpEnvironments),
                                 Item(cmHelpFonts),
                                 Item(cmHelpMathematics),
                                 Item(cmHelpSpecialChars),
                                 Item(cmHelpPageStyles),
                                 Line(),
                                 Item(cmLatexBrowser),
                             });
}

}  // namespace

std::unique_ptr<TCheckMenuBar> BuildMenuBar() {
  // The braces are evaluated from left to right, and each call finishes its whole subtree before
  // the next begins.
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
  // The right and bottom edges are exclusive: columns 0 to 79 of row 0.
  return std::make_unique<TCheckMenuBar>(TRect(0, 0, 80, 1), menu);
}
