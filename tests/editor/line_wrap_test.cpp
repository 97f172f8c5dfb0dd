// The line wrap after a text block: the inserted text takes the cursor's line past the margin.
#include "editor/line_wrap.h"

#include <gtest/gtest.h>

#include "app/tex_app.h"
#include "base/commands.h"
#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/platform/key_codes.h"

namespace {

TEST(LineWrap, ATextBlockThatTakesTheLinePastTheMarginWraps) {
  TZoltApp z;
  // A block without a line break at its end, so that the cursor stays on the long line.
  TZoltApp::WriteFile(z.ProgramDir() / "ZOLT.TBS", "\"fett\" \"\\textbf{fett}\"\n");
  TZoltApp::WriteFile(z.WorkDir() / "text.tex", "eins zwei drei vier\nEnde");
  z.Start({"text.tex"});
  auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(window, nullptr);
  z.H().Post([&] {
    EditorOptions options = window->Options;
    options.RightMargin = 20;
    window->SetOptions(options);
    window->Editor->SetCurPtr(19, 0);
  });
  z.Command(cmInsertTextBlock);
  z.H().Type("fett");
  TFileEditor& editor = *window->Editor;
  EXPECT_EQ(editor.GetText(0, editor.BufLen()), "eins zwei drei vier\n\\textbf{fett}\nEnde");
  EXPECT_EQ(editor.CurPos, TPoint(13, 1));
}

}  // namespace
