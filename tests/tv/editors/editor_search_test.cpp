// Find, search again and replace through the editor's commands and its dialog hook.
#include "tests/tv/editors/editor_fixture.h"

namespace {
// An answer for edFind that fills in the dialog as a user would and confirms it.
std::function<uint16_t(int, void*)> FindAnswer(std::string find, uint16_t options) {
  // Captures find and options by value: the hook calls the function later, from the Answers queue,
  // when the caller's arguments are gone.
  return [find, options](int code, void* info) -> uint16_t {
    EXPECT_EQ(code, edFind);
    auto* rec = static_cast<TFindDialogRec*>(info);
    rec->Find.Set(find);
    rec->Options = options;
    return cmOK;
  };
}
std::function<uint16_t(int, void*)> ReplaceAnswer(std::string find, std::string replace,
                                                  uint16_t options) {
  return [find, replace, options](int code, void* info) -> uint16_t {
    // info arrives untyped; the code tells which record it points to, so it is checked ahead of
    // the cast.
    EXPECT_EQ(code, edReplace);
    auto* rec = static_cast<TReplaceDialogRec*>(info);
    rec->Find.Set(find);
    rec->Replace.Set(replace);
    rec->Options = options;
    return cmOK;
  };
}
}  // namespace

// Options 0 ignores case, so "Wort" at offset 0 matches "wort". The cursor ends up behind the
// match, and the next search goes on from there.
TEST_F(EditorTest, FindAndSearchAgainSelectTheNextMatch) {
  Open("", "Wort wort WORT Wortlaut wort");
  DialogScript::Answers.push_back(FindAnswer("wort", 0));
  Prefixed(kbCtrlQ, 'f');
  EXPECT_EQ(Marked(), "[Wort]| wort WORT Wortlaut wort");
  EXPECT_EQ(FindStr, "wort");
  // Ctrl+L repeats the search without asking: the codes checked below hold just two edFind, one
  // for each Ctrl+Q F.
  Keys({kbCtrlL});
  EXPECT_EQ(Marked(), "Wort [wort]| WORT Wortlaut wort");
  // The dialog shows the last string and options.
  DialogScript::Answers.push_back([](int, void* info) -> uint16_t {
    auto* rec = static_cast<TFindDialogRec*>(info);
    EXPECT_EQ(rec->Find.Get(), "wort");
    // From offset 9, "WORT" now fails on case and "Wortlaut" on case and word end, which leaves
    // the "wort" at offset 24.
    rec->Options = efCaseSensitive | efWholeWordsOnly;
    return cmOK;
  });
  Prefixed(kbCtrlQ, 'f');
  EXPECT_EQ(Marked(), "Wort wort WORT Wortlaut [wort]|");
  // No further match: the search-failed question, the cursor stays.
  Keys({kbCtrlL});
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edFind, edFind, edSearchFailed}));
  EXPECT_EQ(Marked(), "Wort wort WORT Wortlaut [wort]|");
  // A cancelled dialog searches nothing.
  Keys({kbCtrlPgUp});
  // The script is empty, so the hook answers cmCancel. From the start of the text a search would
  // have had a "wort" to select; the bare cursor shows that none ran.
  Prefixed(kbCtrlQ, 'f');
  EXPECT_EQ(Marked(), "|Wort wort WORT Wortlaut wort");
}

TEST_F(EditorTest, FindIgnoresTheCaseOfUmlautsInBothEncodings) {
  Open("", "");
  // The same two words in UTF-8, then in Latin-1. The literals are split because b and e are hex
  // digits and would otherwise be read as part of the escape before them.
  for (const std::string& text : {std::string("\xC3\x9C"
                                              "ber \xC3\xBC"
                                              "ber"),
                                  std::string("\xDC"
                                              "ber \xFC"
                                              "ber")}) {
    Reset(text);
    DialogScript::Answers.push_back(
        FindAnswer("\xC3\xBC"
                   "ber",
                   0));
    Prefixed(kbCtrlQ, 'f');
    EXPECT_EQ(ed_->SelStart, 0u) << text;
    Keys({kbCtrlL});
    EXPECT_GT(ed_->SelStart, 0u) << text;
    // The second word starts at byte 6 in UTF-8 and 5 in Latin-1 and ends the text, so the match
    // must equal the rest of it.
    EXPECT_EQ(ed_->GetText(ed_->SelStart, ed_->SelEnd), text.substr(ed_->SelStart));
  }
}

TEST_F(EditorTest, ReplaceWithPromptAsksAtEachMatch) {
  Open("", "a cat, a cat, a cat");
  // The queue is used up in order: this answer goes to the dialog, the next three to the prompts
  // at the three cats.
  DialogScript::Answers.push_back(ReplaceAnswer("cat", "dog", efPromptOnReplace | efReplaceAll));
  DialogScript::Answer(cmYes);
  DialogScript::Answer(cmNo);
  DialogScript::Answer(cmYes);
  Prefixed(kbCtrlQ, 'a');
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), "a dog, a cat, a dog");
  EXPECT_EQ(DialogScript::Codes(),
            (std::vector<int>{edReplace, edReplacePrompt, edReplacePrompt, edReplacePrompt}));
  // Cancel at a prompt stops the run.
  DialogScript::Reset();
  // The search starts at the cursor, which the first run has moved, so it goes back to the start.
  Keys({kbCtrlPgUp});
  DialogScript::Answers.push_back(ReplaceAnswer("a", "A", efPromptOnReplace | efReplaceAll));
  DialogScript::Answer(cmYes);
  // Meets the "a" of "a cat": the replacement already made stays, and the text from there on is
  // left alone.
  DialogScript::Answer(cmCancel);
  Prefixed(kbCtrlQ, 'a');
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), "A dog, a cat, a dog");
}

TEST_F(EditorTest, ReplaceAllIsSilentAndOneUndoStep) {
  const std::string text = "x x\r\nxx x\r\n";
  Open("", text);
  // Three single x match and "xx" does not. Each ü takes two bytes for one, so later matches shift
  // while the run goes on.
  DialogScript::Answers.push_back(ReplaceAnswer("x", "\xC3\xBC", efReplaceAll | efWholeWordsOnly));
  Prefixed(kbCtrlQ, 'a');
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), "\xC3\xBC \xC3\xBC\r\nxx \xC3\xBC\r\n");
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edReplace}));  // no search-failed box
  EXPECT_TRUE(EditorFlags & efDoReplace);
  EXPECT_TRUE(EditorFlags & efBackupFiles);  // options the dialog does not show survive it
  // One undo has to bring back all three replacements.
  Keys({kbAltBack});
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), text);
}

TEST_F(EditorTest, ReplaceStringIsWrittenInTheTextsEncoding) {
  Open("",
       "Ma\xDF"
       "e");  // Latin-1 "Maße"
  // The dialog's ß is two bytes in UTF-8 but has to match the single byte DF in this text.
  DialogScript::Answers.push_back(ReplaceAnswer("\xC3\x9F", "ss", efReplaceAll));
  Prefixed(kbCtrlQ, 'a');
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), "Masse");
  // The trailing FC is not valid UTF-8 and so keeps the text Latin-1; "Masse" alone would be plain
  // ASCII and would not show the conversion of ß to DF.
  Reset("Masse\xFC");  // Latin-1 again
  DialogScript::Answers.push_back(ReplaceAnswer("ss", "\xC3\x9F", efReplaceAll));
  Prefixed(kbCtrlQ, 'a');
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()),
            "Ma\xDF"
            "e\xFC");
}

// A subclass may take over the search loop; the framework's commands call it.
TEST_F(EditorTest, DoSearchReplaceIsVirtual) {
  struct CountingEditor : TEditor {
    using TEditor::TEditor;
    int Runs = 0;
    void DoSearchReplace() override { ++Runs; }
  };
  // Stands alone, without window, scroll bars or indicator; the key event is handed to it directly
  // instead of through the harness.
  CountingEditor editor(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr);
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = kbCtrlL;
  editor.HandleEvent(e);
  EXPECT_EQ(editor.Runs, 1);
  // A handled key is cleared, so no other view acts on it again.
  EXPECT_EQ(e.What, evNothing);
}
