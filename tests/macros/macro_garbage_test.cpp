// Damaged macro files played through the real application: random bytes, random events of the
// input's classes, and a real recording cut at every length. Playback must end at the end of
// the file, whatever the events did, without a crash or a hang.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "app/tex_app.h"
#include "macros/macro_record.h"
#include "tests/support/zolt_app.h"
#include "tv/platform/key_codes.h"

namespace {

// A shell that returns at once, should the events find the shell command.
class QuickShell {
 public:
  QuickShell() {
    if (const char* old = std::getenv("SHELL")) saved_ = old, had_ = true;
    setenv("SHELL", "/bin/true", 1);
  }
  ~QuickShell() {
    if (had_) {
      setenv("SHELL", saved_.c_str(), 1);
    } else {
      unsetenv("SHELL");
    }
  }

 private:
  std::string saved_;
  bool had_ = false;
};

// Plays bytes as a macro in a fresh application on a small text; true when playback ended.
bool PlayInFreshApp(const std::string& bytes) {
  QuickShell shell;
  TZoltApp z;
  TZoltApp::WriteFile(z.WorkDir() / "text.tex", "\\section{Eins}\nText\n");
  const std::string path = (z.WorkDir() / "garbage.MAK").string();
  TZoltApp::WriteFile(path, bytes);
  TTexApp& app = z.Start({"text.tex"});
  z.H().Post([&] { app.PlayMacro(path); });
  return z.H().Finished() || app.MacroMode != mmPlaying;
}

std::string RandomBytes(std::mt19937& random, size_t count) {
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

// Records of the classes the input makes, with random data: any key code and character, clicks
// anywhere (also off the screen), any shift state.
std::string RandomEvents(std::mt19937& random, size_t count) {
  constexpr uint16_t kClasses[] = {evMouseDown, evMouseUp, evMouseMove, evMouseAuto,
                                   evKeyDown,   evKeyDown, evKeyDown,   0};
  std::string bytes;
  for (size_t i = 0; i < count; ++i) {
    TMacroRecord r{};
    const uint16_t what = kClasses[random() % std::size(kClasses)];
    r[0] = static_cast<uint8_t>(what);
    for (size_t k = 2; k < kMacroRecordSize; ++k) r[k] = static_cast<uint8_t>(random());
    if (what & evMouse) {
      // Mostly on the screen, so that the clicks reach views.
      if (random() % 4 != 0) r[5] = r[7] = 0, r[4] %= 80, r[6] %= 25;
      r[2] &= 0x07;
    }
    bytes.append(reinterpret_cast<const char*>(r.data()), r.size());
  }
  return bytes;
}

TEST(MacroGarbage, RandomFilesPlayToTheirEnd) {
  std::mt19937 random(20240615);
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(PlayInFreshApp(RandomBytes(random, 9 * 500 + round)));
    EXPECT_TRUE(PlayInFreshApp(RandomEvents(random, 1000)));
  }
}

TEST(MacroGarbage, ARecordingCutAnywherePlaysWhatIsWhole) {
  // Typing, a menu walk and a dialog that the cut may leave open.
  std::string whole;
  auto add = [&whole](uint16_t code, char32_t ch = 0, uint8_t shift = 0) {
    TEvent e;
    e.What = evKeyDown;
    e.KeyDown.KeyCode = code;
    e.KeyDown.Char = ch;
    const TMacroRecord r = EncodeMacroRecord(e, shift);
    whole.append(reinterpret_cast<const char*>(r.data()), r.size());
  };
  add(0x1E61, U'a');
  add(kbRight, 0, kb::LeftShift);
  add(kbAltB);
  add(0x256B, U'k');
  add(kbCtrlF4);
  add(0x0332, U'2');
  add(kbEnter);
  for (size_t length = 0; length <= whole.size(); length += 4) {
    SCOPED_TRACE(length);
    EXPECT_TRUE(PlayInFreshApp(whole.substr(0, length)));
  }
}

}  // namespace
