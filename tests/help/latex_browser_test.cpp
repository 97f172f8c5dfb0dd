// The LaTeX browser in the running program: opening and fronting it, the type-ahead search,
// the keys, opening a page, the layout when it is resized, and the desktop file.
#include "help/latex_browser.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tex_app.h"
#include "base/commands.h"
#include "base/help_contexts.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "help/latex_help_context.h"
#include "help/latex_index.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/platform/key_codes.h"
#include "tv/views/scroll_bar.h"
#include "tv/windows/help_window.h"

namespace {

int BrowserCount() {
  int count = 0;
  for (TView* v : TProgram::Desktop->Subviews())
    if (dynamic_cast<TLatexBrowser*>(v)) ++count;
  return count;
}

TLatexBrowser* Browser() {
  for (TView* v : TProgram::Desktop->Subviews())
    if (auto* b = dynamic_cast<TLatexBrowser*>(v)) return b;
  return nullptr;
}

std::string FocusedName() {
  TLatexBrowser* b = Browser();
  if (!b || !b->List) return "(kein Browser)";
  return LatexIndex[b->List->Focused].Name;
}

THelpWindow* ShownHelp() {
  for (TView* v : TProgram::Desktop->Subviews())
    if (auto* w = dynamic_cast<THelpWindow*>(v)) return w;
  return nullptr;
}

class LatexBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    z.Start();
    z.Command(cmLatexBrowser);
    ASSERT_NE(Browser(), nullptr);
  }
  void TearDown() override { z.Quit(); }
  void Type(std::string_view letters) {
    for (char c : letters) z.H().Type(std::string(1, c));
  }
  TZoltApp z;
};

TEST_F(LatexBrowser, OpensCentredWithTheFirstEntryFocused) {
  TLatexBrowser* b = Browser();
  EXPECT_EQ(b->Size, TPoint(25, 21));
  const TRect desktop = TProgram::Desktop->GetExtent();
  EXPECT_EQ(b->Origin.x, (desktop.b.x - 25) / 2);
  EXPECT_EQ(b->GetTitle(0), "LaTeX-Browser");
  EXPECT_EQ(b->HelpCtx, hcLatexBrowser);
  EXPECT_EQ(b->Number, wnNoNumber);
  EXPECT_EQ(TProgram::Desktop->Current, b);
  EXPECT_EQ(b->List->Size, TPoint(22, 19));
  EXPECT_EQ(b->List->Range, 618);
  EXPECT_EQ(FocusedName(), "AA");
  EXPECT_NE(z.H().Text().find("LaTeX-Browser"), std::string::npos);
  EXPECT_NE(z.H().Text().find("abovedisplayshortskip"), std::string::npos);
}

TEST_F(LatexBrowser, TypeAheadFindsNamesAndRefusesWhatNoNameContinues) {
  TLatexIndexList* list = Browser()->List;
  const struct {
    const char* Keys;  // "\b" is Backspace
    const char* Focused;
    int Length;
  } steps[] = {
      {"s", "S", 1},       {"e", "searrow", 2},  {"c", "sec", 3},
      {"t", "section", 4}, {"z", "section", 4},  // no name continues "sectz"
      {"\b", "sec", 3},    {"\b", "searrow", 2}, {"T", "setcounter", 3},
      {"\b\b\b", "AA", 0}, {"\b", "AA", 0},  // all taken back: the first entry
      {"Z", "zeta", 1},    {"x", "zeta", 1},
  };
  for (const auto& step : steps) {
    for (const char* k = step.Keys; *k; ++k) {
      if (*k == '\b')
        z.H().Keys({kbBack});
      else
        z.H().Type(std::string(1, *k));
    }
    EXPECT_EQ(FocusedName(), step.Focused) << step.Keys;
    EXPECT_EQ(list->SearchLength, step.Length) << step.Keys;
    // The text cursor stands behind the matching letters.
    EXPECT_EQ(list->Cursor.x, 1 + list->SearchLength) << step.Keys;
  }
  // Moving the focus starts the search anew.
  z.H().Keys({kbHome});
  EXPECT_EQ(FocusedName(), "AA");
  EXPECT_EQ(list->SearchLength, 0);
  z.H().Keys({kbEnd});
  EXPECT_EQ(FocusedName(), "zeta");
  z.H().Keys({kbUp});
  EXPECT_EQ(FocusedName(), "xi");
}

TEST_F(LatexBrowser, EnterOpensThePageAndEscClosesTheBrowser) {
  Type("tableo");
  ASSERT_EQ(FocusedName(), "tableofcontents");
  z.H().Keys({kbEnter});
  THelpWindow* help = ShownHelp();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Viewer->Context(), LatexHelpContext("tableofcontents"));
  EXPECT_NE(z.H().Text().find("Inhaltsverzeichnis"), std::string::npos) << z.H().Text();
  z.H().Keys({kbEsc});
  EXPECT_EQ(ShownHelp(), nullptr);
  EXPECT_EQ(BrowserCount(), 1);  // the browser stays behind the help window
  // A page of an index topic that is one of the program's own.
  z.H().Keys({kbHome});
  Type("Calc");
  z.H().Keys({kbEnter});
  ASSERT_NE(ShownHelp(), nullptr);
  EXPECT_EQ(ShownHelp()->Viewer->Context(), hcCalculator);
  z.H().Keys({kbEsc, kbEsc});
  EXPECT_EQ(BrowserCount(), 0);
}

TEST_F(LatexBrowser, ASecondRequestFrontsTheOpenBrowser) {
  TLatexBrowser* first = Browser();
  z.H().Type("f");
  TTeXEditWindow* text = nullptr;
  z.H().Post([&] { text = OpenFileWindow("text.tex", true); });
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(TProgram::Desktop->Current, text);
  z.Command(cmLatexBrowser);
  EXPECT_EQ(BrowserCount(), 1);
  EXPECT_EQ(TProgram::Desktop->Current, first);
  EXPECT_EQ(FocusedName(), "AA");  // an empty word: the first entry
  // A word after every name focuses the last entry.
  z.H().Post([] { OpenLatexBrowser("zzz"); });
  EXPECT_EQ(FocusedName(), "zeta");
  z.H().Post([] { OpenLatexBrowser("SEC"); });
  EXPECT_EQ(FocusedName(), "sec");
}

TEST_F(LatexBrowser, ColumnsFollowTheWidthWhichHasALowerLimit) {
  TLatexBrowser* b = Browser();
  const struct {
    int Width;
    int Columns;
    int Shown;  // the width after the limits
  } cases[] = {{49, 2, 49}, {72, 3, 72}, {30, 1, 30}, {10, 1, 25}};
  for (const auto& c : cases) {
    z.H().Post([&] {
      TRect r = b->GetBounds();
      r.b.x = r.a.x + c.Width;
      b->Locate(r);
    });
    EXPECT_EQ(b->Size.x, c.Shown) << c.Width;
    EXPECT_EQ(b->List->NumCols, c.Columns) << c.Width;
    // The list fills the interior but for the scroll bar in the rightmost column.
    EXPECT_EQ(b->List->Size.x, c.Shown - 3) << c.Width;
    ASSERT_NE(b->List->VScrollBar, nullptr);
    EXPECT_EQ(b->List->VScrollBar->Origin.x, c.Shown - 2) << c.Width;
  }
  TPoint min, max;
  b->SizeLimits(min, max);
  EXPECT_EQ(min.x, 25);
}

TEST_F(LatexBrowser, SurvivesSavingAndLoadingTheDesktop) {
  Type("verb");
  ASSERT_EQ(FocusedName(), "verb");
  z.Command(cmSaveDesktop);
  z.H().Keys({kbEsc});
  ASSERT_EQ(BrowserCount(), 0);
  z.Command(cmLoadDesktop);
  ASSERT_EQ(BrowserCount(), 1);
  TLatexBrowser* b = Browser();
  ASSERT_NE(b->List, nullptr);
  EXPECT_EQ(b->Size, TPoint(25, 21));
  EXPECT_EQ(FocusedName(), "verb");
  EXPECT_EQ(b->List->SearchLength, 0);
  EXPECT_EQ(b->WinCommand, cmFindLatexBrowser);
  // The loaded browser searches, opens pages and is found by the next request.
  z.H().Keys({kbHome});
  Type("sect");
  EXPECT_EQ(FocusedName(), "section");
  z.Command(cmLatexBrowser);
  EXPECT_EQ(BrowserCount(), 1);
}

}  // namespace
