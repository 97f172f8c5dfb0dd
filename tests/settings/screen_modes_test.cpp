// The screen-mode choice in the real application: the marks and the mode at start for each
// choice, the seven commands, the free mode's dialog, and the gadgets after a switch.
#include "settings/screen_modes.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tex_app.h"
#include "base/commands.h"
#include "desktop/banner_box.h"
#include "settings/settings.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/dialogs/dialog.h"
#include "tv/gadgets/clock_view.h"
#include "tv/gadgets/heap_view.h"
#include "tv/menus/menu_view.h"
#include "tv/platform/key_codes.h"
#include "tv/views/screen.h"
#include "ui/check_mark_menu_bar.h"

namespace {

constexpr uint16_t kModeCommands[7] = {cmVideoKeepMode, cmVideoMode80x25, cmVideoMode8x8,
                                       cmVideoMode41,   cmVideoMode55,    cmVideoMode55x8,
                                       cmVideoModeFree};

TDialog* RunningDialog() {
  return dynamic_cast<TDialog*>(TProgram::Desktop->Current);
}

// The choices whose entries carry the mark, as digits ("2" when only choice 2's does).
std::string Marked() {
  std::string marked;
  for (int c = 0; c < 7; ++c)
    if (IsChecked(TProgram::MenuBar->Menu, kModeCommands[c])) marked += std::to_string(c);
  return marked;
}

TEST(ScreenModes, EachChoiceGivesItsModeAndItsMarkAtStart) {
  struct Case {
    uint8_t choice;
    TPoint size;  // on a terminal of 150 x 60
  } cases[] = {
      {0, {150, 60}}, {1, {80, 25}},  {2, {80, 50}}, {3, {132, 25}},
      {4, {132, 25}}, {5, {132, 50}}, {6, {80, 50}},  // free mode 259 is mode 3 with 8x8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    TZoltApp z(150, 60);
    z.RunStartSteps();
    Settings.VideoChoice = c.choice;
    Settings.FreeVideoMode = 259;
    TTexApp& app = z.Start();
    EXPECT_EQ(app.Size, c.size);
    EXPECT_EQ(Marked(), std::to_string(c.choice));
  }
}

TEST(ScreenModes, AChoiceSwitchesOnceAndLaysOutTheGadgets) {
  TZoltApp z(80, 60);
  z.RunStartSteps();
  Settings.VideoChoice = 1;
  TTexApp& app = z.Start();
  ASSERT_EQ(app.Size, TPoint(80, 25));

  z.Command(cmVideoMode8x8);
  EXPECT_EQ(app.Size, TPoint(80, 50));
  EXPECT_EQ(Settings.VideoChoice, 2);
  EXPECT_EQ(Marked(), "2");
  EXPECT_EQ(app.ClockView->Origin, TPoint(71, 0));
  EXPECT_EQ(app.HeapView->Origin, TPoint(70, 49));
  const TPoint desktop = TProgram::Desktop->Size;
  EXPECT_EQ(app.BannerBox->Origin, TPoint((desktop.x - app.BannerBox->Size.x) / 2,
                                          (desktop.y - app.BannerBox->Size.y) / 2));

  // The same choice again leaves the screen alone: the moved banner stays where it is.
  z.H().Post([&] { app.BannerBox->MoveTo(0, 0); });
  z.Command(cmVideoMode8x8);
  EXPECT_EQ(app.BannerBox->Origin, TPoint(0, 0));
  EXPECT_EQ(Marked(), "2");
  EXPECT_EQ(app.Size, TPoint(80, 50));
}

TEST(ScreenModes, KeepingTheStartModeIsNotedOnceAndSwitchesNothing) {
  TZoltApp z(100, 40);
  z.RunStartSteps();
  Settings.VideoChoice = 1;
  TTexApp& app = z.Start();
  z.Command(cmVideoKeepMode);
  const std::string note = z.H().Text();
  EXPECT_NE(note.find("Start von TeX-Zolt"), std::string::npos) << note;
  z.H().Keys({kbEnter});
  EXPECT_EQ(Settings.VideoChoice, 0);
  EXPECT_EQ(Marked(), "0");
  EXPECT_EQ(app.Size, TPoint(80, 25)) << "the screen changes with the next start";

  z.Command(cmVideoKeepMode);  // toggled by the bar, marked again by the command
  EXPECT_EQ(RunningDialog(), nullptr) << z.H().Text();
  EXPECT_EQ(Marked(), "0");
}

TEST(ScreenModes, TheFreeModeAsksUntilANumberAndIsKeptAsChoiceSix) {
  TZoltApp z(100, 60);
  z.Start();
  z.Command(cmVideoModeFree);
  ASSERT_NE(RunningDialog(), nullptr);
  EXPECT_NE(z.H().Text().find("Freier Videomodus"), std::string::npos);
  z.H().Type("x1");
  z.H().Keys({kbEnter});
  ASSERT_NE(RunningDialog(), nullptr) << "not a number: asked again";
  z.H().Type("259");
  z.H().Keys({kbEnter});
  ASSERT_EQ(RunningDialog(), nullptr);
  EXPECT_EQ(Settings.VideoChoice, 6);
  EXPECT_EQ(Settings.FreeVideoMode, 259);
  EXPECT_EQ(TScreen::ScreenMode, 259);
  EXPECT_EQ(z.App()->Size, TPoint(80, 50)) << "the screen of choice 2";
  EXPECT_EQ(Marked(), "6");

  // A number outside the modes the check knows is taken as it is in free mode.
  z.Command(cmVideoModeFree);
  z.H().Type("18");
  z.H().Keys({kbEnter});
  EXPECT_EQ(TScreen::ScreenMode, 18);
  EXPECT_EQ(Marked(), "6") << "the free mode switches every time";
}

TEST(ScreenModes, ACancelledFreeModeChangesNothing) {
  TZoltApp z;
  z.RunStartSteps();
  Settings.VideoChoice = 2;
  Settings.FreeVideoMode = 85;
  z.Start();
  z.Command(cmVideoModeFree);
  EXPECT_NE(z.H().Text().find("85"), std::string::npos) << "the stored number is shown";
  z.H().Type("abc");
  z.H().Keys({kbEnter});
  z.H().Keys({kbEsc});
  EXPECT_EQ(RunningDialog(), nullptr);
  EXPECT_EQ(Settings.VideoChoice, 2);
  EXPECT_EQ(Settings.FreeVideoMode, 85);
  EXPECT_EQ(Marked(), "2") << "the bar's own flip of the free entry is undone";
}

}  // namespace
