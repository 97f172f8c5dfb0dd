// Drawing after edits within a line: the editor draws the changed rows alone, and the screen
// shows what a full redraw of every view shows, also where another window covers the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tv/editors/editor_fixture.h"
#include "tv/editors/text_encoding.h"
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

// The cursor's column written out from the start of its line, character by character.
int ColumnFromLineStart(const TEditor& ed) {
  const std::string line = ed.GetText(ed.LineStart(ed.CurPtr), ed.CurPtr);
  int column = 0;
  for (size_t i = 0; i < line.size();) {
    const bool utf8 = ed.Buffer.Encoding() == TextEncoding::Utf8;
    const size_t n =
        static_cast<uint8_t>(line[i]) < 0x80 || !utf8 ? 0 : Utf8SequenceLength(line, i);
    column = line[i] == '\t' ? (column / 8 + 1) * 8 : column + 1;
    i += n == 0 ? 1 : n;
  }
  return column;
}

// Row `line` of the editor from column `first` on, width cells, worked out from the line start
// (the text holds printable characters and tabs only).
std::string RowFromLineStart(const TEditor& ed, int line, int first, int width) {
  std::u32string cells(static_cast<size_t>(width), U' ');
  if (line < static_cast<int>(ed.LineCount())) {
    const size_t start = ed.LineStartOf(line);
    const std::string text = ed.GetText(start, ed.LineEnd(start));
    const bool utf8 = ed.Buffer.Encoding() == TextEncoding::Utf8;
    int column = 0;
    for (size_t i = 0; i < text.size() && column < first + width;) {
      const auto b = static_cast<uint8_t>(text[i]);
      char32_t ch = DecodeByte(ed.Buffer.Encoding(), b);
      size_t n = 1;
      if (utf8 && b >= 0x80) n = DecodeDisplayChar(text, i, ch);
      const int next = ch == U'\t' ? (column / 8 + 1) * 8 : column + 1;
      for (int c = std::max(column, first); c < next && c < first + width; ++c) {
        cells[static_cast<size_t>(c - first)] = ch == U'\t' ? U' ' : ch;
      }
      column = next;
      i += n;
    }
  }
  std::string out;
  for (char32_t ch : cells) out += EncodeUtf8(ch);
  return out;
}

// Two lines of 120,000 bytes with tabs and umlauts (in UTF-8, or in Latin-1 when latin1): moves,
// a scroll to column 100,000, typing, deleting and undo draw what a full redraw draws once the
// kept columns are dropped, and the cursor's column is the one counted from the line start.
class LongLineDrawTest : public EditorTest {
 protected:
  void Run(bool latin1);
};

TEST_F(LongLineDrawTest, Utf8) {
  Run(false);
}

TEST_F(LongLineDrawTest, Latin1) {
  Run(true);
}

void LongLineDrawTest::Run(bool latin1) {
  const std::string oe = latin1 ? "\xF6" : "\xC3\xB6", sz = latin1 ? "\xDF" : "\xC3\x9F";
  const std::string ue = latin1 ? "\xFC" : "\xC3\xBC", ae = latin1 ? "\xE4" : "\xC3\xA4";
  std::string longLine;
  for (int i = 0; longLine.size() < 120'000; ++i) {
    longLine += "Gr" + oe + sz + "e\tx" + std::to_string(i) + ue + " \t\t";
  }
  Open("", "kurz\n" + longLine + "\n" + longLine.substr(2) + "\nEnde");
  ASSERT_EQ(ed_->Buffer.Encoding(), latin1 ? TextEncoding::Latin1 : TextEncoding::Utf8);
  Keys({kbDown});
  Type(" ");  // the first edit changes the window's title, which redraws everything
  auto scrollTo = [&](size_t column) {
    h_.Post([this, column] {
      ed_->SetCurPtr(ed_->CharPtr(ed_->CurPtr, static_cast<int>(column)), 0);
      ed_->TrackCursor(true);
    });
  };
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"End", [&] { Keys({kbEnd}); }},
      {"Left across the tabs and umlauts",
       [&] {
         Keys({kbLeft, kbLeft, kbLeft, kbLeft, kbLeft});
       }},
      {"Down to the shorter line", [&] { Keys({kbDown}); }},
      {"Up again", [&] { Keys({kbUp}); }},
      {"Home", [&] { Keys({kbHome}); }},
      {"Right across the tabs and umlauts",
       [&] {
         Keys({kbRight, kbRight, kbRight, kbRight, kbRight, kbRight, kbRight});
       }},
      {"scroll to column 100,000", [&] { scrollTo(100'000); }},
      {"a letter", [&] { Type("a"); }},
      {"an umlaut", [&] { Type("\xC3\xA4"); }},  // typed as UTF-8, stored as the text's
      {"a tab", [&] { Type("\t"); }},
      {"Left and Right",
       [&] {
         Keys({kbLeft, kbLeft, kbRight});
       }},
      {"Backspace", [&] { Keys({kbBack}); }},
      {"Del",
       [&] {
         Keys({kbDel, kbDel});
       }},
      {"Down in the same column", [&] { Keys({kbDown}); }},
      {"a letter below", [&] { Type("b"); }},
      {"Up in the same column", [&] { Keys({kbUp}); }},
      {"Undo", [&] { Keys({kbAltBack}); }},
      {"Undo again", [&] { Keys({kbAltBack}); }},
      {"scroll to column 100,003", [&] { scrollTo(100'003); }},
      {"Home in the edited line", [&] { Keys({kbHome}); }},
      {"End in the edited line", [&] { Keys({kbEnd}); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    int column = 0, expected = 0;
    TPoint delta;
    std::vector<std::string> rows;
    h_.Post([&] {
      column = ed_->CurPos.x;
      expected = ColumnFromLineStart(*ed_);
      delta = ed_->Delta;
      for (int y = 0; y < 10; ++y) rows.push_back(RowFromLineStart(*ed_, delta.y + y, delta.x, 38));
    });
    EXPECT_EQ(column, expected);
    EXPECT_GE(column, delta.x);
    EXPECT_LT(column, delta.x + 38);
    for (int y = 0; y < 10; ++y) EXPECT_EQ(EditorRow(y), rows[y]) << "row " << y;
    const std::string kept = Cells(h_, {-1, -1});
    h_.Post([] { TScreen::Invalidate(); });
    EXPECT_EQ(kept, Cells(h_, {-1, -1})) << "a full redraw";
  }
  // Dropping the kept columns (as an encoding change does) and drawing everything again.
  const std::string kept = Cells(h_, {-1, -1});
  h_.Post([this] {
    ed_->Buffer.SetEncoding(ed_->Buffer.Encoding());
    TScreen::Invalidate();
  });
  EXPECT_EQ(kept, Cells(h_, {-1, -1}));
  EXPECT_EQ(ed_->GetText(0, 9 + oe.size() + sz.size()), "kurz\n Gr" + oe + sz + "e");
  const std::string edited = ed_->GetText(ed_->LineStart(ed_->CurPtr), ed_->BufLen());
  EXPECT_NE(edited.find(ae), std::string::npos) << "the typed umlaut is back after two undos";
}

}  // namespace
