#include "tv/help/help_viewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/headless_app.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/help/help_source.h"
#include "tv/objects/memory_stream.h"
#include "tv/platform/key_codes.h"
#include "tv/views/register_views.h"
#include "tv/views/scroll_bar.h"
#include "tv/windows/help_window.h"

namespace {

// Three short pages that refer to each other, and a long one for scrolling.
constexpr const char* kSource = R"(.topic Start = 1
Willkommen auf der Startseite.

 {Erster Verweis:Eins}
 {Zweiter Verweis:Zwei}
 {Lang}

.topic Eins = 2
Seite eins. Zurück zum {Start}.

.topic Zwei = 3
Seite zwei.

.topic Lang = 4
 Zeile 1
 Zeile 2
 Zeile 3
 Zeile 4
 Zeile 5
 Zeile 6
 Zeile 7
 Zeile 8
 Zeile 9
 Zeile 10
 Zeile 11
 Zeile 12
 Zeile 13
 Zeile 14
 Zeile 15
 Zeile 16 {Eins}
 Zeile 17
 Zeile 18
 Zeile 19
 Zeile 20
 Zeile 21
 Zeile 22
 Zeile 23
 Zeile 24
 Zeile 25 {Zwei}
 Zeile 26
 Zeile 27
 Zeile 28
 Zeile 29
 Zeile 30
)";

// Colours of the help block of the colour palette: normal text, reference, selected reference.
constexpr uint8_t kNormal = 0x30, kReference = 0x3E, kSelected = 0x1E;

std::string CompiledSource() {
  THelpCompileResult result = CompileHelpSource(kSource, "test.hlp.txt");
  EXPECT_TRUE(result.Ok()) << (result.Errors.empty() ? "" : result.Errors.front());
  return result.Bytes;
}

std::unique_ptr<THelpFile> OpenSample() {
  return std::make_unique<THelpFile>(std::make_unique<TMemoryStream>(CompiledSource()));
}

// A modal help window of 40 x 12 at the desktop's top left corner (screen row 1), so the page
// starts at screen cell (1, 2) and is 38 x 10 cells.
class HelpViewerTest : public ::testing::Test {
 protected:
  static constexpr int kPageX = 1, kPageY = 2;

  void Open(std::unique_ptr<THelpFile> file, uint16_t context, TRect bounds = {0, 0, 40, 12}) {
    app_ = new TApplication;
    app_->InitViews();
    h_.Start(app_);
    window_ = new THelpWindow(bounds, std::move(file), context);
    h_.Post([this] { result_ = TProgram::Desktop->ExecView(window_); });
    ASSERT_FALSE(h_.PostedDone());
  }
  void TearDown() override {
    h_.Stop();
    delete window_;
  }
  THelpViewer& Viewer() { return *window_->Viewer; }
  // Screen cell of the first character of cross-reference i.
  TPoint RefCell(int i) {
    THelpRefPlace place = Viewer().Topic().GetCrossRef(i, Viewer().Size.x);
    return {kPageX + place.Column - Viewer().Delta.x, kPageY + place.Line - Viewer().Delta.y};
  }
  uint8_t RefAttr(int i) {
    TPoint p = RefCell(i);
    return h_.Attr(p.x, p.y);
  }
  bool PageShows(const std::string& text) {
    for (int y = kPageY; y < kPageY + Viewer().Size.y; ++y) {
      if (h_.Row(y).find(text) != std::string::npos) return true;
    }
    return false;
  }
  void Command(uint16_t command) {
    h_.Post([command] {
      TEvent e;
      e.What = evCommand;
      e.Message.Command = command;
      TProgram::Application->PutEvent(e);
    });
  }

  THarness h_{80, 25};
  TApplication* app_ = nullptr;
  THelpWindow* window_ = nullptr;
  uint16_t result_ = 0;
};

TEST_F(HelpViewerTest, ShowsTopicWithReferencesInTheirColours) {
  Open(OpenSample(), 1);
  EXPECT_NE(h_.Row(1).find(" Hilfe "), std::string::npos) << h_.Row(1);
  EXPECT_NE(h_.Row(kPageY).find("Willkommen auf der Startseite."), std::string::npos);
  EXPECT_TRUE(PageShows("Erster Verweis"));
  EXPECT_EQ(h_.Attr(kPageX, kPageY), kNormal);
  EXPECT_EQ(Viewer().Selected(), 0);
  EXPECT_EQ(RefAttr(0), kSelected);
  EXPECT_EQ(RefAttr(1), kReference);
  EXPECT_EQ(RefAttr(2), kReference);
  // The reference colour covers exactly the reference's text.
  TPoint p = RefCell(1);
  EXPECT_EQ(h_.Attr(p.x - 1, p.y), kNormal);
  EXPECT_EQ(h_.Attr(p.x + 14, p.y), kReference);  // "Zweiter Verweis" is 15 wide
  EXPECT_EQ(h_.Attr(p.x + 15, p.y), kNormal);
  // The frame takes the help window's colours too.
  EXPECT_EQ(h_.Attr(0, 1), 0x3F);
  EXPECT_EQ(THelpViewer::LastHelpTopic, 1);
}

TEST_F(HelpViewerTest, TabAndShiftTabMoveTheSelectedReferenceAndWrap) {
  Open(OpenSample(), 1);
  struct Step {
    uint16_t key;
    int selected;
  } steps[] = {{kbTab, 1}, {kbTab, 2}, {kbTab, 0}, {kbShiftTab, 2}, {kbShiftTab, 1}};
  for (const Step& step : steps) {
    h_.Keys({step.key});
    ASSERT_EQ(Viewer().Selected(), step.selected);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(RefAttr(i), i == step.selected ? kSelected : kReference)
          << "reference " << i << " after selecting " << step.selected;
    }
  }
}

TEST_F(HelpViewerTest, EnterFollowsAndGoingBackRestoresPageAndReference) {
  Open(OpenSample(), 1);
  h_.Keys({kbTab, kbEnter});  // "Zweiter Verweis"
  EXPECT_EQ(Viewer().Context(), 3);
  EXPECT_EQ(THelpViewer::LastHelpTopic, 3);
  EXPECT_TRUE(PageShows("Seite zwei."));
  EXPECT_FALSE(PageShows("Willkommen"));
  h_.Keys({kbAltF1});
  EXPECT_EQ(Viewer().Context(), 1);
  EXPECT_EQ(THelpViewer::LastHelpTopic, 1);
  EXPECT_TRUE(PageShows("Willkommen"));
  EXPECT_EQ(Viewer().Selected(), 1);
  EXPECT_EQ(RefAttr(1), kSelected);
  // Nothing more to go back to: the page stays.
  h_.Keys({kbAltF1});
  EXPECT_EQ(Viewer().Context(), 1);
  EXPECT_TRUE(h_.PostedDone() == false);
}

TEST_F(HelpViewerTest, GoingBackReturnsToTheSameScrollPosition) {
  Open(OpenSample(), 4);
  EXPECT_EQ(Viewer().Selected(), -1);  // the first reference is below the first page
  h_.Keys({kbPgDn});
  ASSERT_EQ(Viewer().Delta.y, 9);
  h_.Keys({kbTab});  // the first reference from the top of the page: line 16
  EXPECT_EQ(Viewer().Selected(), 0);
  EXPECT_EQ(Viewer().Delta.y, 9);
  h_.Keys({kbEnter});
  EXPECT_EQ(Viewer().Context(), 2);
  EXPECT_EQ(Viewer().Delta.y, 0);
  Command(cmHelpPrevTopic);
  EXPECT_EQ(Viewer().Context(), 4);
  EXPECT_EQ(Viewer().Delta.y, 9);
  EXPECT_EQ(Viewer().Selected(), 0);
  EXPECT_NE(h_.Row(kPageY).find("Zeile 10"), std::string::npos) << h_.Row(kPageY);
  EXPECT_EQ(RefAttr(0), kSelected);
}

TEST_F(HelpViewerTest, TabScrollsTheSelectedReferenceIntoView) {
  Open(OpenSample(), 4);
  h_.Keys({kbTab});  // line 16 (index 15) lies below the 10-line page
  EXPECT_EQ(Viewer().Selected(), 0);
  EXPECT_EQ(Viewer().Delta.y, 6);
  EXPECT_EQ(RefAttr(0), kSelected);
  h_.Keys({kbTab});  // line 25
  EXPECT_EQ(Viewer().Delta.y, 15);
  EXPECT_NE(h_.Row(kPageY + 9).find("Zeile 25 Zwei"), std::string::npos);
  h_.Keys({kbTab});  // wraps to the first, above the page
  EXPECT_EQ(Viewer().Selected(), 0);
  EXPECT_EQ(Viewer().Delta.y, 15);
  EXPECT_NE(h_.Row(kPageY).find("Zeile 16 Eins"), std::string::npos);
}

TEST_F(HelpViewerTest, ArrowsAndPagesScroll) {
  Open(OpenSample(), 4);
  struct Step {
    uint16_t key;
    int delta;
  } steps[] = {{kbDown, 1}, {kbDown, 2},  {kbPgDn, 11}, {kbPgDn, 20}, {kbPgDn, 20},
               {kbUp, 19},  {kbPgUp, 10}, {kbPgUp, 1},  {kbPgUp, 0},  {kbUp, 0}};
  for (const Step& step : steps) {
    h_.Keys({step.key});
    ASSERT_EQ(Viewer().Delta.y, step.delta);
    std::string row = h_.Row(kPageY);
    EXPECT_NE(row.find("Zeile " + std::to_string(step.delta + 1) + " "), std::string::npos) << row;
  }
  EXPECT_EQ(window_->Viewer->VScrollBar->Value, 0);
}

TEST_F(HelpViewerTest, ClickOnReferenceFollowsIt) {
  Open(OpenSample(), 1);
  TPoint p = RefCell(2);   // "Lang"
  h_.Click(p.x - 1, p.y);  // beside it: nothing happens
  EXPECT_EQ(Viewer().Context(), 1);
  h_.Click(p.x + 2, p.y);
  EXPECT_EQ(Viewer().Context(), 4);
  EXPECT_TRUE(PageShows("Zeile 1 "));
  h_.Keys({kbAltF1});
  EXPECT_EQ(Viewer().Context(), 1);
  EXPECT_EQ(Viewer().Selected(), 2);
}

TEST_F(HelpViewerTest, EscEndsTheModalWindow) {
  Open(OpenSample(), 1);
  h_.Keys({kbEsc});
  EXPECT_TRUE(h_.PostedDone());
  EXPECT_EQ(result_, cmCancel);
}

TEST_F(HelpViewerTest, CloseCommandEndsTheModalWindow) {
  Open(OpenSample(), 1);
  Command(cmClose);
  EXPECT_TRUE(h_.PostedDone());
  EXPECT_EQ(result_, cmCancel);
}

// Context 0, a context the file lacks, a missing file and a file that is no help file all show
// the German page without help.
TEST(HelpViewerNoHelp, ShowsTheGermanPageWithoutHelp) {
  struct Case {
    const char* name;
    bool file;
    std::string bytes;
    uint16_t context;
  } cases[] = {{"context 0", true, CompiledSource(), 0},
               {"unknown context", true, CompiledSource(), 999},
               {"no file", false, "", 1},
               {"not a help file", true, "kein Hilfetext", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    THarness h(80, 25);
    auto* app = new TApplication;
    app->InitViews();
    h.Start(app);
    std::unique_ptr<THelpFile> file;
    if (c.file) file = std::make_unique<THelpFile>(std::make_unique<TMemoryStream>(c.bytes));
    auto* window = new THelpWindow(TRect(0, 0, 70, 12), std::move(file), c.context);
    h.Post([window] { TProgram::Desktop->ExecView(window); });
    EXPECT_NE(h.Row(2).find(kNoHelpText), std::string::npos) << h.Row(2);
    EXPECT_EQ(window->Viewer->Context(), c.context);
    EXPECT_EQ(THelpViewer::LastHelpTopic, c.context);
    h.Keys({kbTab, kbEnter});  // no references: nothing to follow
    EXPECT_EQ(window->Viewer->Selected(), -1);
    EXPECT_EQ(window->Viewer->HistoryDepth(), 0u);
    h.Stop();
    delete window;
  }
}

// The help file the build compiles into the program directory.
TEST_F(HelpViewerTest, WalksTheShippedHelpFile) {
  auto file = std::make_unique<THelpFile>(std::string(ZOLT_PROGRAM_DIR) + "/ZOLT.HLP");
  ASSERT_EQ(file->Status, hfOk);
  Open(std::move(file), 33, TRect(0, 0, 78, 22));
  EXPECT_TRUE(PageShows("TeX-Zolt – Hilfe"));
  ASSERT_GT(Viewer().Topic().NumCrossRefs(), 2);
  EXPECT_EQ(RefAttr(0), kSelected);
  h_.Keys({kbTab});
  EXPECT_EQ(RefAttr(1), kSelected);
  EXPECT_EQ(RefAttr(0), kReference);
  uint16_t target = Viewer().Topic().CrossRefs()[1].Target;
  h_.Keys({kbEnter});
  EXPECT_EQ(Viewer().Context(), target);
  EXPECT_FALSE(PageShows("TeX-Zolt – Hilfe"));
  h_.Keys({kbAltF1});
  EXPECT_EQ(Viewer().Context(), 33);
  EXPECT_EQ(Viewer().Selected(), 1);
  EXPECT_TRUE(PageShows("TeX-Zolt – Hilfe"));
}

// Resizing lays the page out anew at the new width.
TEST(HelpViewerLayout, NarrowerViewWrapsAndKeepsSelectionInSight) {
  auto* vBar = new TScrollBar(TRect(30, 0, 31, 10));
  THelpViewer viewer(TRect(0, 0, 30, 10), nullptr, vBar, OpenSample(), 1);
  EXPECT_EQ(viewer.Limit.y, 5);
  viewer.ChangeBounds(TRect(0, 0, 12, 3));
  EXPECT_EQ(viewer.Limit.y, 7);  // "Willkommen auf der Startseite." takes three lines
  viewer.SelectRef(2);           // "Lang", now on line 6
  EXPECT_EQ(viewer.Delta.y, 4);
  viewer.ChangeBounds(TRect(0, 0, 40, 3));
  EXPECT_EQ(viewer.Limit.y, 5);
  EXPECT_EQ(viewer.Delta.y, 2);  // back on line 4, still on the page
  delete vBar;
}

// A help window written to a stream and read back shows the same page at the same place; the
// viewer opens its file through OpenHelpFile.
TEST(HelpWindowStream, RoundTripKeepsTopicPositionAndReference) {
  RegisterViews();
  RegisterHelpWindow();
  THelpViewer::OpenHelpFile = [] { return OpenSample(); };

  THelpWindow window(TRect(0, 0, 40, 12), OpenSample(), 1);
  window.Viewer->SwitchToTopic(4);
  window.Viewer->ScrollTo(0, 7);
  window.Viewer->SelectRef(0);
  window.WinCommand = 777;
  ASSERT_EQ(window.Viewer->Delta.y, 7);

  TMemoryStream stream;
  stream.Put(&window);
  ASSERT_EQ(stream.Status, stOk);
  THelpViewer::LastHelpTopic = 0;
  stream.Seek(0);
  std::unique_ptr<THelpWindow> loaded = stream.GetAs<THelpWindow>();
  THelpViewer::OpenHelpFile = nullptr;
  ASSERT_EQ(stream.Status, stOk);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Title, "Hilfe");
  EXPECT_EQ(loaded->WinCommand, 777);  // the navigating window's fields come along
  EXPECT_EQ(loaded->GetPalette(), window.GetPalette());
  ASSERT_NE(loaded->Viewer, nullptr);
  THelpViewer& viewer = *loaded->Viewer;
  EXPECT_EQ(viewer.Context(), 4);
  EXPECT_EQ(viewer.Delta, TPoint(0, 7));
  EXPECT_EQ(viewer.Selected(), 0);
  EXPECT_EQ(viewer.Topic().GetLine(0, 38), " Zeile 1");
  EXPECT_EQ(THelpViewer::LastHelpTopic, 4);
  EXPECT_NE(viewer.VScrollBar, nullptr);
  EXPECT_NE(viewer.HScrollBar, nullptr);
  EXPECT_EQ(viewer.VScrollBar->Value, 7);
  EXPECT_EQ(loaded->Current, &viewer);
}

TEST(HelpWindowStream, WithoutOpenerTheLoadedViewerShowsThePageWithoutHelp) {
  RegisterViews();
  RegisterHelpWindow();
  THelpWindow window(TRect(0, 0, 40, 12), OpenSample(), 1);
  TMemoryStream stream;
  stream.Put(&window);
  stream.Seek(0);
  std::unique_ptr<THelpWindow> loaded = stream.GetAs<THelpWindow>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Viewer->Context(), 1);
  EXPECT_EQ(loaded->Viewer->Topic().Title(), kNoHelpTitle);
  EXPECT_EQ(loaded->Viewer->Selected(), -1);
}

}  // namespace
