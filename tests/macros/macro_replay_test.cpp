// Recording and replaying in the real application: typing, Shift selections in the editor and
// in a dialog's input line, a menu command and a dialog give the same result on a fresh text.
#include <gtest/gtest.h>

#include <string>

#include "app/tex_app.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/dialogs/dialog.h"
#include "tv/editors/file_editor.h"
#include "tv/platform/key_codes.h"

namespace {

constexpr const char* kText = "eins\nzwei\ndrei\n";

struct TEditorState {
  std::string Text;
  size_t Cursor = 0, SelStart = 0, SelEnd = 0;
  friend bool operator==(const TEditorState&, const TEditorState&) = default;
};

class MacroReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TZoltApp::WriteFile(z_.WorkDir() / "a.tex", kText);
    TZoltApp::WriteFile(z_.WorkDir() / "b.tex", kText);
    z_.Start({"a.tex"});
  }
  TMacroApp& App() { return *z_.App(); }
  std::string PathOf(const std::string& name) { return (z_.WorkDir() / name).string(); }
  TEditorState State() {
    auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    if (!window || !window->Editor) return {};
    TFileEditor& e = *window->Editor;
    return {e.GetText(0, e.BufLen()), e.CurPtr, e.SelStart, e.SelEnd};
  }
  void OpenFresh(const std::string& name) {
    z_.H().Post([name] { OpenFileWindow(name, true); });
  }

  TZoltApp z_;
};

TEST_F(MacroReplayTest, AReplayedMacroDoesWhatTheRecordingDid) {
  const std::string path = PathOf("edit.MAK");
  THarness& h = z_.H();
  h.Post([&] { App().RecordMacro(path); });
  h.Type("ab");
  h.Key(kbLeft, 0, kb::LeftShift);
  h.Key(kbLeft, 0, kb::LeftShift);
  h.Keys({kbAltB});    // the edit menu ...
  h.Type("k");         // ... Kopieren
  h.Keys({kbCtrlF4});  // the line dialog
  ASSERT_NE(dynamic_cast<TDialog*>(TProgram::Desktop->Current), nullptr);
  h.Type("13");
  h.Key(kbHome, 0, kb::LeftShift);  // selects the input line's text ...
  h.Type("3");                      // ... which the 3 replaces
  h.Keys({kbEnter, kbShiftIns});
  h.Key(kbRight, 0, kb::RightShift);
  h.Key(kbRight, 0, kb::RightShift);
  h.Keys({kbAltF10});
  ASSERT_EQ(App().MacroMode, mmIdle);

  const TEditorState recorded = State();
  const size_t line3 = std::string("abeins\nzwei\n").size();
  EXPECT_EQ(recorded, (TEditorState{"abeins\nzwei\nabdrei\n", line3 + 4, line3 + 2, line3 + 4}));

  OpenFresh("b.tex");
  ASSERT_EQ(State().Text, kText);
  h.Post([&] { App().PlayMacro(path); });
  EXPECT_EQ(App().MacroMode, mmIdle);
  EXPECT_EQ(State(), recorded);
}

TEST_F(MacroReplayTest, CharactersBeyondAsciiReplayAsTheSameCharacters) {
  const std::string path = PathOf("umlaut.MAK");
  THarness& h = z_.H();
  h.Post([&] { App().RecordMacro(path); });
  h.Type("üß€");
  h.Keys({kbAltF10});
  // ü and ß have code page 437 codes; the euro sign is kept by its code point.
  const std::string bytes = TZoltApp::ReadFile(path);
  ASSERT_EQ(bytes.size(), 27u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x10\x00\x81\x00\x00\x00\x00\x00", 8));
  EXPECT_EQ(bytes.substr(9, 8), std::string("\x10\x00\xE1\x00\x00\x00\x00\x00", 8));
  EXPECT_EQ(bytes.substr(18, 8), std::string("\x10\x00\x00\x00\xAC\x20\x00\x00", 8));

  OpenFresh("b.tex");
  h.Post([&] { App().PlayMacro(path); });
  EXPECT_EQ(State().Text, std::string("üß€") + kText);
}

}  // namespace
