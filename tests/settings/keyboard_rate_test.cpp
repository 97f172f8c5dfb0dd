// The keyboard's repeat timing: handed to the keyboard at start without a word when it cannot
// take it, and after the dialog is confirmed, with the error box then.
#include "settings/keyboard_rate.h"

#include <gtest/gtest.h>

#include <string>

#include "base/commands.h"
#include "settings/settings.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/dialogs/dialog.h"
#include "tv/platform/key_codes.h"

namespace {

using TRequest = THeadlessTerminal::TTypematicRequest;

// The end of "ACHTUNG! Fehler bei Zugriff auf Tastatur-Contoller" (the box wraps the text).
constexpr std::string_view kFailure = "Tastatur-Contoller";

TDialog* RunningDialog() {
  return dynamic_cast<TDialog*>(TProgram::Desktop->Current);
}

// A settings file in the current directory with the given timing.
void WriteSettingsFile(TZoltApp& z, uint8_t delay, uint8_t rate) {
  TSettings record = Settings;
  record.KbdDelay = delay;
  record.KbdRate = rate;
  TZoltApp::WriteFile(z.WorkDir() / "ZOLT.INI",
                      std::string_view(reinterpret_cast<const char*>(&record), sizeof record));
}

TEST(KeyboardRate, TheStoredTimingGoesToTheKeyboardAtStartSilently) {
  TZoltApp z;
  ApplyDefaults();
  WriteSettingsFile(z, 3, 31);
  z.H().Terminal().SetTypematicResult(false);  // a terminal emulator
  z.Start();
  ASSERT_FALSE(z.H().Terminal().TypematicRequests().empty());
  EXPECT_EQ(z.H().Terminal().TypematicRequests().back(), (TRequest{3, 31}));
  EXPECT_EQ(z.H().Text().find(std::string(kFailure)), std::string::npos);
  EXPECT_EQ(RunningDialog(), nullptr);
}

TEST(KeyboardRate, OkSendsTheNewTimingAndReportsAKeyboardThatCannotTakeIt) {
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    TZoltApp z;
    z.Start();
    z.H().Terminal().SetTypematicResult(accepted);
    const size_t sentBefore = z.H().Terminal().TypematicRequests().size();

    // The bar to its right end (slowest), the delay 1 s.
    z.Command(cmKeyboard);
    z.H().Keys({kbEnd, kbTab, kbDown, kbDown, kbDown, kbSpace, kbEnter});
    ASSERT_EQ(z.H().Terminal().TypematicRequests().size(), sentBefore + 1);
    EXPECT_EQ(z.H().Terminal().TypematicRequests().back(), (TRequest{3, 31}));
    EXPECT_EQ(z.H().Text().find(std::string(kFailure)) != std::string::npos, !accepted)
        << z.H().Text();
    z.H().Keys({kbEnter});
    // The values stay, whether the keyboard took them or not.
    EXPECT_EQ(Settings.KbdDelay, 3);
    EXPECT_EQ(Settings.KbdRate, 31);
    EXPECT_EQ(RunningDialog(), nullptr);
  }
}

TEST(KeyboardRate, CancelAfterMovingTheBarChangesAndSendsNothing) {
  TZoltApp z;
  z.Start();
  const size_t sentBefore = z.H().Terminal().TypematicRequests().size();
  z.Command(cmKeyboard);
  z.H().Keys({kbRight, kbRight, kbEsc});
  EXPECT_EQ(Settings.KbdRate, 0);
  EXPECT_EQ(z.H().Terminal().TypematicRequests().size(), sentBefore);
}

}  // namespace
