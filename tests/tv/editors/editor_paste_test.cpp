// Pastes from the terminal: inserted as they came, as one undo step, never as keys.
#include "tests/tv/editors/editor_fixture.h"

TEST_F(EditorTest, APasteIsInsertedAsItCameAsOneUndoStep) {
  struct Case {
    const char* what;
    std::string before;  // the text, the cursor at its end
    std::string paste;   // as the terminal sends it (line ends as CR)
    std::string after;
  };
  const Case cases[] = {
      // No staircase: the pasted blanks are all the indentation there is.
      {"indented lines", "  x", "\r    eins\r    zwei", "  x\n    eins\n    zwei"},
      {"line ends of the text", "a\r\n", "b\rc\r\nd\ne", "a\r\nb\r\nc\r\nd\r\ne"},
      {"keys are bytes", "", "WICHTIG\x1bxn\t\x01", "WICHTIG\x1bxn\t\x01"},
      {"UTF-8", "", "Grüße – ok", "Grüße – ok"},
      {"8-bit text", "\xE4\n", "äß", "\xE4\n\xE4\xDF"},  // Latin-1 ä, ß
  };
  Open("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset(c.before);
    Keys({kbCtrlPgDn});
    h_.Paste(c.paste);
    EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), c.after);
    EXPECT_EQ(ed_->CurPtr, ed_->BufLen());
    EXPECT_TRUE(ed_->Modified);
    h_.Post([this] { ed_->Undo(); });
    EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), c.before);
  }
  EXPECT_TRUE(DialogScript::Calls.empty());
  EXPECT_FALSE(h_.Finished());
}

TEST_F(EditorTest, APasteReplacesTheSelection) {
  Open("", "eins zwei drei");
  Keys({kbCtrlRight});
  for (int i = 0; i < 4; ++i) ShiftKey(kbRight);
  h_.Paste("ZWEI");
  EXPECT_EQ(Marked(), "eins ZWEI| drei");
}

TEST_F(EditorTest, APasteAn8BitTextCannotHoldIsRefusedWhole) {
  Open("", "\x84 alt");  // not UTF-8: Latin-1
  Keys({kbCtrlPgDn});
  h_.Paste("ä und 漢");
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edPasteRefused}));
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), "\x84 alt");
}
