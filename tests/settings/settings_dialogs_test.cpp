// The dialogs that edit the settings record, run in the real application by keyboard: each
// field changed and OK gives exactly the expected record; the same keys and Esc change nothing.
// Then what depends on them: the menu's titles, the tool titles' padding, the editors' options,
// the keyboard's timing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/commands.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "settings/settings.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/controls/button.h"
#include "tv/dialogs/dialog.h"
#include "tv/platform/key_codes.h"

namespace {

TDialog* RunningDialog() {
  return dynamic_cast<TDialog*>(TProgram::Desktop->Current);
}

// The first offset at which two records differ, -1 when they are equal.
long FirstDifference(const TSettings& a, const TSettings& b) {
  const auto* x = reinterpret_cast<const unsigned char*>(&a);
  const auto* y = reinterpret_cast<const unsigned char*>(&b);
  for (size_t i = 0; i < sizeof(TSettings); ++i)
    if (x[i] != y[i]) return static_cast<long>(i);
  return -1;
}

// Types into the fields one after the other (Tab between them); an empty text leaves a field.
std::function<void(THarness&)> TypeFields(std::vector<std::string> texts) {
  return [texts](THarness& h) {
    for (size_t i = 0; i < texts.size(); ++i) {
      if (!texts[i].empty()) h.Type(texts[i]);
      if (i + 1 < texts.size()) h.Keys({kbTab});
    }
  };
}

struct TDialogCase {
  const char* Name;
  uint16_t Command;
  std::function<void(THarness&)> Edit;     // changes every field, leaves the dialog open
  std::function<void(TSettings&)> Expect;  // what OK makes of the record
};

std::string Repeat(char c, size_t n) {
  return std::string(n, c);
}

const std::vector<TDialogCase>& DialogCases() {
  static const std::vector<TDialogCase> cases = {
      {"ProgramCalls", cmProgramCalls,
       TypeFields({"pdflatex %fn", "LuaLaTeX", "lualatex %fn", "XeLaTeX", "xelatex %fn", "Biber",
                   "biber %hs", "zathura %hs.pdf", "lpr %hs.ps"}),
       [](TSettings& s) {
         s.CompilerCall1 = "pdflatex %fn";
         s.CompilerTitle[0] = "LuaLaTeX";
         s.CompilerCall[0] = "lualatex %fn";
         s.CompilerTitle[1] = "XeLaTeX";
         s.CompilerCall[1] = "xelatex %fn";
         s.CompilerTitle[2] = "Biber";
         s.CompilerCall[2] = "biber %hs";
         s.PreviewerCall = "zathura %hs.pdf";
         s.DviPrintCall = "lpr %hs.ps";
       }},
      // Ten characters typed into fields of nine keep nine; the last field loses the "p" of
      // "/np" and keeps nothing of it behind the new end.
      {"PrintOptions", cmPrintOptions,
       [](THarness& h) {
         TypeFields({Repeat('s', 10), Repeat('e', 10), "-ge", "-un", "-#"})(h);
         h.Keys({kbTab, kbEnd, kbBack});
       },
       [](TSettings& s) {
         s.OptStartPage = Repeat('s', 9);
         s.OptEndPage = Repeat('e', 9);
         s.OptEvenPages = "-ge";
         s.OptOddPages = "-un";
         s.OptCopies = "-#";
         s.OptRepetitions = "/n";
       }},
      // Titles of 29 and calls of 127 characters are the most the fields take. The titles
      // come back padded for the menu.
      {"ToolDefinitions", cmToolDefinitions,
       TypeFields({Repeat('a', 30), Repeat('b', 128), "Zwei", "make", "Drei", "ls %fp"}),
       [](TSettings& s) {
         s.ToolTitle[0] = Repeat('a', 29) + Repeat(' ', 2);
         s.ToolCall[0] = Repeat('b', 127);
         s.ToolTitle[1] = "Zwei" + Repeat(' ', 27);
         s.ToolCall[1] = "make";
         s.ToolTitle[2] = "Drei" + Repeat(' ', 27);
         s.ToolCall[2] = "ls %fp";
       }},
      // Every box switched over (Space, Down), then the margin.
      {"EditorOptions", cmEditorOptions,
       [](THarness& h) {
         for (int i = 0; i < 14; ++i) h.Keys({kbSpace, kbDown});
         h.Type("100");
       },
       [](TSettings& s) {
         for (ByteBool* b : {&s.UndoEnabled, &s.AutoIndent, &s.ArrangeLogWindows, &s.SaveBeforeRun,
                             &s.CheckWhileTyping, &s.EnvIndent, &s.DelJoinsLines,
                             &s.UmlautsAsQuotes, &s.StopAtOverfull, &s.StopAtUnderfull,
                             &s.MatchBrackets, &s.SmartTab, &s.KeepColumn, &s.AutoWrap})
           *b = !*b;
         s.RightMarginText = "100";
         s.RightMargin = 100;
       }},
      // The rate three steps on, the delay 3/4 s.
      {"Keyboard", cmKeyboard,
       [](THarness& h) {
         h.Keys({kbRight, kbRight, kbRight, kbTab, kbDown, kbDown, kbSpace});
       },
       [](TSettings& s) {
         s.KbdRate = 3;
         s.KbdDelay = 2;
       }},
  };
  return cases;
}

TEST(SettingsDialogs, OkStoresEveryFieldAndCancelNothing) {
  for (const TDialogCase& c : DialogCases()) {
    SCOPED_TRACE(c.Name);
    TZoltApp z;
    z.Start();
    const TSettings before = Settings;

    z.Command(c.Command);
    ASSERT_NE(RunningDialog(), nullptr) << z.H().Text();
    c.Edit(z.H());
    z.H().Keys({kbEsc});
    ASSERT_EQ(RunningDialog(), nullptr) << z.H().Text();
    EXPECT_EQ(FirstDifference(Settings, before), -1) << "Esc changed the record";

    z.Command(c.Command);
    c.Edit(z.H());
    z.H().Keys({kbEnter});
    ASSERT_EQ(RunningDialog(), nullptr) << z.H().Text();
    TSettings expected = before;
    c.Expect(expected);
    EXPECT_EQ(FirstDifference(Settings, expected), -1) << "OK gave another record";
  }
}

TEST(SettingsDialogs, TheMenuShowsTheNewCompilerAndToolTitles) {
  TZoltApp z;
  z.Start();
  z.Command(cmProgramCalls);
  TypeFields({"", "LuaLaTeX"})(z.H());
  z.H().Keys({kbEnter});
  z.Command(cmToolDefinitions);
  TypeFields({"Aufräumen"})(z.H());
  z.H().Keys({kbEnter});
  z.H().Keys({kbAltT});
  const std::string menu = z.H().Text();
  EXPECT_NE(menu.find("LuaLaTeX"), std::string::npos) << menu;
  EXPECT_NE(menu.find("Aufräumen"), std::string::npos) << menu;
}

TEST(SettingsDialogs, ToolTitlesArePaddedAgainAlsoWhenCancelled) {
  TZoltApp z;
  z.RunStartSteps();
  Settings.ToolTitle[0] = "kurz";  // as a prepared settings file may hold it
  z.Start();
  z.Command(cmToolDefinitions);
  // The dialog shows the title without padding: End puts the cursor right behind it.
  z.H().Keys({kbEnd});
  z.H().Type("!");
  z.H().Keys({kbEsc});
  EXPECT_EQ(Settings.ToolTitle[0].Get(), "kurz" + Repeat(' ', 27));
}

TEST(SettingsDialogs, EditorOptionsReachEveryEditorAndKeepTheSettingsHere) {
  TZoltApp z;
  z.RunStartSteps();
  Settings.UseProgramDir = true;
  z.Start();
  TTeXEditWindow* window = nullptr;
  z.H().Post([&] { window = OpenFileWindow("a.tex", true); });
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Options.AutoIndent);
  ASSERT_TRUE(window->Options.UndoEnabled);

  // Undo and indentation off; the margin field emptied keeps the margin that was.
  z.Command(cmEditorOptions);
  z.H().Keys({kbSpace, kbDown, kbSpace, kbTab});
  z.H().Keys({kbDel});
  z.H().Keys({kbEnter});
  ASSERT_EQ(RunningDialog(), nullptr) << z.H().Text();
  EXPECT_FALSE(Settings.UndoEnabled);
  EXPECT_FALSE(Settings.AutoIndent);
  EXPECT_FALSE(window->Options.AutoIndent);
  EXPECT_FALSE(window->Options.UndoEnabled);
  EXPECT_EQ(Settings.RightMargin, 78);
  EXPECT_EQ(Settings.RightMarginText.Get(), "78");
  EXPECT_FALSE(Settings.UseProgramDir);
}

// The settings of the fourteen boxes, in the order of the boxes.
std::vector<ByteBool*> EditorSwitches() {
  TSettings& s = Settings;
  return {&s.UndoEnabled,      &s.AutoIndent,      &s.ArrangeLogWindows, &s.SaveBeforeRun,
          &s.CheckWhileTyping, &s.EnvIndent,       &s.DelJoinsLines,     &s.UmlautsAsQuotes,
          &s.StopAtOverfull,   &s.StopAtUnderfull, &s.MatchBrackets,     &s.SmartTab,
          &s.KeepColumn,       &s.AutoWrap};
}

TEST(SettingsDialogs, EachEditorOptionBoxIsItsOwnSettingAndAllClearAreAllOff) {
  TZoltApp z;
  z.Start();
  const auto allOn = [&z] {
    z.H().Post([] {
      for (ByteBool* b : EditorSwitches()) *b = true;
    });
  };
  const auto switches = [] {
    std::string on;
    for (ByteBool* b : EditorSwitches()) on += *b ? '1' : '0';
    return on;
  };
  for (int box = 0; box < 14; ++box) {
    SCOPED_TRACE(box);
    allOn();
    z.Command(cmEditorOptions);
    for (int i = 0; i < box; ++i) z.H().Keys({kbDown});
    z.H().Keys({kbSpace, kbEnter});
    std::string expected(14, '1');
    expected[static_cast<size_t>(box)] = '0';
    EXPECT_EQ(switches(), expected);
  }
  allOn();
  z.Command(cmEditorOptions);
  for (int i = 0; i < 14; ++i) z.H().Keys({kbSpace, kbDown});
  z.H().Keys({kbEnter});
  EXPECT_EQ(switches(), std::string(14, '0'));
}

}  // namespace

// On a screen too low for a dialog (24 and 15 rows; the desktop is two rows less) the dialog is
// moved so that every button lies on the desktop, is drawn there and answers a click; OK by a
// click closes the dialog.
TEST(SettingsDialogs, ADialogTallerThanTheScreenKeepsItsButtonsReachable) {
  for (int rows : {24, 15, 12}) {
    for (const TDialogCase& c : DialogCases()) {
      SCOPED_TRACE(std::string(c.Name) + " on " + std::to_string(rows) + " rows");
      TZoltApp z(80, rows);
      z.Start();
      z.Command(c.Command);
      TDialog* dialog = RunningDialog();
      ASSERT_NE(dialog, nullptr) << z.H().Text();
      const TRect desktop = TProgram::Desktop->GetBounds();  // screen coordinates
      TButton* ok = nullptr;
      for (TView* v : dialog->Subviews()) {
        auto* button = dynamic_cast<TButton*>(v);
        if (!button) continue;
        const TPoint a = button->MakeGlobal({0, 0});
        const TPoint b = button->MakeGlobal({button->Size.x - 1, button->Size.y - 1});
        EXPECT_GE(a.y, desktop.a.y) << button->Title << "\n" << z.H().Text();
        EXPECT_LT(b.y, desktop.b.y) << button->Title << "\n" << z.H().Text();
        EXPECT_GE(a.x, desktop.a.x) << button->Title;
        EXPECT_LT(b.x, desktop.b.x) << button->Title;
        // The button's text is on the screen in its row.
        std::string title = button->Title;
        std::erase(title, '~');
        EXPECT_NE(z.H().Row(a.y).find(title), std::string::npos) << title << "\n" << z.H().Text();
        if (button->Command == cmOK) ok = button;
      }
      ASSERT_NE(ok, nullptr);
      const TPoint at = ok->MakeGlobal({ok->Size.x / 2, 0});
      z.H().Click(at.x, at.y);
      EXPECT_EQ(RunningDialog(), nullptr) << "the OK button did not take the click\n"
                                          << z.H().Text();
    }
  }
}
