// The dialog "Maus Optionen": the interval in force while the dialog is open, put back on
// cancel; the swap flag on OK; both kept in the settings record for the next start; and the
// double-click test field.
#include "settings/mouse_dialog.h"

#include <gtest/gtest.h>

#include "app/start_and_end.h"
#include "base/commands.h"
#include "settings/mouse_settings.h"
#include "settings/settings.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/platform/event_queue.h"
#include "tv/platform/key_codes.h"

namespace {

TMouseOptionsDialog* RunningDialog() {
  return dynamic_cast<TMouseOptionsDialog*>(TProgram::Desktop->Current);
}

TEST(MouseOptions, CancelPutsTheIntervalBackAndOkKeepsItWithTheSwap) {
  TZoltApp z;
  z.Start();
  ASSERT_EQ(TEventQueue::DoubleDelay, kDefaultDoubleDelay);
  const TSettings before = Settings;

  z.Command(cmMouse);
  ASSERT_NE(RunningDialog(), nullptr);
  z.H().Keys({kbRight, kbRight});
  EXPECT_EQ(TEventQueue::DoubleDelay, 10) << "in force while the dialog is open";
  z.H().Keys({kbEsc});
  EXPECT_EQ(RunningDialog(), nullptr);
  EXPECT_EQ(TEventQueue::DoubleDelay, kDefaultDoubleDelay);
  EXPECT_FALSE(TEventQueue::MouseReverse);
  EXPECT_EQ(std::memcmp(&Settings, &before, sizeof before), 0);

  z.Command(cmMouse);
  z.H().Keys({kbHome, kbTab, kbSpace, kbEnter});
  EXPECT_EQ(RunningDialog(), nullptr);
  EXPECT_EQ(TEventQueue::DoubleDelay, kMinDoubleDelay);
  EXPECT_TRUE(TEventQueue::MouseReverse);
  EXPECT_EQ(MouseSettingsOf(Settings), (TMouseSettings{kMinDoubleDelay, true}));
  z.Quit();

  // The next start takes them from the settings file; a record of the defaults (two NULs in
  // their place, as older files have them) gives the framework's defaults.
  TEventQueue::DoubleDelay = kDefaultDoubleDelay;
  TEventQueue::MouseReverse = false;
  RunStartStepsAfterProgramFile();
  EXPECT_EQ(TEventQueue::DoubleDelay, kMinDoubleDelay);
  EXPECT_TRUE(TEventQueue::MouseReverse);
  ApplyDefaults();
  EXPECT_EQ(MouseSettingsOf(Settings), TMouseSettings{});
  TEventQueue::MouseReverse = false;
}

TEST(MouseOptions, ADoubleClickOnTheTestFieldSwitchesItsColour) {
  TZoltApp z;
  z.Start();
  z.Command(cmMouse);
  TMouseOptionsDialog* dialog = RunningDialog();
  ASSERT_NE(dialog, nullptr);
  const TPoint field = dialog->MakeGlobal(TPoint(3 + 5, 3));  // on "Schnell"
  const uint8_t normal = z.H().Attr(field.x, field.y);

  z.H().Click(field.x, field.y);
  z.H().Wait(2000);  // far beyond the interval: two single clicks
  z.H().Click(field.x, field.y);
  EXPECT_EQ(z.H().Attr(field.x, field.y), normal);
  z.H().Click(field.x, field.y);  // within the interval of the last: a double click
  const uint8_t toggled = z.H().Attr(field.x, field.y);
  EXPECT_NE(toggled, normal);
  z.H().Wait(2000);
  z.H().Click(field.x, field.y);
  z.H().Click(field.x, field.y);
  EXPECT_EQ(z.H().Attr(field.x, field.y), normal);
  EXPECT_EQ(RunningDialog(), dialog) << "clicks on the field do not end the dialog";
  z.H().Keys({kbEsc});
}

}  // namespace
