// The line wrap after a text block: the inserted text takes the cursor's line past the margin.
#include "editor/line_wrap.h"

#include <gtest/gtest.h>

#include <string>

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

// A line far past the margin, typed at its end: the break goes to the last break point left of
// the margin, whatever bytes its characters take and wherever the text's gap stands (at the
// cursor, ahead of the line, or inside it).
TEST(LineWrap, ALongLineBreaksLeftOfTheMarginWhereverItsGapIs) {
  struct Case {
    const char* name;
    std::string word;  // four characters, then a blank
    size_t bytesPerWord;
  };
  const Case cases[] = {
      {"ASCII", "abcd", 5},
      {"umlauts", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", 9},
      {"four-byte characters", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
       17},
  };
  for (const Case& c : cases) {
    std::string line;
    for (int i = 0; i < 3000; ++i) line += c.word + " ";
    line += "x";
    const std::string text = "Anfang\n" + line;
    // The blanks stand at columns 4, 9, 14, ...: the last one left of column 78 is at 74, after
    // 14 words and the four characters of the 15th.
    const size_t expected = 7 + 14 * c.bytesPerWord + (c.bytesPerWord - 1);
    for (size_t gap : {text.size(), size_t{0}, size_t{7 + 1000}}) {
      SCOPED_TRACE(std::string(c.name) + ", gap at " + std::to_string(gap));
      TextBuffer buf(16);
      buf.Load(text);
      buf.Insert(gap, "#");
      buf.Erase(gap, 1);
      const std::optional<TLineWrap> wrap = FindLineWrap(buf, buf.Length(), 78, TNewLineRule{});
      ASSERT_TRUE(wrap.has_value());
      EXPECT_EQ(wrap->Pos, expected);
      EXPECT_EQ(wrap->Removed, 1u);
      EXPECT_EQ(wrap->Inserted, "\n");
      EXPECT_EQ(buf.ColumnOf(wrap->Pos), 74u);
    }
  }
  // Without a break point in the whole line there is nothing to wrap.
  TextBuffer buf;
  buf.Load("Anfang\n" + std::string(100'000, 'x'));
  EXPECT_FALSE(FindLineWrap(buf, buf.Length(), 78, TNewLineRule{}).has_value());
}

}  // namespace
