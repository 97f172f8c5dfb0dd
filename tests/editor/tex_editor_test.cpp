// TTeXEditor's search loop: the search from the start of the text (efFromStart).
#include "editor/tex_editor.h"
#include "editor/find_dialogs.h"
#include "tests/tv/editors/editor_fixture.h"

namespace {

// The framework editor's fixture with the program's editor class in the window.
class TeXEditorTest : public EditorTest {
 protected:
  void OpenTeX(const std::string& text) {
    app_ = new TApplication;
    app_->InitViews();
    win_ = new RecordingWindow(TRect(0, 0, 40, 12), "Test", 1);
    TScrollBar* v = win_->StandardScrollBar(true, false);
    TScrollBar* hbar = win_->StandardScrollBar(false, false);
    TRect r = win_->GetExtent();
    r.Grow(-1, -1);
    ed_ = new TTeXEditor(r, hbar, v, nullptr, "");
    ed_->SetText(text);
    win_->Insert(ed_);
    TProgram::Desktop->Insert(win_);
    h_.Start(app_);
  }
  // Puts the cursor at p (on the program's thread).
  void CursorTo(size_t p) {
    h_.Post([this, p] { ed_->SetCurPtr(p, 0); });
  }
};

std::function<uint16_t(int, void*)> FindAnswer(std::string find, uint16_t options) {
  return [find, options](int, void* info) -> uint16_t {
    auto* rec = static_cast<TFindDialogRec*>(info);
    rec->Find.Set(find);
    rec->Options = options;
    return cmOK;
  };
}

}  // namespace

TEST_F(TeXEditorTest, FromStartFindsTheFirstMatchOfTheText) {
  OpenTeX("foo bar foo");
  CursorTo(11);
  DialogScript::Answers.push_back(FindAnswer("foo", efFromStart));
  Prefixed(kbCtrlQ, 'f');
  EXPECT_EQ(Marked(), "[foo]| bar foo");
  // The option stays: Search Again starts at the beginning once more.
  EXPECT_TRUE(EditorFlags & efFromStart);
  CursorTo(11);
  Keys({kbCtrlL});
  EXPECT_EQ(Marked(), "[foo]| bar foo");
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edFind}));
}

TEST_F(TeXEditorTest, FromStartWithoutMatchPutsTheCursorBack) {
  OpenTeX("foo bar foo");
  CursorTo(5);
  DialogScript::Answers.push_back(FindAnswer("xyz", efFromStart));
  Prefixed(kbCtrlQ, 'f');
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edFind, edSearchFailed}));
  EXPECT_EQ(Marked(), "foo b|ar foo");
}

TEST_F(TeXEditorTest, ReplaceAllFromStartReplacesEveryMatch) {
  OpenTeX("foo bar foo");
  CursorTo(11);
  DialogScript::Answers.push_back([](int, void* info) -> uint16_t {
    auto* rec = static_cast<TReplaceDialogRec*>(info);
    rec->Find.Set("foo");
    rec->Replace.Set("b\xC3\xA4r");
    rec->Options = efReplaceAll | efFromStart;
    return cmOK;
  });
  Prefixed(kbCtrlQ, 'a');
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), "b\xC3\xA4r bar b\xC3\xA4r");
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edReplace}));
  // One undo step takes the whole run back.
  h_.Post([this] { ed_->Undo(); });
  EXPECT_EQ(ed_->GetText(0, ed_->BufLen()), "foo bar foo");
}
