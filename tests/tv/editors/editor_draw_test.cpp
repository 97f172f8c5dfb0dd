// Drawing after edits within a line: the editor draws the changed rows alone, and the screen
// shows what a full redraw of every view shows, also where another window covers the editor.
#include <gtest/gtest.h>

#include <string>

#include "tests/tv/editors/editor_fixture.h"
#include "tv/views/screen.h"

namespace {

// Every cell of the screen, character and attribute; the cell at skip shows as '?'.
std::string Cells(THarness& h, TPoint skip) {
  std::string out;
  const TPoint size = h.Terminal().Size();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      out += x == skip.x && y == skip.y ? std::string("?") : EncodeUtf8(h.Terminal().Char(x, y));
      out += static_cast<char>(h.Terminal().Attr(x, y));
    }
    out += '\n';
  }
  return out;
}

// A view in front of the editor that takes no focus.
class Cover : public TView {
 public:
  using TView::TView;
  void Draw() override {
    for (int y = 0; y < Size.y; ++y) WriteChar(0, y, U'C', 1, Size.x);
  }
};

TEST_F(EditorTest, EditsWithinALineShowWhatAFullRedrawShows) {
  const std::string longLine =
      "\tGr\xC3\xB6\xC3\x9F"
      "e\t\xC3\xA4"
      "b\tc " +
      std::string(60, 'x');
  Open("", "erste Zeile\n" + longLine +
               "\n\xC3\xBC"
               "ber\tdem Text\nEnde");
  // Over the right part of the long line's row: drawn alone, the editor keeps off it.
  h_.Post([] { TProgram::Desktop->Insert(new Cover(TRect(30, 1, 50, 3))); });
  Keys({kbDown, kbRight, kbRight, kbRight});
  Type(" ");  // the first edit changes the window's title, which redraws everything
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const TPoint mark(2, 8);  // an empty row below the text
  const Step steps[] = {
      {"a letter", [&] { Type("a"); }},
      {"an umlaut", [&] { Type("\xC3\xBC"); }},
      {"a tab", [&] { Type("\t"); }},
      {"Backspace", [&] { Keys({kbBack}); }},
      {"Del of an umlaut",
       [&] {
         Keys({kbLeft, kbDel});
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // A mark in another row of the editor: a line-only update leaves that row alone.
    h_.Post([&] { TScreen::Buffer().At(mark.x, mark.y).Ch = U'#'; });
    step.act();
    EXPECT_EQ(h_.Terminal().Char(mark.x, mark.y), U'#') << "the other rows are not drawn again";
    const std::string alone = Cells(h_, mark);
    h_.Post([] { TScreen::Invalidate(); });
    EXPECT_NE(h_.Terminal().Char(mark.x, mark.y), U'#');
    EXPECT_EQ(alone, Cells(h_, mark));
  }
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()).substr(0, 21), "erste Zeile\n\tGr a\xC3\xB6\xC3\x9F");
}

}  // namespace
