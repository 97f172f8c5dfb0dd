// TMacroApp as the event source of a bare application: what recording writes, what playback
// delivers, the stop keys, the held-back event, the macro row and the shift state.
#include "macros/macro_app.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <string>
#include <vector>

#include "macros/macro_record.h"
#include "macros/macro_status_line.h"
#include "tests/support/headless_app.h"
#include "tests/support/zolt_app.h"
#include "tests/tv/editors/temp_dir.h"
#include "tv/menus/status_line.h"
#include "tv/platform/key_codes.h"
#include "tv/views/screen.h"
#include "tv/views/shift_state.h"

namespace {

// What GetEvent handed out, and the mode it left behind.
struct TDelivered {
  uint16_t What = evNothing;
  uint16_t KeyCode = 0;
  uint8_t Mode = mmIdle;
  uint8_t Shift = 0;  // the shift state the program saw for the event
};

class TLoggingMacroApp : public TMacroApp {
 public:
  std::vector<TDelivered> Log;
  void GetEvent(TEvent& event) override {
    TMacroApp::GetEvent(event);
    Log.push_back({event.What, event.What == evKeyDown ? event.KeyDown.KeyCode : uint16_t{0},
                   MacroMode, GetShiftState()});
  }
  // The key events handed out, in order.
  std::vector<uint16_t> Keys() const {
    std::vector<uint16_t> keys;
    for (const TDelivered& d : Log)
      if (d.What == evKeyDown) keys.push_back(d.KeyCode);
    return keys;
  }
};

TEvent KeyEvent(uint16_t code, char32_t ch = 0) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = code;
  e.KeyDown.Char = ch;
  return e;
}

std::string Records(std::initializer_list<std::pair<TEvent, uint8_t>> events) {
  std::string bytes;
  for (const auto& [event, shift] : events) {
    const TMacroRecord r = EncodeMacroRecord(event, shift);
    bytes.append(reinterpret_cast<const char*>(r.data()), r.size());
  }
  return bytes;
}

class MacroEventSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = new TLoggingMacroApp;
    h_.Start(app_);
  }
  std::string PathOf(const std::string& name) { return (h_.Dir() / name).string(); }
  void Play(const std::string& path) {
    h_.Post([&] { app_->PlayMacro(path); });
  }
  void Record(const std::string& path) {
    h_.Post([&] { app_->RecordMacro(path); });
  }
  // Log entries from now on only.
  void ClearLog() {
    h_.Post([&] { app_->Log.clear(); });
  }

  THarness h_{80, 25};
  TLoggingMacroApp* app_ = nullptr;  // owned by the harness
};

TEST_F(MacroEventSourceTest, RecordingWritesKeysAndClicksUntilAltF10) {
  const std::string path = PathOf("keys.MAK");
  Record(path);
  EXPECT_EQ(app_->MacroMode, mmRecording);
  EXPECT_NE(h_.Row(24).find("Makroaufnahme \"" + path + "\", Alt+F10->Ende"), std::string::npos);
  h_.Key(0x1E61, U'a');
  h_.Key(kbRight, 0, kb::LeftShift);
  h_.Click(5, 6);
  ClearLog();
  h_.Keys({kbAltF10});
  EXPECT_EQ(app_->MacroMode, mmIdle);
  EXPECT_EQ(app_->MacroStream, nullptr);
  EXPECT_EQ(app_->MacroStatus, nullptr);
  EXPECT_EQ(h_.Row(24).find("Makroaufnahme"), std::string::npos) << "the row is gone";
  EXPECT_TRUE(app_->Keys().empty()) << "Alt+F10 never reaches the program";

  const std::string expected = std::string("\x10\x00\x61\x1E\x00\x00\x00\x00\x00", 9) +
                               std::string("\x10\x00\x00\x4D\x00\x00\x00\x00\x02", 9) +
                               std::string("\x01\x00\x01\x00\x05\x00\x06\x00\x00", 9) +
                               std::string("\x02\x00\x00\x00\x05\x00\x06\x00\x00", 9);
  EXPECT_EQ(TZoltApp::ReadFile(path), expected);
}

TEST_F(MacroEventSourceTest, PlaybackDeliversTheRecordsAndEndsAtTheEndOfTheFile) {
  const std::string path = PathOf("play.MAK");
  TZoltApp::WriteFile(path, Records({{KeyEvent(0x1E61, U'a'), 0},
                                     {KeyEvent(kbRight), kb::LeftShift},
                                     {KeyEvent(0x3062, U'b'), 0}}));
  ClearLog();
  Play(path);
  EXPECT_EQ(app_->MacroMode, mmIdle);
  EXPECT_EQ(app_->Keys(), (std::vector<uint16_t>{0x1E61, kbRight, 0x3062}));
  // The program saw the recorded shift state of each event.
  std::vector<uint8_t> shifts;
  for (const TDelivered& d : app_->Log)
    if (d.What == evKeyDown) shifts.push_back(d.Shift);
  EXPECT_EQ(shifts, (std::vector<uint8_t>{0, kb::LeftShift, 0}));
  EXPECT_EQ(GetShiftState(), 0) << "after playback the terminal's state counts again";
}

TEST_F(MacroEventSourceTest, EmptyMissingAndZeroEndedFiles) {
  struct Case {
    const char* name;
    bool exists;
    std::string bytes;
    std::vector<uint16_t> keys;
    int emptyWhilePlaying;  // empty events delivered with the macro still running
  };
  const std::string a = Records({{KeyEvent(0x1E61, U'a'), 0}});
  const Case cases[] = {
      {"empty", true, "", {}, 0},
      {"missing", false, "", {}, 0},
      {"closing zero record", true, a + std::string(9, '\0'), {0x1E61}, 1},
      {"record cut short", true, a + a.substr(0, 8), {0x1E61}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf(std::string(c.name) + ".MAK");
    if (c.exists) TZoltApp::WriteFile(path, c.bytes);
    ClearLog();
    Play(path);
    EXPECT_EQ(app_->MacroMode, mmIdle);
    EXPECT_EQ(app_->MacroStatus, nullptr);
    EXPECT_EQ(app_->Keys(), c.keys);
    int empty = 0;
    for (const TDelivered& d : app_->Log)
      if (d.What == evNothing && d.Mode == mmPlaying) ++empty;
    EXPECT_EQ(empty, c.emptyWhilePlaying);
  }
}

TEST_F(MacroEventSourceTest, EscStopsPlaybackAndOtherInputIsDropped) {
  const std::string path = PathOf("long.MAK");
  TZoltApp::WriteFile(path, Records({{KeyEvent(0x1E61, U'a'), 0},
                                     {KeyEvent(0x3062, U'b'), 0},
                                     {KeyEvent(0x2E63, U'c'), 0}}));
  // The user's x comes in while the macro plays and gives way to the first record; the Esc
  // after it stops the macro and goes no further.
  ClearLog();
  h_.Terminal().PushKey(0x2D78, U'x');
  h_.Terminal().PushKey(kbEsc);
  Play(path);
  EXPECT_EQ(app_->MacroMode, mmIdle);
  EXPECT_EQ(app_->Keys(), (std::vector<uint16_t>{0x1E61}));
}

TEST_F(MacroEventSourceTest, AHeldBackEventIsDeliveredWithoutUsingARecord) {
  const std::string path = PathOf("two.MAK");
  TZoltApp::WriteFile(path, Records({{KeyEvent(0x1E61, U'a'), 0}, {KeyEvent(0x3062, U'b'), 0}}));
  ClearLog();
  h_.Post([&] {
    app_->PlayMacro(path);
    TEvent x = KeyEvent(0x2D78, U'x');
    app_->PutEvent(x);
  });
  // The GetEvent that was running when the macro started takes the first record.
  EXPECT_EQ(app_->Keys(), (std::vector<uint16_t>{0x1E61, 0x2D78, 0x3062}));
}

TEST_F(MacroEventSourceTest, PlayingOrRecordingAgainClosesTheFirstFile) {
  const std::string first = PathOf("first.MAK"), second = PathOf("second.MAK");
  Record(first);
  h_.Key(0x1E61, U'a');
  Record(second);  // the first file keeps what it holds
  h_.Key(0x3062, U'b');
  EXPECT_EQ(TZoltApp::ReadFile(first), Records({{KeyEvent(0x1E61, U'a'), 0}}));
  ClearLog();
  Play(first);  // ends the second recording, with what it holds so far
  EXPECT_EQ(TZoltApp::ReadFile(second), Records({{KeyEvent(0x3062, U'b'), 0}}));
  EXPECT_EQ(app_->Keys(), (std::vector<uint16_t>{0x1E61}));
  EXPECT_EQ(app_->MacroMode, mmIdle);
}

TEST_F(MacroEventSourceTest, ARecordingThatCannotBeCreatedEndsAtOnce) {
  ClearLog();
  const std::string path = PathOf("no/such/dir.MAK");
  Record(path);
  EXPECT_EQ(app_->MacroMode, mmIdle);
  EXPECT_EQ(app_->MacroStatus, nullptr);
  h_.Key(0x1E61, U'a');
  EXPECT_EQ(app_->Keys(), (std::vector<uint16_t>{0x1E61})) << "keys reach the program again";
}

TEST(MacroEventSource, ARecordingRunningAtTheEndGetsTheClosingZeroRecord) {
  TempDir dir;
  const std::string path = dir / "open.MAK";
  {
    THarness h;
    auto* app = new TMacroApp;
    h.Start(app);
    h.Post([&] { app->RecordMacro(path); });
    h.Key(0x1E61, U'a');
  }  // the program ends while it records
  EXPECT_EQ(TZoltApp::ReadFile(path),
            Records({{KeyEvent(0x1E61, U'a'), 0}}) + std::string(kMacroRecordSize, '\0'));
}

TEST_F(MacroEventSourceTest, AWriteFailureEndsTheRecording) {
  // A file size limit stands for a full disk: writes past it fail (and raise no signal).
  struct FileSizeLimit {
    rlimit saved{};
    void (*savedHandler)(int) = nullptr;
    FileSizeLimit() {
      getrlimit(RLIMIT_FSIZE, &saved);
      savedHandler = signal(SIGXFSZ, SIG_IGN);
      rlimit limit = saved;
      limit.rlim_cur = 4096;
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
      setrlimit(RLIMIT_FSIZE, &saved);
      signal(SIGXFSZ, savedHandler);
    }
  } full;
  Record(PathOf("full.MAK"));
  ASSERT_EQ(app_->MacroMode, mmRecording);
  // Enough keys that the records go to the disk while recording.
  ClearLog();
  h_.Type(std::string(2000, 'k'));
  EXPECT_EQ(app_->MacroMode, mmIdle);
  EXPECT_EQ(app_->MacroStatus, nullptr);
  // The key whose record failed is dropped; all others reach the program.
  EXPECT_EQ(app_->Keys().size(), 1999u);
}

TEST_F(MacroEventSourceTest, RecordingWithSyntheticKeysStoresNoShiftBits) {
  const std::string path = PathOf("synthetic.MAK");
  Record(path);
  h_.Post([] { SyntheticKeys = true; });
  h_.Key(kbRight, 0, kb::LeftShift | kb::CtrlShift);
  h_.Post([] { SyntheticKeys = false; });
  h_.Key(kbRight, 0, kb::RightShift);
  h_.Keys({kbAltF10});
  const std::string bytes = TZoltApp::ReadFile(path);
  ASSERT_EQ(bytes.size(), 18u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[8]), kb::CtrlShift);
  EXPECT_EQ(static_cast<uint8_t>(bytes[17]), kb::RightShift);
}

TEST_F(MacroEventSourceTest, TheRowFollowsTheScreenMode) {
  const std::string path = PathOf("row.MAK");
  Record(path);
  ASSERT_NE(app_->MacroStatus, nullptr);
  EXPECT_EQ(app_->MacroStatus->GetBounds(), TRect(0, 24, 80, 25));
  EXPECT_EQ(app_->MacroStatus->Text.size(), 80u) << "padded to the screen's width";
  h_.Resize(100, 50);
  h_.Post([&] { app_->SetScreenMode(smFont8x8 | smCO80); });
  EXPECT_EQ(app_->MacroStatus->GetBounds(), TRect(0, 49, TScreen::Width(), 50));
  EXPECT_NE(h_.Row(49).find("Makroaufnahme"), std::string::npos);
  // Drawn in the application's colour 4, over the status line.
  EXPECT_EQ(h_.Attr(0, 49), static_cast<uint8_t>(TProgram::Application->GetPalette()[3]));
  h_.Keys({kbAltF10});
  EXPECT_NE(h_.Row(49).find("Alt+X"), std::string::npos) << "the status line shows again";
  h_.Post([&] { app_->SetScreenMode(smFollowTerminal); });
}

TEST_F(MacroEventSourceTest, ShiftIsWaitedForOnlyAsLongAsTheLimit) {
  const std::string path = PathOf("held.MAK");
  TZoltApp::WriteFile(path, Records({{KeyEvent(0x1E61, U'a'), 0}}));
  const int saved = TMacroApp::ReleaseWaitLimitMs;
  TMacroApp::ReleaseWaitLimitMs = 20;
  h_.Terminal().SetShiftState(kb::LeftShift);  // a Shift key that is never let go
  ClearLog();
  Play(path);
  h_.Terminal().SetShiftState(0);
  TMacroApp::ReleaseWaitLimitMs = saved;
  EXPECT_EQ(app_->Keys(), (std::vector<uint16_t>{0x1E61}));
}

}  // namespace
