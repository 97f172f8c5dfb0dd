// Pastes in the real application: text in the editor window, a line in a dialog's input line,
// and never a command, whatever bytes the paste holds.
#include <gtest/gtest.h>

#include <string>

#include "app/tex_app.h"
#include "base/commands.h"
#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/platform/key_codes.h"

namespace {

TTeXEditWindow* FrontWindow() {
  for (TView* v : TProgram::Desktop->Subviews())
    if (auto* w = dynamic_cast<TTeXEditWindow*>(v); w && (w->State & sfVisible)) return w;
  return nullptr;
}

}  // namespace

// ESC x n typed is Alt+X and "Nein": the editor would end and drop the changes. Pasted, it is
// text, and auto-indent adds nothing to pasted indented lines.
TEST(AppPaste, APasteIsTextAndNeverACommand) {
  TZoltApp z;
  z.Start({"diss.tex"});
  z.H().Type("  Anfang\n");
  z.H().Type("\x1b[200~WICHTIG\x1bxn\r  eins\r  zwei\x1b[201~");
  ASSERT_FALSE(z.H().Finished());
  TTeXEditWindow* window = FrontWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Editor->GetText(0, window->Editor->BufLen()),
            "  Anfang\n  WICHTIG\x1bxn\n  eins\n  zwei");
  EXPECT_TRUE(window->Editor->Modified);
  // One Undo takes the paste back.
  z.H().Keys({kbAltBack});
  EXPECT_EQ(window->Editor->GetText(0, window->Editor->BufLen()), "  Anfang\n  ");
}

TEST(AppPaste, AnInputLineTakesTheFirstLineOfAPaste) {
  TZoltApp z;
  z.Start({"diss.tex"});
  z.H().Type(std::string(30, '\n'));
  z.Command(cmGotoLine);
  ASSERT_NE(z.H().Text().find("Gehe zur"), std::string::npos);
  z.H().Paste("12\r34\x1bx");
  z.H().Keys({kbEnter});
  ASSERT_FALSE(z.H().Finished());
  // Line 12, not 1234 (which would be the last line) and no Alt+X.
  EXPECT_EQ(FrontWindow()->Editor->CurPos.y, 11);
}
