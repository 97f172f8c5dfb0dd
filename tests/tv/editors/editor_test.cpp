// The editor view driven by keys and the mouse: typing, line breaks, deleting, selections and
// blocks, undo, the clipboard, the key tables and drawing.
#include "tv/editors/editor.h"

#include "tests/tv/editors/editor_fixture.h"
#include "tv/views/shift_state.h"

TEST_F(EditorTest, TypingEnterWithAutoIndentAndTabs) {
  Open("", "");
  Type("  \\begin{x}\n");
  EXPECT_EQ(Marked(), "  \\begin{x}\n  |");
  Type("\tab");
  EXPECT_EQ(Marked(), "  \\begin{x}\n  \tab|");
  EXPECT_EQ(ed_->CurPos, TPoint(10, 1));  // the tab runs from column 2 to 8
  // Enter in the middle of the indentation carries only the part left of the cursor.
  Keys({kbHome, kbRight});
  Type("\n");
  EXPECT_EQ(Marked(), "  \\begin{x}\n \n | \tab");
  // Ctrl+O switches auto-indent off.
  Keys({kbCtrlO, kbEnd});
  Type("\n");
  EXPECT_EQ(Marked(), "  \\begin{x}\n \n  \tab\n|");
  EXPECT_TRUE(ed_->Modified);
}

TEST_F(EditorTest, EnterInsertsTheTextsLineEnd) {
  Open("", "ab\r\ncd\r\n");
  Keys({kbRight});
  Type("\n");
  EXPECT_EQ(Marked(), "a\r\n|b\r\ncd\r\n");
}

// Backspace and Del step over a whole line end (CR LF or LF) and over a whole character.
TEST_F(EditorTest, BackspaceAndDelAcrossLineEndsAndCharacters) {
  struct Case {
    const char* text;
    std::initializer_list<uint16_t> moves;
    uint16_t key;
    const char* result;
  };
  const Case cases[] = {
      {"ab\r\ncd", {kbDown, kbHome}, kbBack, "ab|cd"},
      {"ab\ncd", {kbDown, kbHome}, kbBack, "ab|cd"},
      {"ab\r\ncd", {kbEnd}, kbDel, "ab|cd"},
      {"ab\ncd", {kbEnd}, kbDel, "ab|cd"},
      {"x\xC3\xBCy", {kbRight}, kbDel, "x|y"},
      {"x\xC3\xBCy", {kbRight, kbRight}, kbBack, "x|y"},
      {"ab", {kbCtrlPgDn}, kbDel, "ab|"},
      {"ab", {}, kbBack, "|ab"},
  };
  Open("", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Reset(c.text);
    Keys(c.moves);
    Keys({c.key});
    EXPECT_EQ(Marked(), c.result);
  }
}

TEST_F(EditorTest, DeleteCommandsOfTheKeyTables) {
  Open("", "one two three\nnext");
  // Ctrl+T deletes the word, Ctrl+Y the line, Ctrl+Q Y to line end, Ctrl+Q H to line start.
  Keys({kbRight, kbRight, kbRight, kbRight, kbCtrlT});
  EXPECT_EQ(Marked(), "one |three\nnext");
  Prefixed(kbCtrlQ, 'y');
  EXPECT_EQ(Marked(), "one |\nnext");
  Prefixed(kbCtrlQ, 'H');
  EXPECT_EQ(Marked(), "|\nnext");
  Type("x");
  h_.Key(kbCtrlY);  // the code the key decoder makes for the character 0x19
  EXPECT_EQ(Marked(), "|next");
  // Ctrl+U is no editor key; Alt+Backspace undoes.
  Keys({kbCtrlU});
  EXPECT_EQ(Marked(), "|next");
  Keys({kbAltBack});
  EXPECT_EQ(Marked(), "x|\nnext");
}

TEST_F(EditorTest, CursorMovesOfTheKeyTables) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "line " + std::to_string(i) + "\n";
  text += "last";
  Open("", text);
  Keys({kbCtrlPgDn});
  EXPECT_EQ(ed_->CurPos, TPoint(4, 30));
  EXPECT_EQ(ed_->Delta.y, 21);  // 10 rows, the cursor on the bottom one
  Prefixed(kbCtrlQ, 'r');
  EXPECT_EQ(ed_->CurPtr, 0u);
  Keys({kbPgDn});
  EXPECT_EQ(ed_->CurPos, TPoint(0, 9));
  Prefixed(kbCtrlQ, 'd');
  EXPECT_EQ(ed_->CurPos, TPoint(6, 9));
  Prefixed(kbCtrlQ, 's');
  EXPECT_EQ(ed_->CurPos, TPoint(0, 9));
  Keys({kbCtrlF, kbCtrlF});  // word right twice: "line 9" -> after "9\n"
  EXPECT_EQ(ed_->CurPos, TPoint(0, 10));
  Keys({kbCtrlA});
  EXPECT_EQ(ed_->CurPos, TPoint(5, 9));
  Prefixed(kbCtrlQ, 'c');
  EXPECT_EQ(ed_->CurPtr, ed_->BufLen());
  // Down on the last line changes nothing; Up keeps the column as far as the line allows.
  Keys({kbDown});
  EXPECT_EQ(ed_->CurPos, TPoint(4, 30));
  Keys({kbEnd, kbUp});
  EXPECT_EQ(ed_->CurPos, TPoint(4, 29));
  // Ctrl+E, Ctrl+X, Ctrl+S, Ctrl+D: WordStar cursor keys.
  Keys({kbCtrlE, kbCtrlS, kbCtrlX, kbCtrlD, kbCtrlD});
  EXPECT_EQ(ed_->CurPos, TPoint(5, 29));
}

TEST_F(EditorTest, ShiftCursorKeysSelectAndTypingReplaces) {
  Open("", "hello world");
  ShiftKey(kbRight);
  ShiftKey(kbRight);
  EXPECT_EQ(Marked(), "[he]|llo world");
  ShiftKey(kbCtrlRight);
  EXPECT_EQ(Marked(), "[hello ]|world");
  ShiftKey(kbLeft);
  EXPECT_EQ(Marked(), "[hello]| world");
  // A move without Shift drops the selection; from the end, Shift+Home selects backwards.
  Keys({kbEnd});
  EXPECT_EQ(Marked(), "hello world|");
  ShiftKey(kbHome);
  EXPECT_EQ(Marked(), "|[hello world]");
  Type("Hi");
  EXPECT_EQ(Marked(), "Hi|");
  // Shift held while typing letters selects nothing.
  h_.Key(0x1E41, U'A', kb::LeftShift);
  EXPECT_EQ(Marked(), "HiA|");
}

// The program's shift-state query decides, not the key event: with the query answering
// "released" a Shift+arrow only moves.
TEST_F(EditorTest, ShiftStateComesFromTheProgramQuery) {
  Open("", "abc");
  SetShiftStateProvider([]() -> uint8_t { return 0; });
  ShiftKey(kbRight);
  SetShiftStateProvider(nullptr);
  EXPECT_EQ(Marked(), "a|bc");
  SetShiftStateProvider([]() -> uint8_t { return kb::RightShift; });
  Keys({kbRight});
  SetShiftStateProvider(nullptr);
  EXPECT_EQ(Marked(), "a[b]|c");
}

TEST_F(EditorTest, WordStarBlocks) {
  Open("", "alpha beta gamma");
  // Mark "beta " with Ctrl+K B ... Ctrl+K K; the block stays while the cursor moves.
  Keys({kbCtrlRight});
  Prefixed(kbCtrlK, 'b');
  Keys({kbCtrlRight});
  Prefixed(kbCtrlK, 'k');
  EXPECT_EQ(Marked(), "alpha {beta }|gamma");
  Keys({kbCtrlPgDn});
  EXPECT_EQ(Marked(), "alpha {beta }gamma|");
  // Copy the block to the cursor: the copy becomes the block.
  Type(" ");
  EXPECT_EQ(Marked(), "alpha beta gamma |");
  Keys({kbHome, kbCtrlRight});
  Prefixed(kbCtrlK, 'B');
  Keys({kbCtrlRight});
  Prefixed(kbCtrlK, 'K');
  Keys({kbCtrlPgDn});
  Prefixed(kbCtrlK, 'c');
  EXPECT_EQ(Marked(), "alpha beta gamma |{beta }");
  // Move it to the start, then delete it.
  Keys({kbHome});
  Prefixed(kbCtrlK, 'v');
  EXPECT_EQ(Marked(), "|{beta }alpha beta gamma ");
  Prefixed(kbCtrlK, 'y');
  EXPECT_EQ(Marked(), "|alpha beta gamma ");
  // Ctrl+K H hides a block.
  ShiftKey(kbEnd);
  Prefixed(kbCtrlK, 'h');
  EXPECT_EQ(Marked(), "alpha beta gamma |");
}

TEST_F(EditorTest, UndoRestoresTextCursorAndSelectionByteForByte) {
  const std::string original = "Zeile eins\r\n\tzwei \xC3\xBC\r\ndrei";
  Open("", original);
  // Each step: cursor moves, then one edit; `before` holds the state right before each edit.
  std::vector<std::string> before;
  auto step = [&](auto&& moves, auto&& edit) {
    moves();
    before.push_back(Marked());
    edit();
  };
  auto none = [] {};
  step(none, [&] { Type("abc"); });  // a typed run is one step
  step([&] { Keys({kbDown, kbEnd}); }, [&] { Type("\n"); });
  step(none, [&] { Keys({kbBack, kbBack, kbBack}); });  // so is a run of Backspaces
  step(
      [&] {
        ShiftKey(kbUp);
        ShiftKey(kbHome);
      },
      [&] { Type("X"); });
  step(none, [&] { Keys({kbCtrlY}); });
  step(
      [&] {
        Keys({kbHome});
        ShiftKey(kbRight);
      },
      [&] { Keys({kbShiftDel}); });
  step([&] { Keys({kbCtrlPgDn}); }, [&] { Keys({kbShiftIns}); });
  step(none, [&] { Keys({kbShiftIns}); });
  step(
      [&] {
        Keys({kbCtrlPgUp});
        ShiftKey(kbDown);
      },
      [&] { Keys({kbDel}); });
  step([&] { Keys({kbCtrlPgDn}); }, [&] { Keys({kbEnter}); });
  ASSERT_NE(Marked(), before.front());
  for (size_t i = before.size(); i > 0; --i) {
    Keys({kbAltBack});
    ASSERT_EQ(Marked(), before[i - 1]) << "undo of step " << i;
  }
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), original);
  Keys({kbAltBack});  // nothing left to undo
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), original);
}

TEST_F(EditorTest, UndoPutsBackTheSelectionOfTheEdit) {
  Open("", "one two");
  Keys({kbCtrlRight});
  ShiftKey(kbEnd);
  ASSERT_EQ(Marked(), "one [two]|");
  Type("2");
  EXPECT_EQ(Marked(), "one 2|");
  Keys({kbAltBack});
  EXPECT_EQ(Marked(), "one [two]|");
  // With CanUndo off nothing is recorded.
  ed_->CanUndo = false;
  Type("x");
  Keys({kbAltBack});
  EXPECT_EQ(Marked(), "one x|");
}

TEST_F(EditorTest, ClipboardRoundTrips) {
  Open("", "copy me\r\nand me");
  ShiftKey(kbEnd);
  Keys({kbCtrlIns});
  EXPECT_EQ(clipboard_->GetText(clipboard_->SelStart, clipboard_->SelEnd), "copy me");
  // Cut the second line with its line end before it; the clipboard keeps LF line ends.
  Keys({kbEnd});
  ShiftKey(kbCtrlPgDn);
  Keys({kbShiftDel});
  EXPECT_EQ(Marked(), "copy me|");
  EXPECT_EQ(clipboard_->GetText(clipboard_->SelStart, clipboard_->SelEnd), "\nand me");
  // Pasting gives the text's own line ends back; the clipboard's selection stays the clip.
  Keys({kbShiftIns, kbShiftIns});
  EXPECT_EQ(Marked(), "copy me\r\nand me\r\nand me|");
  Keys({kbCtrlPgUp});
  ShiftKey(kbRight);
  Keys({kbCtrlDel});
  EXPECT_EQ(Marked(), "|opy me\r\nand me\r\nand me");
  EXPECT_EQ(clipboard_->GetText(clipboard_->SelStart, clipboard_->SelEnd), "\nand me");
}

TEST_F(EditorTest, ClipboardBetweenEncodingsKeepsCharacters) {
  Open("",
       "Gr\xFC\xDF"
       "e");  // Latin-1
  ASSERT_EQ(ed_->Buffer.Encoding(), TextEncoding::Latin1);
  ShiftKey(kbEnd);
  Keys({kbCtrlIns});
  EXPECT_EQ(clipboard_->GetText(0, clipboard_->BufLen()),
            "Gr\xC3\xBC\xC3\x9F"
            "e");
  Keys({kbEnd, kbShiftIns});
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()),
            "Gr\xFC\xDF"
            "eGr\xFC\xDF"
            "e");
}

TEST_F(EditorTest, TypedUmlautInTheTextsEncoding) {
  struct Case {
    std::string text;
    std::string result;
  };
  const Case cases[] = {
      {"ab",
       "a\xC3\xBC"
       "b"},  // ASCII: a new UTF-8 text
      {"a\xC3\xA4"
       "b",
       "a\xC3\xBC\xC3\xA4"
       "b"},  // UTF-8
      {"a\xE4"
       "b",
       "a\xFC\xE4"
       "b"},  // Latin-1
  };
  Open("", "");
  for (const Case& c : cases) {
    Reset(c.text);
    Keys({kbRight});
    Type("\xC3\xBC");  // ü as the terminal sends it
    EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), c.result);
  }
}

TEST_F(EditorTest, OverwriteModeReplacesUpToTheLineEnd) {
  Open("", "ab\ncd");
  Keys({kbIns});
  Type("xyz");
  EXPECT_EQ(Marked(), "xyz|\ncd");
  Keys({kbCtrlV});  // back to insert mode
  Keys({kbHome});
  Type("1");
  EXPECT_EQ(Marked(), "1|xyz\ncd");
}

TEST_F(EditorTest, DrawsTabsGlyphsAndTheSelection) {
  Open("", "a\tb\x01\r\n\xE2\x82\xAC x\nline3");
  std::string row0 = EditorRow(0);
  EXPECT_EQ(row0.substr(0, 13), "a       b\xE2\x98\xBA ");  // tab to column 8, 0x01 as ☺
  EXPECT_EQ(EditorRow(1).substr(0, 6), "\xE2\x82\xAC x ");
  const uint8_t normal = EditorAttr(0, 0);
  Keys({kbDown});
  ShiftKey(kbRight);
  EXPECT_NE(EditorAttr(0, 1), normal);  // the selected euro sign
  EXPECT_EQ(EditorAttr(1, 1), normal);
  // The indicator shows line:column and the modified mark.
  Type("q");
  std::string bottom = h_.Row(12);
  EXPECT_NE(bottom.find("2:2"), std::string::npos) << bottom;
  EXPECT_NE(bottom.find("\xE2\x98\xBC"), std::string::npos) << bottom;
}

TEST_F(EditorTest, ScrollingBothWaysAtOnceKeepsBothPositions) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += std::string(150, 'a' + i % 26) + "\n";
  Open("", text);
  h_.Post([this] { ed_->ScrollTo(60, 120); });
  EXPECT_EQ(ed_->Delta, TPoint(60, 120));
  EXPECT_EQ(ed_->HScrollBar->Value, 60);
  EXPECT_EQ(ed_->VScrollBar->Value, 120);
}

TEST_F(EditorTest, LongLineScrollsHorizontally) {
  Open("", std::string(100, 'x') + "END");
  Keys({kbEnd});
  EXPECT_EQ(ed_->CurPos.x, 103);
  EXPECT_EQ(ed_->Delta.x, 103 - 38 + 1);
  EXPECT_EQ(EditorRow(0).substr(34, 3), "END");
}

TEST_F(EditorTest, MouseClickDragAndDoubleClick) {
  Open("", "first line\nsecond word here");
  // The editor's cell (x, y) is screen (1 + x, 2 + y).
  h_.Click(1 + 3, 2 + 1);
  EXPECT_EQ(ed_->CurPos, TPoint(3, 1));
  h_.Mouse(THeadlessTerminal::TMouseAction::Press, 1 + 2, 2);
  h_.Mouse(THeadlessTerminal::TMouseAction::Move, 1 + 6, 2);
  h_.Mouse(THeadlessTerminal::TMouseAction::Release, 1 + 6, 2);
  EXPECT_EQ(Marked(), "fi[rst ]|line\nsecond word here");
  h_.Wait(2000);
  h_.Click(1 + 8, 2 + 1);
  h_.Click(1 + 8, 2 + 1);
  EXPECT_EQ(Marked(), "first line\nsecond [word]| here");
  // A click past the end of a line puts the cursor at the line end.
  h_.Wait(2000);
  h_.Click(1 + 30, 2);
  EXPECT_EQ(ed_->CurPos, TPoint(10, 0));
}

// The program edits by sending keys with Message, which carries the key code in the command.
TEST_F(EditorTest, KeysSentByMessage) {
  Open("", "ab");
  void* answer = nullptr;
  h_.Post([&] {
    Message(ed_, evKeyDown, kbRight, nullptr);
    Message(ed_, evKeyDown, 0x0022, nullptr);           // a double quote, code only
    answer = Message(ed_, evKeyDown, 0x3062, nullptr);  // 'b'
    Message(ed_, evKeyDown, kbEnter, nullptr);
  });
  EXPECT_EQ(answer, ed_);
  EXPECT_EQ(Marked(), "a\"b\n|b");
}

// A cursor move inside the view scrolls by as little as it must; an edit or a found match
// away from the view brings the cursor to its middle row.
TEST_F(EditorTest, ViewFollowsTheCursorAndCentresItWhenItWasOutOfView) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line " + std::to_string(i) + "\n";
  Open("", text);
  for (int i = 0; i < 10; ++i) Keys({kbDown});
  EXPECT_EQ(ed_->Delta.y, 1);  // the cursor on the bottom row of ten
  // Paging with the vertical scroll bar (screen column 39, below its thumb) leaves the cursor.
  for (int i = 0; i < 5; ++i) h_.Click(39, 10);
  EXPECT_EQ(ed_->Delta.y, 46);
  EXPECT_EQ(ed_->CurPos.y, 10);
  EXPECT_EQ(EditorRow(0).substr(0, 8), "line 46 ");
  Type("x");
  EXPECT_EQ(ed_->Delta.y, 10 - 5);
  EXPECT_EQ(EditorRow(5).substr(0, 9), "xline 10 ");
  DialogScript::Answers.push_back([](int, void* info) -> uint16_t {
    static_cast<TFindDialogRec*>(info)->Find.Set("line 80");
    return cmOK;
  });
  Prefixed(kbCtrlQ, 'f');
  EXPECT_EQ(ed_->CurPos.y, 80);
  EXPECT_EQ(ed_->Delta.y, 80 - 5);
}

// Enter goes through the virtual new-line routine, so a subclass decides what a line break is.
TEST_F(EditorTest, EnterCallsTheVirtualNewLine) {
  struct MarkingEditor : TEditor {
    using TEditor::TEditor;
    void NewLine() override { InsertText("<nl>", false); }
  };
  MarkingEditor editor(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr);
  editor.SetText("ab");
  editor.SetCurPtr(1, 0);
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = kbEnter;
  editor.HandleEvent(e);
  EXPECT_EQ(editor.GetText(0, editor.BufLen()), "a<nl>b");
  EXPECT_EQ(e.What, evNothing);
}
