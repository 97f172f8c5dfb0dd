// The tones of the message boxes, heard on the headless terminal's speaker, and the dialog
// "Ton Einstellungen" with its validators and its test button.
#include "settings/sound_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/commands.h"
#include "settings/sound_settings.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/dialogs/dialog.h"
#include "tv/platform/key_codes.h"
#include "ui/show_message.h"

namespace {

using TTone = THeadlessTerminal::TTone;

// Gives null when nothing is current on the desktop or when the current view is not a dialog,
// which the tests use as the sign that a box was closed.
TDialog* RunningDialog() {
  return dynamic_cast<TDialog*>(TProgram::Desktop->Current);
}

// Every kind its own tone, so that a mix-up shows.
TSoundSettings DistinctTones() {
  TSoundSettings s;
  s.InfoFreq = 1000, s.InfoDur = 11;
  s.WarnFreq = 2000, s.WarnDur = 22;
  s.ErrorFreq = 3000, s.ErrorDur = 33;
  s.QueryFreq = 4000, s.QueryDur = 44;
  return s;
}

class SoundTest : public ::testing::Test {
 protected:
  // The reset follows the start, so that the test begins with the default tones whatever the
  // application did while starting.
  void SetUp() override {
    z_.Start();
    SoundSettings = TSoundSettings{};
  }
  // SoundSettings is global and would carry its tones into the next test.
  void TearDown() override { SoundSettings = TSoundSettings{}; }

  // The tones heard since the last call.
  std::vector<TTone> NewTones() {
    // The terminal's list keeps growing, so seen_ remembers how much of it was already returned. A
    // second call without a sound in between returns nothing.
    const std::vector<TTone>& all = z_.H().Terminal().Tones();
    std::vector<TTone> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return fresh;
  }
  // Shows a box of flags (in bounds when rect), closes it with Esc, returns the tones heard.
  std::vector<TTone> ToneOfBox(uint16_t flags, bool rect = false) {
    // Discards tones from before the box, so that the result belongs to this box alone.
    NewTones();
    // The box waits for input, so it is posted to run inside the application, and the Esc below
    // ends it. The captures are by value because the lambda leaves this function.
    z_.H().Post([flags, rect] {
      if (rect) {
        ProgramMessageBoxRect(TRect(10, 5, 50, 12), "Text", {}, flags | mfOKButton);
      } else {
        ShowMessage(7, {}, flags | mfOKButton);
      }
    });
    z_.H().Keys({kbEsc});
    EXPECT_EQ(RunningDialog(), nullptr);
    return NewTones();
  }

  TZoltApp z_;
  // Number of tones already handed out by NewTones.
  size_t seen_ = 0;
};

TEST_F(SoundTest, TheDefaultsClickEveryBoxAt4000HzFor5ms) {
  for (uint16_t kind : {mfInformation, mfWarning, mfError, mfConfirmation})
    EXPECT_EQ(ToneOfBox(kind), (std::vector<TTone>{{4000, 5}})) << kind;
}

TEST_F(SoundTest, EachKindSoundsItsToneExactlyWhenItsBitIsSet) {
  struct Case {
    uint16_t kind;
    uint16_t bit;
    TTone tone;
  } cases[] = {
      {mfInformation, sbInformation, {1000, 11}},
      {mfWarning, sbWarning, {2000, 22}},
      {mfError, sbError, {3000, 33}},
      {mfConfirmation, sbQuery, {4000, 44}},
  };
  for (const Case& c : cases) {
    // Both ways of showing a box are covered, the one placed by ShowMessage and the one with given
    // bounds.
    for (bool rect : {false, true}) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << (rect ? " in bounds" : ""));
      SoundSettings = DistinctTones();
      SoundSettings.Enabled = c.bit;
      EXPECT_EQ(ToneOfBox(c.kind, rect), (std::vector<TTone>{c.tone}));
      // The reverse case sets all bits but this one, so silence proves that no other bit switches
      // the tone on. The cast is needed because the operators work on int.
      SoundSettings.Enabled = static_cast<uint16_t>(0xFFFF & ~c.bit);
      EXPECT_TRUE(ToneOfBox(c.kind, rect).empty());
    }
  }
}

TEST_F(SoundTest, OkTakesTheBoxesAndNumbersAndCancelNothing) {
  // Information off, then the durations 7 8 9 10 and the frequencies 100 200 300 400.
  const auto edit = [this] {
    z_.Command(cmSound);
    // A fatal failure here leaves just the lambda, not the test around it.
    ASSERT_NE(dynamic_cast<TSoundDialog*>(RunningDialog()), nullptr);
    // Space toggles the first check box, Information, and Tab leaves the whole group of boxes for
    // the first duration field.
    z_.H().Keys({kbSpace, kbTab});
    for (const char* text : {"7", "8", "9", "10", "100", "200", "300", "400"}) {
      z_.H().Type(text);
      z_.H().Keys({kbTab});
    }
  };
  edit();
  z_.H().Keys({kbEsc});
  // Esc after all fields were changed must leave the global untouched.
  EXPECT_EQ(SoundSettings, TSoundSettings{});

  edit();
  z_.H().Keys({kbAltK});
  ASSERT_EQ(RunningDialog(), nullptr) << z_.H().Text();
  TSoundSettings expected;
  // The default has all 16 bits set; after OK only the bits with a check box remain, here without
  // the cleared sbInformation.
  expected.Enabled = sbWarning | sbError | sbQuery;  // the meaningless bits are gone
  expected.InfoDur = 7, expected.WarnDur = 8, expected.ErrorDur = 9, expected.QueryDur = 10;
  expected.InfoFreq = 100, expected.WarnFreq = 200, expected.ErrorFreq = 300;
  expected.QueryFreq = 400;
  EXPECT_EQ(SoundSettings, expected);
}

TEST_F(SoundTest, TheRangesRefuseTheirBoundsOutside) {
  struct Case {
    // One Tab reaches the first duration and, as the four durations come first, five reach the
    // first frequency. The values 1000 and 49 lie just outside the ranges 1 to 999 and 50 to 9999.
    int tabs;  // from the check boxes to the field
    const char* text;
    const char* message;
  } cases[] = {
      {1, "0", "1 bis 999"},
      {1, "1000", "1 bis 999"},
      {5, "49", "50 bis 9999"},
      {5, "0", "50 bis 9999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    z_.Command(cmSound);
    for (int i = 0; i < c.tabs; ++i) z_.H().Keys({kbTab});
    z_.H().Type(c.text);
    // Drops earlier tones, so that the one expected below comes from the error box.
    NewTones();
    z_.H().Keys({kbTab});  // leaving the field validates it
    const std::string screen = z_.H().Text();
    EXPECT_NE(screen.find(c.message), std::string::npos) << screen;
    EXPECT_EQ(NewTones(), (std::vector<TTone>{{4000, 5}})) << "an error box sounds too";
    // Two keys for two windows: Enter closes the error box, Esc then the dialog, which does not
    // store the refused value.
    z_.H().Keys({kbEnter});  // the error box
    z_.H().Keys({kbEsc});
    EXPECT_EQ(RunningDialog(), nullptr);
    EXPECT_EQ(SoundSettings, TSoundSettings{});
  }
}

TEST_F(SoundTest, TheTestPlaysTheEditedTonesAndRestoresTheSettings) {
  z_.Command(cmSound);
  // Questions off; the information's duration 50 and frequency 800.
  z_.H().Keys({kbDown, kbDown, kbDown, kbSpace, kbTab});
  z_.H().Type("50");
  // Four Tabs lead from the information's duration past the other three to its frequency.
  for (int i = 0; i < 4; ++i) z_.H().Keys({kbTab});
  z_.H().Type("800");
  NewTones();
  z_.H().Keys({kbAltS});
  std::vector<std::string> texts;
  // The test shows its four boxes one after another. The screen has to be read before Esc, which
  // closes the box and brings up the next.
  for (int i = 0; i < 4; ++i) {
    texts.push_back(z_.H().Text());
    EXPECT_EQ(SoundSettings.QueryDur, 5) << "the settings change only for the test";
    z_.H().Keys({kbEsc});
  }
  EXPECT_NE(texts[0].find("Dies ist eine Test-Information"), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("Dies ist eine Test-Warnung"), std::string::npos) << texts[1];
  EXPECT_NE(texts[2].find("Dies ist eine Test-Fehlermeldung"), std::string::npos) << texts[2];
  EXPECT_NE(texts[3].find("Dies ist eine Test-Nachfrage"), std::string::npos) << texts[3];
  EXPECT_NE(texts[3].find("Nein"), std::string::npos) << "a question with yes, no, cancel";
  // The fourth box is silent.
  EXPECT_EQ(NewTones(), (std::vector<TTone>{{800, 50}, {4000, 5}, {4000, 5}}));

  // Still in the dialog; cancelled after the test, nothing has changed.
  ASSERT_NE(dynamic_cast<TSoundDialog*>(RunningDialog()), nullptr) << z_.H().Text();
  // The dialog is still open here, so the settings were restored by the end of the test run and
  // not by the cancelling below.
  EXPECT_EQ(SoundSettings, TSoundSettings{});
  z_.H().Keys({kbAltB});
  EXPECT_EQ(RunningDialog(), nullptr);
  EXPECT_EQ(SoundSettings, TSoundSettings{});
}

}  // namespace
