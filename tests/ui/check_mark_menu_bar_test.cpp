// The check-mark menu bar on a small menu of its own: which commands flip their entry's mark
// by themselves, and the check-mark routines on a menu tree with a submenu and a disabled
// entry.
#include "ui/check_mark_menu_bar.h"

#include <gtest/gtest.h>

#include "tests/support/headless_app.h"
#include "tv/app/application.h"
#include "tv/menus/menu.h"

namespace {

// Entries: 9000 and 19998 (the range's ends), 10001 (not divisible by 3), 20001 (beyond the
// range), and in a submenu 9003 twice and 9006.
class TMarkApp : public TApplication {
 public:
  TMenuItem* FirstNineThree = nullptr;  // the first entry of 9003, in the submenu

  TMenuView* InitMenuBar(const TRect& r) override {
    FirstNineThree = new TMenuItem(" Aus", 9003, 0);
    auto* sub = new TMenu(ChainItems({FirstNineThree, new TMenuItem(" Neun-drei", 9003, 0),
                                      new TMenuItem(" Neun-sechs", 9006, 0)}));
    auto* top = new TMenu(ChainItems({
        new TMenuItem(
            "~M~arken", 0,
            new TMenu(ChainItems(
                {new TMenuItem(" Anfang", 9000, 0), NewLine(), new TMenuItem(" Ende", 19998, 0),
                 new TMenuItem(" Ungerade", 10001, 0), new TMenuItem(" Jenseits", 20001, 0),
                 new TMenuItem("~U~nter", 0, sub)})),
            0),
    }));
    return new TCheckMenuBar(TRect(0, 0, r.b.x, 1), top);
  }
};

TMenu* Menu() {
  return TProgram::MenuBar->Menu;
}

void Issue(THarness& h, uint16_t command) {
  h.Post([command] {
    TEvent e = TEvent::CommandEvent(command);
    TProgram::Application->HandleEvent(e);
  });
}

TEST(CheckMenuBar, SelfTogglingCommandsFlipTheirMarkOnEveryUse) {
  THarness h;
  h.Start(new TMarkApp);
  struct Case {
    uint16_t command;
    bool toggles;
  } cases[] = {{9000, true}, {19998, true}, {9006, true}, {10001, false}, {20001, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Issue(h, c.command);
    EXPECT_EQ(IsChecked(Menu(), c.command), c.toggles);
    Issue(h, c.command);
    EXPECT_FALSE(IsChecked(Menu(), c.command));
  }
}

TEST(CheckMenuBar, TheRoutinesFindTheFirstEnabledEntryDepthFirst) {
  THarness h;
  auto* app = new TMarkApp;
  h.Start(app);
  TMenuItem* first = app->FirstNineThree;
  EXPECT_EQ(FindMenuItem(Menu(), 9003), first);
  EXPECT_EQ(FindMenuItem(Menu(), 0), nullptr) << "submenus and separators are not entries";
  EXPECT_TRUE(CheckItem(Menu(), 19998));
  EXPECT_TRUE(IsChecked(Menu(), 19998));
  EXPECT_TRUE(UncheckItem(Menu(), 19998));
  EXPECT_FALSE(IsChecked(Menu(), 19998));
  EXPECT_FALSE(CheckItem(Menu(), 4711));  // no such entry

  // Disabled (the menu takes the flag from the command set again later, so all in one go): the
  // entry is passed over, the next one of the command found and marked; with no other entry
  // nothing is marked at all.
  h.Post([&] {
    first->Disabled = true;
    TMenuItem* second = FindMenuItem(Menu(), 9003);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name, " Neun-drei");
    TEvent e = TEvent::CommandEvent(9003);
    TProgram::Application->HandleEvent(e);
    EXPECT_EQ(first->Name, " Aus");
    EXPECT_EQ(second->Name, std::string(1, CheckMark) + "Neun-drei");

    TMenuItem* end = FindMenuItem(Menu(), 19998);
    end->Disabled = true;
    EXPECT_EQ(FindMenuItem(Menu(), 19998), nullptr);
    e = TEvent::CommandEvent(19998);
    TProgram::Application->HandleEvent(e);
    EXPECT_EQ(end->Name, " Ende");
    EXPECT_FALSE(CheckItem(Menu(), 19998));
    EXPECT_EQ(end->Name, " Ende");
  });
}

}  // namespace
