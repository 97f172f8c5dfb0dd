// What the application's idle processing enables, and the menu texts it takes from the
// settings.
#include <gtest/gtest.h>

#include <string>

#include "app/tex_app.h"
#include "base/commands.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "settings/settings.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/editors/editor_keys.h"
#include "tv/editors/file_editor.h"
#include "tv/menus/menu_view.h"
#include "tv/platform/key_codes.h"

namespace {

bool Enabled(uint16_t command) {
  return TView::CurCommandSet.Has(command);
}

// The commands that follow the focused editor (cmFind).
const uint16_t kEditorGroup[] = {34,  105, 106, 107, 108, 109, 110, 111, 118, 119, 134, 137, 141,
                                 142, 143, 144, 150, 151, 152, 155, 163, 164, 165, 166, 167};

TEST(AppIdle, CommandGroupsFollowTheFocusedEditorAndItsSelection) {
  TZoltApp z;
  z.Start();
  EXPECT_FALSE(Enabled(cmFind));
  for (uint16_t c : kEditorGroup) EXPECT_FALSE(Enabled(c)) << c;
  // Disabled by the construction until an editor has the focus.
  for (uint16_t c :
       {cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmReplace, cmSearchAgain})
    EXPECT_FALSE(Enabled(c)) << c;
  EXPECT_FALSE(Enabled(cmSortLines));
  EXPECT_FALSE(Enabled(cmTile));  // only the banner and the hidden clipboard on the desktop
  EXPECT_FALSE(Enabled(cmRecentFile1));

  TTeXEditWindow* window = nullptr;
  z.H().Post([&] { window = OpenFileWindow("text.tex", true); });
  z.H().Wait(100);
  EXPECT_TRUE(Enabled(cmFind));
  for (uint16_t c : kEditorGroup) EXPECT_TRUE(Enabled(c)) << c;
  EXPECT_FALSE(Enabled(cmSortLines));
  EXPECT_TRUE(Enabled(cmTile));
  EXPECT_TRUE(Enabled(cmCascade));
  EXPECT_TRUE(Enabled(cmRecentFile1));
  EXPECT_FALSE(Enabled(cmRecentFile2));

  z.H().Type("zwei Worte");
  z.H().Key(kbLeft, 0, kb::LeftShift);  // a selection
  EXPECT_TRUE(window->Editor->HasSelection());
  EXPECT_TRUE(Enabled(cmCopy));
  EXPECT_TRUE(Enabled(cmSortLines));

  z.H().Post([&] { window->Close(); });  // modified: the question is answered with No
  z.H().Keys({kbRight, kbEnter});
  z.H().Wait(100);
  EXPECT_FALSE(Enabled(cmFind));
  EXPECT_FALSE(Enabled(cmGotoLine));
  EXPECT_FALSE(Enabled(cmSortLines));
  EXPECT_TRUE(Enabled(cmRecentFile1));  // the list keeps the file
}

// Keys typed ahead reach the program in one piece, with no idle pass between them: the key
// after the one that opened a window finds the window's commands enabled all the same.
TEST(AppIdle, AKeyTypedAheadFindsTheCommandsOfTheWindowJustOpened) {
  TZoltApp z;
  TZoltApp::WriteFile(z.WorkDir() / "text.tex", "eins zwei\ndrei vier\n\nweiter\n");
  z.Start();
  // F3, the name and Enter in the file dialog, then Alt+F4 (format the paragraph), at once.
  z.H().Type("\x1bORtext.tex\r\x1b[1;3S");
  auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(window, nullptr);
  TFileEditor& editor = *window->Editor;
  EXPECT_EQ(editor.GetText(0, editor.BufLen()), "eins zwei drei vier \n\nweiter\n");
}

TEST(AppIdle, MenuShowsTheSettingsTextsAsTheyChange) {
  TZoltApp z;
  TTexApp& app = z.Start();
  ASSERT_NE(TProgram::MenuBar, nullptr);
  TMenuItem* tex = TProgram::MenuBar->Menu->Items;
  for (int i = 1; i < 5; ++i) tex = tex->Next;
  ASSERT_NE(tex->SubMenu, nullptr);
  TMenuItem* entries[19] = {};
  int n = 1;
  for (TMenuItem* item = tex->SubMenu->Items; item && n < 19; item = item->Next)
    entries[n++] = item;
  EXPECT_EQ(app.SavedCompilerNames[0], "~Z~weiter Compiler");

  Settings.CompilerTitle[0] = "~L~uaLaTeX";
  Settings.MainTexFile = "/texte/diss.tex";
  Settings.ToolTitle[2] = "BibTeX";
  z.H().Wait(100);
  EXPECT_EQ(entries[5]->Name, "~L~uaLaTeX");
  EXPECT_EQ(*entries[1]->Param, "/texte/diss.tex");
  EXPECT_EQ(*entries[15]->Param, "BibTeX");
  // Shown when the menu opens.
  z.H().Keys({kbAltT});
  bool shown = false;
  for (int y = 1; y < 24; ++y) shown = shown || z.H().Row(y).find("LuaLaTeX") != std::string::npos;
  EXPECT_TRUE(shown) << z.H().Text();
  z.H().Keys({kbEsc, kbEsc});
}

}  // namespace
