// A long run of random input through the real application: keys, pastes, mouse clicks,
// resizes and window commands on a text with tabs, umlauts and CR LF line ends. After every
// step the focused text must round-trip, its cursor and selection lie inside it, and every
// cell of the screen hold a valid character; now and then the text is saved and read back.
//
// ZOLT_SOAK_EVENTS sets the number of steps (a few thousand by default, a few seconds);
// ZOLT_SOAK_SEED the seed. scripts/soak.sh runs it as long as wanted under the sanitizers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/tex_app.h"
#include "base/commands.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/editors/editor_keys.h"
#include "tv/platform/key_codes.h"

namespace {

unsigned long FromEnvironment(const char* name, unsigned long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

// Keys that edit and move, never ones that end the program, open the menus or start programs.
constexpr uint16_t kKeys[] = {
    kbEnter,    kbTab,      kbBack,    kbDel,     kbLeft,     kbRight,     kbUp,       kbDown,
    kbHome,     kbEnd,      kbPgUp,    kbPgDn,    kbCtrlLeft, kbCtrlRight, kbCtrlHome, kbCtrlEnd,
    kbCtrlPgUp, kbCtrlPgDn, kbCtrlY,   kbCtrlK,   kbCtrlQ,    kbIns,       kbEsc,      kbShiftTab,
    kbCtrlT,    kbCtrlBack, kbAltBack, kbCtrlIns, kbShiftIns, kbShiftDel,  kbCtrlDel,
};
constexpr char32_t kChars[] = {U'a', U'Z', U'ä', U'ö', U'ü', U'ß', U'Ä', U'\\', U'{',
                               U'}', U'$', U' ', U'€', U'~', U'%', U'1', U'b',  U'k'};
// Window and editing commands (the dialogs among them are left with Esc by later keys).
constexpr uint16_t kCommands[] = {cmTile,       cmCascade, cmNext,        cmPrev,     cmZoom,
                                  cmUndo,       cmCut,     cmCopy,        cmPaste,    cmSetMarker,
                                  cmGotoMarker, cmFind,    cmSearchAgain, cmGotoLine, cmClear};
const std::string kPastes[] = {"\tTab\r", "Grüße\r\n", "\x1bxn", "{\\bf x}", "", "a\rb\rc"};

bool ValidCharacter(char32_t ch) {
  return ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF);
}

TTeXEditWindow* FocusedEditorWindow() {
  auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  return window && window->Editor && (window->State & sfVisible) ? window : nullptr;
}

int EditorWindowCount() {
  int count = 0;
  for (TView* v : TProgram::Desktop->Subviews())
    if (auto* w = dynamic_cast<TTeXEditWindow*>(v); w && (w->State & sfVisible)) ++count;
  return count;
}

}  // namespace

TEST(Soak, RandomInputKeepsTextCursorAndScreenSound) {
  const unsigned long steps = FromEnvironment("ZOLT_SOAK_EVENTS", 3000);
  const unsigned long seed = FromEnvironment("ZOLT_SOAK_SEED", 20240711);
  std::mt19937 random(static_cast<uint32_t>(seed));
  auto pick = [&random](size_t n) {
    return std::uniform_int_distribution<size_t>(0, n - 1)(random);
  };

  TZoltApp z;
  const std::string text =
      "\\documentclass{article}\r\n\\begin{document}\r\n\tÄrger über Öl und Maß\r\n"
      "\\begin{itemize}\r\n  \\item eins\t{zwei}\r\n\\end{itemize}\r\n\\end{document}\r\n";
  TZoltApp::WriteFile(z.WorkDir() / "soak.tex", text);
  z.Start({"soak.tex"});
  int width = 80, height = 25;

  for (unsigned long step = 0; step < steps; ++step) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
    const size_t kind = pick(100);
    if (kind < 45) {
      z.H().Key(0, kChars[pick(std::size(kChars))]);
    } else if (kind < 80) {
      z.H().Key(kKeys[pick(std::size(kKeys))], 0, pick(4) == 0 ? kb::LeftShift : 0);
    } else if (kind < 86) {
      z.H().Click(static_cast<int>(pick(static_cast<size_t>(width))),
                  1 + static_cast<int>(pick(static_cast<size_t>(height - 2))));
    } else if (kind < 90) {
      z.H().Paste(kPastes[pick(std::size(kPastes))]);
    } else if (kind < 96) {
      z.Command(kCommands[pick(std::size(kCommands))]);
    } else if (kind < 98) {
      width = 20 + static_cast<int>(pick(120));
      height = 8 + static_cast<int>(pick(50));
      z.H().Resize(width, height);
    } else if (!FocusedEditorWindow() && EditorWindowCount() < 4) {
      z.H().Post([] { OpenFileWindow("soak.tex", true); });
    } else {
      z.H().Keys({kbEsc});
    }
    ASSERT_FALSE(z.H().Finished()) << z.H().Text();

    const TScreenBuffer& screen = z.H().Terminal().Screen();
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x)
        ASSERT_TRUE(ValidCharacter(screen.At(x, y).Ch)) << x << "," << y;

    TTeXEditWindow* window = FocusedEditorWindow();
    if (!window) continue;
    TEditor& ed = *window->Editor;
    // The checks read the whole text: a text grown large starts again, so that a long run
    // stays a matter of minutes.
    if (ed.BufLen() > 32 * 1024) z.H().Post([&] { ed.SetText(text); });
    const std::string now = ed.Buffer.Text();
    ASSERT_EQ(std::string(ed.Buffer.FrontPart()) + std::string(ed.Buffer.BackPart()), now);
    TextBuffer again;
    again.Load(now);
    ASSERT_EQ(again.Text(), now);
    ASSERT_EQ(again.LineCount(), ed.Buffer.LineCount());
    ASSERT_LE(ed.CurPtr, ed.BufLen());
    ASSERT_LE(ed.SelStart, ed.SelEnd);
    ASSERT_LE(ed.SelEnd, ed.BufLen());
    ASSERT_EQ(static_cast<size_t>(ed.CurPos.y), ed.Buffer.LineOf(ed.CurPtr));
    ASSERT_EQ(static_cast<size_t>(ed.CurPos.x), ed.Buffer.ColumnOf(ed.CurPtr));

    if (step % 500 == 499) {
      auto* file = dynamic_cast<TFileEditor*>(&ed);
      if (!file || file->FileName.empty()) continue;
      bool saved = false;
      z.H().Post([&] { saved = file->SaveFile(); });
      // Another window on the same file may have saved it since: that save asks first.
      for (int i = 0; i < 5 && !z.H().PostedDone(); ++i) z.H().Keys({kbEsc});
      ASSERT_TRUE(z.H().PostedDone()) << z.H().Text();
      if (saved) {
        ASSERT_EQ(TZoltApp::ReadFile(file->FileName), ed.Buffer.Text());
      }
    }
  }
}
