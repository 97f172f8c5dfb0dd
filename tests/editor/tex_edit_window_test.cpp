// The LaTeX editor window in the real application: cursor placement by replayed keys, the
// markers, the word and file name at the cursor, the broadcasts it answers, its stored form.
#include "editor/tex_edit_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/register_program.h"
#include "app/tex_app.h"
#include "base/commands.h"
#include "desktop/open_file_window.h"
#include "macros/macro_app.h"
#include "settings/recent_files.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/editors/editor_keys.h"
#include "tv/editors/file_editor.h"
#include "tv/objects/memory_stream.h"
#include "tv/platform/key_codes.h"

namespace {

// A running application with one window on text.tex holding the given text (LF line ends).
class TeXEditWindowTest : public ::testing::Test {
 protected:
  void Open(const std::string& text) {
    TZoltApp::WriteFile(z_.WorkDir() / "text.tex", text);
    z_.Start({"text.tex"});
    window_ = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window_, nullptr);
  }
  TFileEditor& Editor() { return *window_->Editor; }
  void PlaceCursor(TPoint p) {
    z_.H().Post([&] { window_->GoToPosition(p); });
  }
  // Cursor to a byte offset, as a mouse click would put it.
  void PlaceCursorAt(size_t offset) {
    z_.H().Post([&] { Editor().SetCurPtr(offset, 0); });
  }

  TZoltApp z_;
  TTeXEditWindow* window_ = nullptr;
};

const char* const kText =
    "first line\n"       // line 0, 10 characters
    "abc\n"              // line 1
    "\n"                 // line 2, empty
    "a long last line";  // line 3

TEST_F(TeXEditWindowTest, GoToPositionStopsAtLineEndsAndAtTheLastLine) {
  Open(kText);
  struct Case {
    TPoint from, to, expected;
  };
  const Case cases[] = {
      {{0, 0}, {2, 1}, {2, 1}},
      {{0, 0}, {30, 1}, {3, 1}},  // beyond the end of line 1: its end, not the next line
      {{5, 3}, {0, 0}, {0, 0}},   // upwards
      {{4, 0}, {4, 2}, {0, 2}},   // an empty line
      {{4, 0}, {8, 99}, {4, 3}},  // beyond the last line: the last line, column as moved
      {{1, 1}, {-1, 0}, {1, 1}},  // negative: nothing
      {{1, 1}, {0, -3}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.to.x << "," << c.to.y << ")");
    PlaceCursor(c.from);
    ASSERT_EQ(Editor().CurPos, c.from);
    PlaceCursor(c.to);
    EXPECT_EQ(Editor().CurPos, c.expected);
    EXPECT_FALSE(Editor().HasSelection());
  }
  EXPECT_FALSE(SyntheticKeys);
}

TEST_F(TeXEditWindowTest, HeldShiftDoesNotSelectWhileKeysAreReplayed) {
  Open(kText);
  z_.H().Terminal().SetShiftState(kb::LeftShift);
  PlaceCursor({2, 3});
  EXPECT_EQ(Editor().CurPos, TPoint(2, 3));
  EXPECT_FALSE(Editor().HasSelection());
}

TEST_F(TeXEditWindowTest, GoToPositionOverALongText) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "Zeile " + std::to_string(i) + "\n";
  Open(text);
  PlaceCursor({3, 437});
  EXPECT_EQ(Editor().CurPos, TPoint(3, 437));
  PlaceCursor({0, 12});
  EXPECT_EQ(Editor().CurPos, TPoint(0, 12));
}

TEST_F(TeXEditWindowTest, MarkersAndSwappingTwice) {
  Open(kText);
  EXPECT_EQ(window_->Marker, TPoint(0, 0));
  PlaceCursor({2, 1});
  z_.Command(cmSetMarker);
  EXPECT_EQ(window_->Marker, TPoint(2, 1));
  PlaceCursor({6, 3});
  z_.Command(cmGotoMarker);
  EXPECT_EQ(Editor().CurPos, TPoint(2, 1));

  PlaceCursor({6, 3});
  z_.Command(cmSwapMarker);
  EXPECT_EQ(Editor().CurPos, TPoint(2, 1));
  EXPECT_EQ(window_->Marker, TPoint(6, 3));
  z_.Command(cmSwapMarker);
  EXPECT_EQ(Editor().CurPos, TPoint(6, 3));
  EXPECT_EQ(window_->Marker, TPoint(2, 1));
}

TEST_F(TeXEditWindowTest, WordAndFileNameAtTheCursor) {
  Open("\\input{kap/eins.tex} und  mehr");
  struct Case {
    size_t offset;
    const char* word;
    const char* fileName;
  };
  const Case cases[] = {
      {6, "input", "\\input"},      // at the end of a word
      {10, "kap", "kap/eins.tex"},  // at the '/'
      {25, " ", " "},               // between two blanks
      {30, "mehr", "mehr"},         // at the end of the text, after a word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    PlaceCursorAt(c.offset);
    EXPECT_EQ(window_->WordAtCursor(), c.word);
    EXPECT_EQ(window_->FileNameAtCursor(), c.fileName);
  }
  z_.H().Post([&] { Editor().InsertText(" ", false); });
  EXPECT_EQ(window_->WordAtCursor(), "");  // at the end, after a blank
}

TEST_F(TeXEditWindowTest, AnswersFindFileWindowAndActiveEditor) {
  Open(kText);
  const std::string full = (z_.WorkDir() / "text.tex").string();
  struct Case {
    std::string name;
    bool claims;
  };
  const Case cases[] = {{"text.tex", true}, {full, true}, {"TEXT.TEX", false}, {"text", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void* answer = nullptr;
    z_.H().Post([&] {
      answer = Message(TProgram::Application, evBroadcast, cmFindFileWindow,
                       const_cast<std::string*>(&c.name));
    });
    EXPECT_EQ(answer, c.claims ? window_ : nullptr);
  }
  void* active = nullptr;
  z_.H().Post(
      [&] { active = Message(TProgram::Application, evBroadcast, cmActiveEditor, nullptr); });
  EXPECT_EQ(active, window_);
  // With the focus in another window the first one no longer claims.
  TTeXEditWindow* other = nullptr;
  z_.H().Post([&] { other = OpenFileWindow("other.tex", true); });
  z_.H().Post(
      [&] { active = Message(TProgram::Application, evBroadcast, cmActiveEditor, nullptr); });
  EXPECT_EQ(active, other);
}

TEST_F(TeXEditWindowTest, NewNameAfterSaveAsEntersTheRecentFiles) {
  Open(kText);
  const std::string renamed = (z_.WorkDir() / "renamed.tex").string();
  z_.H().Post([&] {
    Editor().FileName = renamed;
    Message(window_, evBroadcast, cmUpdateTitle, nullptr);
  });
  EXPECT_EQ(RecentFileName(0), renamed);
  EXPECT_EQ(RecentFileName(1), (z_.WorkDir() / "text.tex").string());
  EXPECT_EQ(window_->GetTitle(0), renamed);

  // A window that is not the focused one enters nothing.
  TTeXEditWindow* other = nullptr;
  z_.H().Post([&] { other = OpenFileWindow("other.tex", true); });
  ASSERT_NE(other, nullptr);
  const std::string elsewhere = (z_.WorkDir() / "elsewhere.tex").string();
  z_.H().Post([&] {
    Editor().FileName = elsewhere;
    Message(window_, evBroadcast, cmUpdateTitle, nullptr);
  });
  EXPECT_EQ(RecentFileName(0), other->GetTitle(0));
  EXPECT_EQ(RecentFileName(1), renamed);
}

TEST_F(TeXEditWindowTest, StoredFormKeepsTheMarker) {
  Open(kText);
  PlaceCursor({2, 1});
  z_.Command(cmSetMarker);
  PlaceCursor({4, 3});
  TMemoryStream stream;
  z_.H().Post([&] { stream.Put(window_); });
  ASSERT_EQ(stream.Status, stOk);
  stream.Seek(0);
  std::unique_ptr<TTeXEditWindow> loaded;
  z_.H().Post([&] { loaded = stream.GetAs<TTeXEditWindow>(); });
  ASSERT_NE(loaded, nullptr) << stream.Status << " " << stream.ErrorInfo;
  EXPECT_EQ(loaded->StreamType(), 4000);
  EXPECT_EQ(loaded->Marker, TPoint(2, 1));
  EXPECT_EQ(loaded->WantedColumn, -1);
  ASSERT_NE(loaded->Editor, nullptr);
  EXPECT_EQ(loaded->Editor->StreamType(), 6072);
  EXPECT_EQ(loaded->Editor->CurPos, TPoint(4, 3));
  // The two bytes pairs of the marker end the stored form.
  const auto& bytes = stream.Data();
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{2, 0, 1, 0}));
}

// The pipeline's steps that run now, for every kind of key: a bracket highlight goes, the
// command check counts as settled, LastKeyEdited tells an editing key (Del included) from a
// navigation key, and the editor handles the key once.
TEST_F(TeXEditWindowTest, EveryKindOfKeyPassesThePipeline) {
  Open("erste Zeile\nzweite Zeile\ndritte Zeile\n");
  struct Case {
    const char* name;
    uint16_t code;
    char32_t ch;
    bool edited;
  };
  const Case cases[] = {
      {"Up", kbUp, 0, false},
      {"Down", kbDown, 0, false},
      {"PgDn", kbPgDn, 0, false},
      {"Ctrl+PgDn", kbCtrlPgDn, 0, false},
      {"PgUp", kbPgUp, 0, false},
      {"Ctrl+PgUp", kbCtrlPgUp, 0, false},
      {"Alt+PgDn", kbAltPgDn, 0, false},
      {"Alt+Home", kbAltHome, 0, false},
      {"Alt+PgUp", kbAltPgUp, 0, false},
      {"Alt+End", kbAltEnd, 0, false},
      {"Right", kbRight, 0, false},
      {"Ctrl+Right", kbCtrlRight, 0, false},
      {"Left", kbLeft, 0, false},
      {"Ctrl+Left", kbCtrlLeft, 0, false},
      {"Home", kbHome, 0, false},
      {"Ctrl+Home", kbCtrlHome, 0, false},
      {"End", kbEnd, 0, false},
      {"Ctrl+End", kbCtrlEnd, 0, false},
      {"Del", kbDel, 0, true},
      {"letter", 0x2D78, U'x', true},
      {"bracket", 0x1A7B, U'{', true},
      {"Enter", kbEnter, U'\r', true},
      {"Backspace", kbBack, 0, true},
      {"Tab", kbTab, U'\t', true},
      {"Ctrl+Y", kbCtrlY, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    z_.H().Post([&] {
      window_->BracketsShown = true;
      window_->CheckSettled = false;
      window_->CheckReturnPos = {5, 2};
      window_->LastKeyEdited = !c.edited;
    });
    const size_t length = Editor().BufLen();
    z_.H().Key(c.code, c.ch);
    EXPECT_FALSE(window_->BracketsShown);
    EXPECT_TRUE(window_->CheckSettled);
    EXPECT_EQ(window_->LastKeyEdited, c.edited);
    EXPECT_NE(Editor().CurPos, TPoint(5, 2));  // no return to a cancelled check
    if (c.ch == U'x' || c.ch == U'{') {
      EXPECT_EQ(Editor().BufLen(), length + 1);  // inserted once
    }
    PlaceCursor({2, 0});
  }
}

TEST_F(TeXEditWindowTest, EveryCommandRemovesTheBracketHighlight) {
  Open(kText);
  for (uint16_t command : {cmSetMarker, cmSave}) {
    z_.H().Post([&] { window_->BracketsShown = true; });
    z_.Command(command);
    EXPECT_FALSE(window_->BracketsShown) << command;
  }
}

// Go to line through its dialog: the number typed in the field is the line the cursor lands
// on, in a text longer than five digits of lines and in one with CR LF line ends.
TEST_F(TeXEditWindowTest, GoToLineReachesEveryLineTheTextHas) {
  struct Case {
    const char* lineEnd;
    size_t lines;
    const char* typed;
    int expectedLine;
  };
  const Case cases[] = {
      {"\n", 120000, "1", 0},
      {"\n", 120000, "120000", 119999},
      {"\n", 120000, "100001", 100000},
      {"\n", 120000, "999999", 119999},  // past the end
      {"\r\n", 50, "1", 0},
      {"\r\n", 50, "37", 36},
      {"\r\n", 50, "50", 49},
      {"\r\n", 50, "51", 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines, typed " << c.typed);
    std::string text;
    for (size_t i = 1; i <= c.lines; ++i) text += "Zeile " + std::to_string(i) + c.lineEnd;
    text.resize(text.size() - std::string_view(c.lineEnd).size());  // no break after the last
    TZoltApp z;
    TZoltApp::WriteFile(z.WorkDir() / "text.tex", text);
    z.Start({"text.tex"});
    auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window, nullptr);
    z.Command(cmGotoLine);
    z.H().Type(c.typed);
    z.H().Keys({kbEnter});
    EXPECT_EQ(window->Editor->CurPos, (TPoint{0, c.expectedLine}));
    const size_t start = window->Editor->Buffer.LineStart(c.expectedLine);
    EXPECT_EQ(window->Editor->CurPtr, start);
    z.Quit();
  }
}

TEST(GoToLineNumber, LeadingBlanksDigitsAndEverythingElse) {
  struct Case {
    const char* text;
    long number;
  };
  const Case cases[] = {{"12", 12}, {"  7", 7}, {"", 0},          {"   ", 0}, {"x", 0},
                        {"12a", 0}, {"0", 0},   {"99999", 99999}, {"-3", -3}, {"+4", 4}};
  for (const Case& c : cases) EXPECT_EQ(GoToLineNumber(c.text), c.number) << c.text;
}

}  // namespace
