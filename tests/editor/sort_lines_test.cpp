// The order of sorted lines in both encodings, and what the sort leaves in the clipboard.
#include "editor/sort_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tex_app.h"
#include "base/commands.h"
#include "desktop/clip_window.h"
#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"

namespace {

// The same line in an 8-bit encoding.
std::string Encoded(std::string_view utf8, TextEncoding encoding) {
  // The buffer stays empty and serves only as converter: FromUtf8 takes no encoding, so
  // SetEncoding has to come first.
  TextBuffer text;
  text.SetEncoding(encoding);
  return text.FromUtf8(utf8);
}

// Orders are compared as exactly -1 or 1, not just by sign. Case decides only between otherwise
// equal lines: "apfel" comes before "Birne", yet "abc" after "ABC".
TEST(CompareLines, CaseAndUmlautsInBothEncodings) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  const Case cases[] = {
      {"apfel", "Birne", -1},    {"Birne", "Äpfel", -1}, {"Zebra", "ähnlich", -1},
      {"äpfel", "Äpfel", 1},     {"Äpfel", "äpfel", 1},  {"über", "ßtest", -1},
      {"Strasse", "Straße", -1}, {"ab", "abc", -1},      {"", "a", -1},
      {"abc", "ABC", 1},         {"é", "É", -1},         {"x\t", "x ", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(CompareLines(c.a, c.b, TextEncoding::Utf8), c.order);
    // The bytes differ per encoding, ä being C3 A4 in UTF-8, 84 in CP437 and E4 in Latin-1, so
    // comparing raw byte values couldn't give one order for all of them.
    for (TextEncoding e : {TextEncoding::Cp437, TextEncoding::Cp850, TextEncoding::Latin1}) {
      EXPECT_EQ(CompareLines(Encoded(c.a, e), Encoded(c.b, e), e), c.order) << EncodingName(e);
    }
  }
  // A character the code page lacks comes after every character it has.
  EXPECT_EQ(CompareLines("€", "ß", TextEncoding::Utf8), 1);
}

// The final break belongs to the text, not to a line: "b\na" becomes "a\nb", although "a" had no
// break and "b" had one. A lone break is one empty line and stays.
TEST(SortedLines, LineEndsOfTheTextAndTheFinalBreak) {
  EXPECT_EQ(SortedLines("b\r\na\r\n", TextEncoding::Utf8, "\r\n"), "a\r\nb\r\n");
  EXPECT_EQ(SortedLines("b\na", TextEncoding::Utf8, "\n"), "a\nb");
  EXPECT_EQ(SortedLines("\n", TextEncoding::Utf8, "\n"), "\n");
  EXPECT_EQ(SortedLines("", TextEncoding::Utf8, "\n"), "");
}

TEST(SortLinesCommand, TheClipboardHoldsTheSortedLines) {
  TZoltApp z;
  TZoltApp::WriteFile(z.WorkDir() / "text.tex", "Birne\napfel\nÄpfel\nRest");
  z.Start({"text.tex"});
  auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(ClipWindow, nullptr);
  // The end is a byte offset: 6 for "Birne\n", 6 for "apfel\n" and 7 for "Äpfel\n", whose Ä takes
  // two bytes, make 19. "Rest" stays outside the selection.
  z.H().Post([&] { window->Editor->SetSelect(0, 19, false); });
  z.Command(cmSortLines);
  TEditor* clip = ClipWindow->Editor;
  // Reads the clipboard editor's selection, not its whole text, so the sorted lines must also be
  // what is selected there.
  EXPECT_EQ(clip->GetText(clip->SelStart, clip->SelEnd), "apfel\nBirne\nÄpfel\n");
  EXPECT_EQ(window->Editor->GetText(0, window->Editor->BufLen()), "apfel\nBirne\nÄpfel\nRest");
  EXPECT_FALSE(window->Editor->HasSelection());
}

}  // namespace
