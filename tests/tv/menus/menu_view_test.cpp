// The menu bar and its boxes driven through the headless program: opening, walking, choosing
// with keys and mouse, hot keys from anywhere, disabled entries, drawing and placement.
#include <gtest/gtest.h>

#include "tests/support/headless_app.h"
#include "tests/tv/menus/menu_test_app.h"
#include "tv/app/desktop.h"
#include "tv/views/window.h"

using namespace menus_test;
using TAction = THeadlessTerminal::TMouseAction;

namespace {

// Screen layout of the test menu on 80 columns: the bar entries " Datei " at 1..7, " Fenster "
// at 8..16, " Hilfe " at 17..23; the "Datei" box at columns 1..18, rows 1..8 (items on rows 2,
// 3, separator 4, 5, 6, 7); the "Mehr" box right of it at columns 19..34, rows 4..7; the
// "Fenster" box at columns 8..20, rows 1..5.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(80, 25); }
  void TearDown() override {
    h_.reset();
    TView::SetCommands(saved_);
  }
  void Start(int w, int h) {
    TView::GetCommands(saved_);
    h_ = std::make_unique<THarness>(w, h);
    TView::DisableCommand(cmLocked);
    app_ = new TMenuTestApp;
    h_->Start(app_);
  }
  bool Running() const { return TProgram::MenuBar->Running(); }
  std::vector<uint16_t> Take() {
    std::vector<uint16_t> out;
    out.swap(app_->commands);
    return out;
  }
  std::string Row(int y) const { return h_->Row(y); }
  bool FileBoxOpen() const { return Row(2).find("Neu") != std::string::npos; }
  bool MoreBoxOpen() const { return Row(5).find("Eins") != std::string::npos; }
  bool WindowBoxOpen() const { return Row(2).find("Zoom") != std::string::npos; }

  std::unique_ptr<THarness> h_;
  TMenuTestApp* app_ = nullptr;
  TCommandSet saved_;
};

TEST_F(MenuTest, BarShowsEntriesWithHotLettersInShortcutColour) {
  EXPECT_EQ(Row(0).substr(0, 25), "  Datei  Fenster  Hilfe  ");
  EXPECT_EQ(h_->Attr(2, 0), AppColor(kShortcut));  // "D"
  EXPECT_EQ(h_->Attr(3, 0), AppColor(kNormal));
  EXPECT_EQ(h_->Attr(40, 0), AppColor(kNormal));
  EXPECT_FALSE(Running());
}

TEST_F(MenuTest, F10AndCmMenuHighlightFirstEntryAndEscLeaves) {
  auto check = [&] {
    EXPECT_TRUE(Running());
    EXPECT_EQ(h_->Attr(1, 0), AppColor(kSelected));
    EXPECT_EQ(h_->Attr(2, 0), AppColor(kSelectedShortcut));
    EXPECT_FALSE(FileBoxOpen());
    h_->Keys({kbEsc});
    EXPECT_FALSE(Running());
    EXPECT_EQ(h_->Attr(2, 0), AppColor(kShortcut));
  };
  h_->Keys({kbF10});
  check();
  h_->Post([] {
    TEvent e;
    e.What = evCommand;
    e.Message.Command = cmMenu;
    TProgram::Application->PutEvent(e);
  });
  check();
  EXPECT_TRUE(Take().empty());
}

TEST_F(MenuTest, AltLetterOpensBoxDrawnWithFrameKeyTextsSeparatorAndMarker) {
  h_->Keys({kbAltD});
  ASSERT_TRUE(Running());
  EXPECT_EQ(Cells(Row(1), 1, 18), "┌────────────────┐");
  EXPECT_EQ(Cells(Row(2), 1, 18), "│ Neu     Strg+N │");
  EXPECT_EQ(Cells(Row(3), 1, 18), "│ Öffnen…     F3 │");
  EXPECT_EQ(Cells(Row(4), 1, 18), "├────────────────┤");
  EXPECT_EQ(Cells(Row(5), 1, 18), "│ Mehr         ► │");
  EXPECT_EQ(Cells(Row(6), 1, 18), "│ Gesperrt    F7 │");
  EXPECT_EQ(Cells(Row(7), 1, 18), "│ Beenden  Alt+X │");
  EXPECT_EQ(Cells(Row(8), 1, 18), "└────────────────┘");
  // "Neu" is highlighted (the menu's default), its hot letter in the selected shortcut colour.
  EXPECT_EQ(h_->Attr(2, 2), AppColor(kSelected));
  EXPECT_EQ(h_->Attr(3, 2), AppColor(kSelectedShortcut));
  EXPECT_EQ(h_->Attr(13, 2), AppColor(kSelected));  // its key text
  // "Öffnen…": the hot letter is the "f".
  EXPECT_EQ(h_->Attr(3, 3), AppColor(kNormal));
  EXPECT_EQ(h_->Attr(4, 3), AppColor(kShortcut));
  // The disabled entry is grey throughout.
  EXPECT_EQ(h_->Attr(3, 6), AppColor(kDisabled));
  EXPECT_EQ(h_->Attr(4, 6), AppColor(kDisabled));
  // The bar entry stays highlighted while its box is open.
  EXPECT_EQ(h_->Attr(1, 0), AppColor(kSelected));
}

TEST_F(MenuTest, ArrowsWalkWrapSkipSeparatorsAndDisabledEntries) {
  h_->Keys({kbAltD});
  struct Step {
    uint16_t key;
    int row;  // row of the highlighted item afterwards
  };
  const Step steps[] = {
      {kbDown, 3},  // Öffnen…
      {kbDown, 5},  // over the separator to Mehr
      {kbDown, 7},  // over the disabled Gesperrt to Beenden
      {kbDown, 2},  // wraps to Neu
      {kbUp, 7},    // and back
      {kbUp, 5},   {kbHome, 2}, {kbEnd, 7},
  };
  for (const Step& s : steps) {
    h_->Keys({s.key});
    for (int row : {2, 3, 5, 6, 7}) {
      uint8_t attr = h_->Attr(10, row);
      if (row == s.row) {
        EXPECT_EQ(attr, AppColor(kSelected)) << "key " << s.key << " row " << row;
      } else {
        EXPECT_NE(attr, AppColor(kSelected)) << "key " << s.key << " row " << row;
      }
    }
  }
  EXPECT_TRUE(Take().empty());
}

TEST_F(MenuTest, WalkIntoSubmenuAndChooseWithEnter) {
  h_->Keys({kbF10, kbDown});  // the bar, then its box
  EXPECT_TRUE(FileBoxOpen());
  h_->Keys({kbDown, kbDown, kbRight});  // Mehr, opened
  ASSERT_TRUE(MoreBoxOpen());
  EXPECT_EQ(Col(Row(4), "┌"), 19);
  EXPECT_EQ(Col(Row(5), "Eins"), 21);
  EXPECT_EQ(Col(Row(5), "Strg+E"), 27);
  h_->Keys({kbDown, kbEnter});
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmTwo});
  EXPECT_FALSE(Running());
  EXPECT_FALSE(FileBoxOpen());
  EXPECT_FALSE(MoreBoxOpen());
  // The entries chosen are highlighted when the menus open again.
  h_->Keys({kbAltD});
  EXPECT_EQ(h_->Attr(10, 5), AppColor(kSelected));
}

TEST_F(MenuTest, LeftAndRightMoveBetweenBarBoxes) {
  h_->Keys({kbAltD, kbRight});
  EXPECT_TRUE(WindowBoxOpen());
  EXPECT_FALSE(FileBoxOpen());
  h_->Keys({kbRight});  // "Hilfe" has no box
  EXPECT_FALSE(WindowBoxOpen());
  EXPECT_EQ(h_->Attr(17, 0), AppColor(kSelected));
  h_->Keys({kbRight});  // wraps to "Datei" and opens it again
  EXPECT_TRUE(FileBoxOpen());
  h_->Keys({kbLeft});
  EXPECT_EQ(h_->Attr(18, 0), AppColor(kSelectedShortcut));  // "H" of Hilfe
  h_->Keys({kbLeft});
  EXPECT_TRUE(WindowBoxOpen());
  // In a nested box Left goes back one level, Right on a plain entry on to the next bar entry.
  h_->Keys({kbAltD, kbDown, kbDown, kbRight});
  ASSERT_TRUE(MoreBoxOpen());
  h_->Keys({kbLeft});
  EXPECT_FALSE(MoreBoxOpen());
  EXPECT_TRUE(FileBoxOpen());
  h_->Keys({kbRight, kbRight});
  EXPECT_TRUE(WindowBoxOpen());
  EXPECT_TRUE(Take().empty());
}

TEST_F(MenuTest, EscClosesOneLevelAtATime) {
  h_->Keys({kbAltD, kbDown, kbDown, kbRight});
  ASSERT_TRUE(MoreBoxOpen());
  h_->Keys({kbEsc});
  EXPECT_FALSE(MoreBoxOpen());
  EXPECT_TRUE(FileBoxOpen());
  h_->Keys({kbEsc});
  EXPECT_FALSE(FileBoxOpen());
  EXPECT_TRUE(Running());
  EXPECT_EQ(h_->Attr(1, 0), AppColor(kSelected));
  // Without an open box the bar moves without opening one.
  h_->Keys({kbRight});
  EXPECT_FALSE(WindowBoxOpen());
  h_->Keys({kbDown});
  EXPECT_TRUE(WindowBoxOpen());
  h_->Keys({kbEsc, kbEsc});
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Take().empty());
}

TEST_F(MenuTest, HotLettersChooseIgnoringCase) {
  struct Case {
    std::vector<uint16_t> open;
    std::string typed;
    uint16_t command;
  };
  const Case cases[] = {
      {{kbAltD}, "f", cmOpen},      // "Ö~f~fnen…"
      {{kbAltD}, "N", cmNew},       // upper case for "~N~eu"
      {{kbAltD}, "me", cmOne},      // into "~M~ehr", then "~E~ins"
      {{kbAltF}, "ü", cmOverview},  // "~Ü~bersicht"
      {{kbAltD}, "", 0},            // nothing typed yet
  };
  for (const Case& c : cases) {
    for (uint16_t k : c.open) h_->Keys({k});
    if (!c.typed.empty()) h_->Type(c.typed);
    if (c.command) {
      EXPECT_EQ(Take(), std::vector<uint16_t>{c.command}) << c.typed;
      EXPECT_FALSE(Running());
    }
  }
  // Alt+letter inside a box goes to the bar; a plain letter of a bar entry from the bar.
  h_->Keys({kbAltF});
  EXPECT_TRUE(WindowBoxOpen());
  h_->Keys({kbEsc});
  h_->Type("h");
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmHelpBar});
}

TEST_F(MenuTest, DisabledEntryIsNeverChosen) {
  h_->Keys({kbAltD});
  h_->Type("g");  // the hot letter of the disabled entry
  EXPECT_TRUE(Running());
  h_->Click(8, 6);  // a click on it
  EXPECT_TRUE(Running());
  EXPECT_TRUE(FileBoxOpen());
  h_->Keys({kbF7});  // its hot key
  EXPECT_TRUE(Running());
  h_->Keys({kbEsc, kbEsc});
  h_->Keys({kbF7});
  EXPECT_TRUE(Take().empty());

  // Once the command is enabled the entry is drawn normally and works.
  h_->Post([] { TView::EnableCommand(cmLocked); });
  h_->Keys({kbAltD});
  EXPECT_EQ(h_->Attr(3, 6), AppColor(kShortcut));
  h_->Type("g");
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmLocked});
}

TEST_F(MenuTest, CommandSetChangeGreysEntries) {
  h_->Post([] { TView::DisableCommand(cmNew); });
  h_->Keys({kbAltD});
  EXPECT_EQ(h_->Attr(3, 2), AppColor(kDisabled));
  // The box opens on the first entry that can be chosen.
  EXPECT_EQ(h_->Attr(10, 3), AppColor(kSelected));
  h_->Keys({kbHome, kbEnter});
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmOpen});
}

TEST_F(MenuTest, HotKeysFromAnywherePostEnabledCommands) {
  h_->Keys({kbCtrlN, kbF3, kbCtrlE});  // Neu, Öffnen… and Eins in the nested box
  EXPECT_EQ(Take(), (std::vector<uint16_t>{cmNew, cmOpen, cmOne}));
  EXPECT_FALSE(Running());
  h_->Post([] { TView::DisableCommand(cmOpen); });
  h_->Keys({kbF3});
  EXPECT_TRUE(Take().empty());
  // A hot key also works while a menu is open, and closes it.
  h_->Keys({kbAltF, kbCtrlE});
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmOne});
  EXPECT_FALSE(Running());
}

TEST_F(MenuTest, MouseClicksOpenAndChoose) {
  h_->Click(4, 0);  // "Datei"
  EXPECT_TRUE(Running());
  EXPECT_TRUE(FileBoxOpen());
  h_->Click(6, 2);  // "Neu"
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmNew});
  EXPECT_FALSE(Running());

  // A click outside closes the menu; nothing is chosen.
  h_->Click(4, 0);
  h_->Click(60, 12);
  EXPECT_FALSE(Running());
  // A second click on the open bar entry closes it too.
  h_->Click(4, 0);
  h_->Click(4, 0);
  EXPECT_FALSE(Running());
  // A click on the separator or the frame keeps the box open.
  h_->Click(4, 0);
  h_->Click(6, 4);
  h_->Click(1, 3);
  EXPECT_TRUE(FileBoxOpen());
  h_->Click(20, 0);  // "Hilfe", a command on the bar
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmHelpBar});
  EXPECT_FALSE(Running());
}

TEST_F(MenuTest, MouseDragFollowsAndReleaseChooses) {
  h_->Mouse(TAction::Press, 4, 0);
  EXPECT_TRUE(FileBoxOpen());
  h_->Mouse(TAction::Move, 12, 0);  // along the bar to "Fenster"
  EXPECT_TRUE(WindowBoxOpen());
  h_->Mouse(TAction::Move, 12, 3);  // down to "Kacheln"
  EXPECT_EQ(h_->Attr(12, 3), AppColor(kSelected));
  h_->Mouse(TAction::Release, 12, 3);
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmTileIt});
  EXPECT_FALSE(Running());

  // Into a nested box and out again: the nested box follows the mouse.
  h_->Mouse(TAction::Press, 4, 0);
  h_->Mouse(TAction::Move, 6, 5);  // "Mehr" opens its box
  EXPECT_TRUE(MoreBoxOpen());
  h_->Mouse(TAction::Move, 6, 3);  // back on "Öffnen…" closes it
  EXPECT_FALSE(MoreBoxOpen());
  h_->Mouse(TAction::Move, 6, 5);
  h_->Mouse(TAction::Move, 24, 5);  // "Eins"
  h_->Mouse(TAction::Release, 24, 5);
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmOne});

  // Released on the disabled entry: nothing, the box stays; released outside: closed.
  h_->Mouse(TAction::Press, 4, 0);
  h_->Mouse(TAction::Move, 6, 6);
  h_->Mouse(TAction::Release, 6, 6);
  EXPECT_TRUE(FileBoxOpen());
  h_->Mouse(TAction::Press, 6, 7);
  h_->Mouse(TAction::Move, 50, 15);
  h_->Mouse(TAction::Release, 50, 15);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(Take().empty());
}

TEST_F(MenuTest, StatusLineShowsHelpContextOfHighlightedEntry) {
  EXPECT_NE(Row(24).find("Alt+X Ende"), std::string::npos) << Row(24);
  EXPECT_EQ(Row(24).find("Hinweis"), std::string::npos);
  h_->Keys({kbAltD});  // "Neu", help context 11
  EXPECT_NE(Row(24).find(" F1 Hilfe │ Hinweis 11"), std::string::npos) << Row(24);
  EXPECT_EQ(TProgram::StatusLine->HelpContext(), 11);
  h_->Keys({kbDown});
  EXPECT_NE(Row(24).find("Hinweis 12"), std::string::npos) << Row(24);
  h_->Keys({kbRight});  // "Zoom", 21: the catch-all definition, with a hint
  EXPECT_NE(Row(24).find("Alt+X Ende"), std::string::npos) << Row(24);
  EXPECT_NE(Row(24).find("│ Hinweis 21"), std::string::npos) << Row(24);
  h_->Keys({kbEsc, kbEsc});
  EXPECT_EQ(Row(24).find("Hinweis"), std::string::npos) << Row(24);
}

TEST_F(MenuTest, KeyTextFollowsTheStringItPointsAt) {
  static std::string ownText;  // outlives the program, which may draw until it is gone
  ownText = "Strg+Q";
  TMenuItem* neu = TProgram::MenuBar->Menu->Items->SubMenu->Items;
  h_->Post([neu] { neu->Param = &ownText; });
  h_->Keys({kbAltD});
  EXPECT_EQ(Col(Row(2), "Strg+Q"), 11) << Row(2);
  h_->Keys({kbEsc, kbEsc});
  h_->Post([neu] {
    ownText = "F12";
    neu->Param = &ownText;
  });
  h_->Keys({kbAltD});
  EXPECT_EQ(Col(Row(2), "F12"), 14) << Row(2);
  h_->Keys({kbEsc, kbEsc});
  // A text kept elsewhere, and no key text at all.
  h_->Post([neu] { neu->ParamSource = [] { return std::string_view("Alt+N"); }; });
  h_->Keys({kbAltD});
  EXPECT_EQ(Col(Row(2), "Alt+N"), 12) << Row(2);
  h_->Keys({kbEsc, kbEsc});
  h_->Post([neu] {
    neu->ParamSource = nullptr;
    neu->Param = nullptr;
  });
  h_->Keys({kbAltD});
  EXPECT_EQ(Row(2).find("Strg"), std::string::npos) << Row(2);
  EXPECT_NE(Row(2).find("Neu"), std::string::npos) << Row(2);
}

TEST_F(MenuTest, StatusLineKeysWorkWhileMenuIsOpen) {
  // The status line's keys follow the highlighted entry's help context and close the menu.
  h_->Keys({kbAltD, kbF4});  // "Neu" (11): F4 is not bound there
  EXPECT_TRUE(Running());
  h_->Keys({kbF1});
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmStatusHelp});
  EXPECT_FALSE(Running());
  h_->Keys({kbAltF, kbF4});  // "Zoom" (21): the catch-all binds F4
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmStatusFour});
  EXPECT_FALSE(Running());
  // F10 leaves the menu, as a key and as the status line's cmMenu.
  for (uint16_t open : {kbAltD, kbAltF}) {
    h_->Keys({open, kbF10});
    EXPECT_FALSE(Running());
  }
  EXPECT_TRUE(Take().empty());
}

TEST(MenuPlacement, BoxesStayInsideTheScreen) {
  TCommandSet saved;
  TView::GetCommands(saved);
  {
    THarness h(30, 8);
    auto* app = new TMenuTestApp;
    h.Start(app);
    h.Keys({kbAltD});
    auto* box = dynamic_cast<TMenuBox*>(app->First());
    ASSERT_NE(box, nullptr);
    // The box needs 8 rows: it cannot start under the bar and moves up.
    EXPECT_EQ(box->GetBounds(), TRect(1, 0, 19, 8));
    h.Keys({kbDown, kbDown, kbRight});
    auto* more = dynamic_cast<TMenuBox*>(app->First());
    ASSERT_NE(more, nullptr);
    ASSERT_NE(more, box);
    // Right of "Mehr" it would end at column 35: it is pushed back to the right edge.
    EXPECT_EQ(more->GetBounds(), TRect(14, 3, 30, 7));
    EXPECT_EQ(more->ParentMenu, box);
    h.Keys({kbEnter});
    EXPECT_EQ(app->commands, std::vector<uint16_t>{cmOne});
    EXPECT_EQ(dynamic_cast<TMenuBox*>(app->First()), nullptr);
  }
  TView::SetCommands(saved);
}

TEST(MenuProgram, BarGrowsWithTheScreenAndStatusLineStaysAtTheBottom) {
  TCommandSet saved;
  TView::GetCommands(saved);
  {
    THarness h(80, 25);
    auto* app = new TMenuTestApp;
    h.Start(app);
    h.Resize(120, 40);
    EXPECT_EQ(TProgram::MenuBar->GetBounds(), TRect(0, 0, 120, 1));
    EXPECT_EQ(TProgram::StatusLine->GetBounds(), TRect(0, 39, 120, 40));
    EXPECT_NE(h.Row(39).find("Alt+X Ende"), std::string::npos);
    h.Keys({kbAltX});
    EXPECT_TRUE(h.Finished());
  }
  TView::SetCommands(saved);
}

}  // namespace
