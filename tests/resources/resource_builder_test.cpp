// The resource file that the build writes into the program directory: every resource loads,
// in the classes and the shape the program relies on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/register_program.h"
#include "base/commands.h"
#include "base/help_contexts.h"
#include "base/message_numbers.h"
#include "tv/help/help_file.h"
#include "tv/menus/menu.h"
#include "tv/menus/status_line.h"
#include "tv/objects/buf_stream.h"
#include "tv/objects/resource_file.h"
#include "tv/objects/string_list.h"
#include "tv/platform/key_codes.h"
#include "tv/views/draw_buffer.h"
#include "tv/views/view_constants.h"
#include "ui/check_mark_menu_bar.h"

namespace {

const std::string kResourcePath = std::string(ZOLT_PROGRAM_DIR) + "/ZOLT.TVR";

std::vector<TMenuItem*> Entries(const TMenu* menu) {
  std::vector<TMenuItem*> items;
  for (TMenuItem* i = menu ? menu->Items : nullptr; i; i = i->Next) items.push_back(i);
  return items;
}

// Calls fn for every entry of the tree, with the pull-down it belongs to.
template <class Fn>
void ForEachEntry(const TMenu* menu, Fn fn) {
  for (TMenuItem* i : Entries(menu)) {
    fn(menu, i);
    if (i->SubMenu) ForEachEntry(i->SubMenu, fn);
  }
}

// The hot letter of a text as the menus find it, ASCII letters folded to lower case.
char32_t FoldedHotLetter(const std::string& name) {
  char32_t c = HotLetter(name);
  return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
}

class ResourceBuilderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterProgramTypes(); }

  void SetUp() override {
    file_ = std::make_unique<TResourceFile>(
        std::make_unique<TBufStream>(kResourcePath, stOpenRead, 4096));
    ASSERT_EQ(file_->Stream().Status, stOk) << kResourcePath << " is missing or damaged";
  }

  template <class T>
  std::unique_ptr<T> Load(const char* name) {
    std::unique_ptr<TStreamable> obj(file_->Get(name));
    EXPECT_EQ(file_->Stream().Status, stOk) << name;
    auto* typed = dynamic_cast<T*>(obj.get());
    if (typed) obj.release();
    return std::unique_ptr<T>(typed);
  }

  std::unique_ptr<TResourceFile> file_;
};

class MenuBarTest : public ResourceBuilderTest {
 protected:
  void SetUp() override {
    ResourceBuilderTest::SetUp();
    bar_ = Load<TCheckMenuBar>("MenuBar");
    ASSERT_NE(bar_, nullptr) << "\"MenuBar\" is not a check-mark menu bar";
    ASSERT_NE(bar_->Menu, nullptr);
  }
  // Top-level entry n (from 1).
  TMenuItem* TopLevel(size_t n) {
    auto top = Entries(bar_->Menu);
    return n <= top.size() ? top[n - 1] : nullptr;
  }
  // The commands of pull-down n's entries, in order (0 for separators and submenus).
  std::vector<uint16_t> PullDownCommands(size_t n) {
    std::vector<uint16_t> commands;
    TMenuItem* top = TopLevel(n);
    if (top && top->SubMenu)
      for (TMenuItem* i : Entries(top->SubMenu)) commands.push_back(i->Command);
    return commands;
  }
  std::unique_ptr<TCheckMenuBar> bar_;
};

TEST_F(ResourceBuilderTest, HoldsTheNamedResources) {
  std::set<std::string> names;
  for (int i = 0; i < file_->Count(); ++i) names.insert(file_->KeyAt(i));
  // "FindDialog" and "ReplaceDialog" join once their classes exist.
  for (const char* name : {"MenuBar", "StatusLine", "Strings", "EditorOptsDialog", "PrintDialog",
                           "FileOpenDialog", "FileOpenDialogTeX", "FileOpenDialogSty",
                           "FileOpenDialogSub", "SaveAsDialog", "ChDirDialog", "ColorSelectDialog"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(MenuBarTest, HasTheShapeTheProgramRelies) {
  auto top = Entries(bar_->Menu);
  // Five at least, and one after the seventh, behind which the macro menu goes.
  ASSERT_GE(top.size(), 8u);
  for (TMenuItem* item : top) EXPECT_NE(item->SubMenu, nullptr) << item->Name;

  auto file = PullDownCommands(2);
  ASSERT_GE(file.size(), 20u);
  EXPECT_EQ(std::vector<uint16_t>(file.begin() + 15, file.begin() + 20),
            (std::vector<uint16_t>{145, 146, 147, 148, 149}));

  auto tex = PullDownCommands(5);
  ASSERT_GE(tex.size(), 15u);
  EXPECT_EQ(tex[0], 112);
  EXPECT_EQ(std::vector<uint16_t>(tex.begin() + 4, tex.begin() + 7),
            (std::vector<uint16_t>{165, 166, 167}));
  EXPECT_EQ(std::vector<uint16_t>(tex.begin() + 12, tex.begin() + 15),
            (std::vector<uint16_t>{150, 151, 152}));
}

TEST_F(MenuBarTest, CheckMarkEntriesAndOnlyThoseBeginWithABlank) {
  const std::set<uint16_t> marked = {9009, 9012, 9015, 9018, 10000, 10003, 10006};
  int found = 0;
  ForEachEntry(bar_->Menu, [&](const TMenu*, TMenuItem* item) {
    if (item->IsSeparator()) return;
    uint16_t c = item->Command;
    // Commands that toggle their mark by themselves need the blank as well.
    bool selfToggling = c > 8999 && c <= MaxCheckCommand && c % 3 == 0;
    bool wantsMark = marked.count(c) || selfToggling;
    found += marked.count(c);
    ASSERT_FALSE(item->Name.empty());
    EXPECT_EQ(item->Name[0] == ' ', wantsMark) << "\"" << item->Name << "\" command " << c;
  });
  EXPECT_EQ(found, 7);
}

// Every command the user reaches through the menu, with its number: each appears exactly once.
TEST_F(MenuBarTest, EveryMenuCommandHasOneEntry) {
  const std::map<uint16_t, uint16_t> commands = {
      // Framework commands.
      {cmQuit, 1},
      {cmClose, 4},
      {cmZoom, 5},
      {cmResize, 6},
      {cmNext, 7},
      {cmPrev, 8},
      {cmHelp, 9},
      {cmCut, 20},
      {cmCopy, 21},
      {cmPaste, 22},
      {cmUndo, 23},
      {cmClear, 24},
      {cmTile, 25},
      {cmCascade, 26},
      {cmNew, 30},
      {cmOpen, 31},
      {cmSave, 32},
      {cmSaveAs, 33},
      {cmSaveAll, 34},
      {cmChangeDir, 35},
      {cmDosShell, 36},
      {cmCloseAll, 37},
      {82, 82},
      {83, 83},
      {84, 84},  // the editor's find, replace, search again
      // Application command table.
      {cmOpenTex, 103},
      {cmOpenSty, 104},
      {cmSetMainFile, 112},
      {cmClearMainFile, 113},
      {cmProgramCalls, 115},
      {cmPrintOptions, 116},
      {cmEditorOptions, 117},
      {cmOpenAtCursor, 134},
      {cmEditTextBlocks, 138},
      {cmRecentFile1, 145},
      {cmRecentFile2, 146},
      {cmRecentFile3, 147},
      {cmRecentFile4, 148},
      {cmRecentFile5, 149},
      {cmToolDefinitions, 153},
      {cmEditDictionary, 154},
      {cmLatexBrowser, 161},
      {cmKeyboard, 168},
      {cmInformation, 1002},
      {cmPuzzle, 1003},
      {cmCalendar, 1004},
      {cmAsciiTable, 1005},
      {cmCalculator, 1006},
      {cmMouse, 1007},
      {cmColors, 1008},
      {cmSaveDesktop, 1010},
      {cmLoadDesktop, 1011},
      {cmShowClipboard, 1012},
      {cmSound, 1013},
      // Screen modes.
      {cmVideoKeepMode, 9009},
      {cmVideoMode80x25, 10003},
      {cmVideoMode8x8, 10006},
      {cmVideoMode41, 10000},
      {cmVideoMode55, 9012},
      {cmVideoMode55x8, 9015},
      {cmVideoModeFree, 9018},
      // Tool chain and log.
      {cmRunCompiler, 105},
      {cmRunPreviewer, 106},
      {cmPrintDvi, 107},
      {cmRunTool1, 150},
      {cmRunTool2, 151},
      {cmRunTool3, 152},
      {cmCompileAndPreview, 163},
      {cmRunCompiler2, 165},
      {cmRunCompiler3, 166},
      {cmRunCompiler4, 167},
      {cmFirstError, 108},
      {cmPrevError, 109},
      {cmNextError, 110},
      {cmLastError, 111},
      {cmShowLog, 119},
      // Editor window.
      {cmMatchBracket, 118},
      {cmInsertTextBlock, 137},
      {cmSetMarker, 141},
      {cmGotoMarker, 142},
      {cmSwapMarker, 143},
      {cmGotoLine, 144},
      {cmSubstitutionList, 155},
      {cmSortLines, 156},
      {cmFormatParagraphs, 164},
      // Help (124 is the status line's Alt+F1).
      {cmHelpLastTopic, 121},
      {cmHelpOnWord, 123},
      {cmHelpSingleCharCommands, 125},
      {cmHelpStructure, 126},
      {cmHelpEnvironments, 127},
      {cmHelpFonts, 128},
      {cmHelpMathematics, 129},
      {cmHelpSpecialChars, 130},
      {cmHelpEditorKeys, 131},
      {cmHelpPageStyles, 132},
      {cmHelpContents, 133},
  };
  std::map<uint16_t, int> seen;
  ForEachEntry(bar_->Menu, [&](const TMenu*, TMenuItem* item) {
    if (item->Command) ++seen[item->Command];
  });
  for (auto [constant, number] : commands) {
    EXPECT_EQ(constant, number);
    EXPECT_EQ(seen[number], 1) << "command " << number;
  }
  // Nothing else: internal commands and broadcasts (114, 120, 122, 135, 139, 140, 162) stay
  // out of the menu, and so does a mistyped number.
  for (auto [command, count] : seen)
    EXPECT_TRUE(commands.count(command)) << "unexpected command " << command;
}

TEST_F(MenuBarTest, EntriesHaveHotLettersHelpContextsAndDistinctKeys) {
  std::map<uint16_t, uint16_t> keyCommand;
  ForEachEntry(bar_->Menu, [&](const TMenu* menu, TMenuItem* item) {
    if (item->IsSeparator()) return;
    EXPECT_NE(HotLetter(item->Name), 0u) << item->Name;
    if (item->Command) {
      EXPECT_EQ(item->HelpCtx, hcCommand(item->Command)) << item->Name;
    } else {
      EXPECT_TRUE(item->HelpCtx == hcMenus || item->HelpCtx == hcScreenModes) << item->Name;
    }
    EXPECT_FALSE(item->Disabled) << item->Name;
    if (item->KeyCode) {
      EXPECT_FALSE(item->ParamText.empty()) << item->Name << " has a key but no key text";
      EXPECT_TRUE(keyCommand.emplace(item->KeyCode, item->Command).second)
          << item->Name << ": key 0x" << std::hex << item->KeyCode << " bound twice";
      // Shift+F1 to Shift+F10 belong to the macro slots.
      EXPECT_FALSE(item->KeyCode >= kbShiftF1 && item->KeyCode <= kbShiftF10) << item->Name;
    }
  });
  // The recent files and tools show names at their right; the program points their key texts
  // there, so they carry none of their own.
  for (uint16_t c : {145, 146, 147, 148, 149, 150, 151, 152, 112}) {
    ForEachEntry(bar_->Menu, [&](const TMenu*, TMenuItem* item) {
      if (item->Command == c) {
        EXPECT_TRUE(item->ParamText.empty()) << item->Name;
      }
    });
  }
}

TEST_F(MenuBarTest, HotLettersAreDistinctWithinEachMenu) {
  std::vector<const TMenu*> menus = {bar_->Menu};
  ForEachEntry(bar_->Menu, [&](const TMenu*, TMenuItem* item) {
    if (item->SubMenu) menus.push_back(item->SubMenu);
  });
  for (const TMenu* menu : menus) {
    std::map<char32_t, std::string> owner;
    for (TMenuItem* item : Entries(menu)) {
      if (item->IsSeparator()) continue;
      auto [it, fresh] = owner.emplace(FoldedHotLetter(item->Name), item->Name);
      EXPECT_TRUE(fresh) << "\"" << item->Name << "\" and \"" << it->second << "\"";
    }
  }
  // The macro menu "Ma~c~ros" joins the top level at run time.
  for (TMenuItem* item : Entries(bar_->Menu))
    EXPECT_NE(FoldedHotLetter(item->Name), U'c') << item->Name;
}

// On an 80-column screen the clock takes the last 9 columns of the menu bar's row; the bar's
// entries and the macro menu "Ma~c~ros" that joins them at run time stay left of it.
TEST_F(MenuBarTest, LeavesRoomForTheMacroMenuAndTheClock) {
  TMenuItem* last = Entries(bar_->Menu).back();
  int end = bar_->GetItemRect(last).b.x + CStrLen("Ma~c~ros") + 2;
  EXPECT_LE(end, 80 - 9);
}

// F1 on a menu entry shows its page: the help file built beside the resource file has a topic
// for every context the menu names.
TEST_F(MenuBarTest, EveryMenuHelpContextHasAHelpPage) {
  THelpFile help(std::string(ZOLT_PROGRAM_DIR) + "/ZOLT.HLP");
  ASSERT_EQ(help.Status, hfOk);
  ForEachEntry(bar_->Menu, [&](const TMenu*, TMenuItem* item) {
    if (!item->IsSeparator()) {
      EXPECT_TRUE(help.HasContext(item->HelpCtx)) << item->Name << " " << item->HelpCtx;
    }
  });
}

// The definition the status line uses for a help context: the first whose range holds it.
const TStatusDef* DefFor(const TStatusLine& line, uint16_t ctx) {
  for (const TStatusDef* d = line.Defs; d; d = d->Next)
    if (ctx >= d->Min && ctx <= d->Max) return d;
  return nullptr;
}

std::map<uint16_t, uint16_t> Bindings(const TStatusDef* def) {
  std::map<uint16_t, uint16_t> keys;
  for (const TStatusItem* i = def ? def->Items : nullptr; i; i = i->Next)
    keys[i->KeyCode] = i->Command;
  return keys;
}

TEST_F(ResourceBuilderTest, StatusLineBindsTheKeysOutsideMenusAndDialogs) {
  auto line = Load<TStatusLine>("StatusLine");
  ASSERT_NE(line, nullptr);
  const std::map<uint16_t, uint16_t> everywhere = {
      {kbF1, cmHelp},       {kbF2, cmSave},     {kbF3, cmOpen},         {kbAltF3, cmClose},
      {kbF5, cmZoom},       {kbF6, cmNext},     {kbF10, cmMenu},        {kbAltX, cmQuit},
      {kbCtrlF5, cmResize}, {kbCtrlF6, cmPrev}, {kbAltF1, cmHelpAgain},
  };
  const std::map<uint16_t, uint16_t> helpOnly = {{kbF1, cmHelp}};
  struct Case {
    uint16_t ctx;
    const std::map<uint16_t, uint16_t>& keys;
  };
  const Case cases[] = {
      {hcNoContext, everywhere},               // editor windows
      {5, everywhere},                         // an accessory
      {728, everywhere},                       // the LaTeX browser window
      {hcMouseDialog, helpOnly},               // mouse dialog
      {654, helpOnly},                         // "TeX-Programaufrufe"
      {709, helpOnly},                         // sound dialog
      {hcMenus, helpOnly},                     // a top-level menu entry
      {hcCommand(cmEditorOptions), helpOnly},  // its entry and the editor options dialog
      {hcCommand(cmVideoMode8x8), helpOnly},   // 11006, the highest command context
      {56210, helpOnly},                       // keyboard dialog
      {56316, helpOnly},                       // macro menu
      {60000, everywhere},
  };
  for (const Case& c : cases) EXPECT_EQ(Bindings(DefFor(*line, c.ctx)), c.keys) << c.ctx;

  // Bindings that show are those of the keys the menus do not already name.
  std::vector<std::string> shown;
  for (const TStatusItem* i = DefFor(*line, 0)->Items; i; i = i->Next)
    if (!i->Text.empty()) shown.push_back(i->Text);
  EXPECT_EQ(shown, (std::vector<std::string>{"~F1~ Hilfe", "~F2~ Speichern", "~F3~ Öffnen",
                                             "~Alt+F3~ Schließen", "~F10~ Menü"}));
}

// A key that both the status line and a menu entry bind must mean the same command there.
TEST_F(MenuBarTest, StatusLineAndMenuAgreeOnKeys) {
  auto line = Load<TStatusLine>("StatusLine");
  ASSERT_NE(line, nullptr);
  auto keys = Bindings(DefFor(*line, 0));
  ForEachEntry(bar_->Menu, [&](const TMenu*, TMenuItem* item) {
    if (item->KeyCode && keys.count(item->KeyCode)) {
      EXPECT_EQ(keys[item->KeyCode], item->Command) << item->Name;
    }
  });
}

TEST_F(ResourceBuilderTest, StringsHoldTheThirteenMessages) {
  auto strings = Load<TStringList>("Strings");
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->Count(), 13u);
  EXPECT_EQ(strings->Get(0), "");
  EXPECT_EQ(strings->Get(14), "");
  for (uint16_t n = msgFirst; n <= msgLast; ++n) {
    const std::string text = strings->Get(n);
    EXPECT_FALSE(text.empty()) << n;
    // Texts 2 to 5 take the file name; no other text has a format directive.
    bool takesName = n >= msgReadError && n <= msgSaveModified;
    size_t percent = text.find('%');
    if (takesName) {
      ASSERT_NE(percent, std::string::npos) << n;
      EXPECT_EQ(text.substr(percent, 2), "%s") << n;
      EXPECT_EQ(text.find('%', percent + 1), std::string::npos) << n;
    } else {
      EXPECT_EQ(percent, std::string::npos) << n << ": " << text;
    }
  }
}

}  // namespace
