// The framework's editor window in a running program: its frame, scroll bars and indicator, the
// title taken from the editor, the clipboard's window, closing, and the stored form that brings
// a window back at the place it showed.
#include "tv/windows/edit_window.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/tv/editors/editor_fixture.h"
#include "tests/tv/editors/temp_dir.h"
#include "tv/dialogs/dialog_registration.h"
#include "tv/editors/register_editors.h"
#include "tv/nav/registration.h"
#include "tv/objects/memory_stream.h"
#include "tv/views/frame.h"

namespace {

// A program with editor windows. A window at desktop (0, 0) of 60 x 12 takes screen rows 1 to
// 12: its editor shows screen cells (1..58, 2..11), the vertical scroll bar is column 59, the
// horizontal one (18..57, 12) and the indicator (2..15, 12).
class EditWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterNavViews();
    RegisterEditors();
    RegisterEditWindow();
    DialogScript::Reset();
    EditorDialog = &DialogScript::Hook;
    app_ = new TApplication;
    app_->InitViews();
    h_.Start(app_);
  }
  void TearDown() override {
    h_.Stop();
    TEditor::Clipboard = nullptr;
    EditorDialog = &DefaultEditorDialog;
  }

  TEditWindow* Open(const std::string& fileName, TRect bounds = {0, 0, 60, 12}) {
    TEditWindow* window = nullptr;
    h_.Post([&] {
      window = new TEditWindow(bounds, fileName, 1);
      TProgram::Desktop->Insert(window);
    });
    return window;
  }
  void Command(uint16_t command) {
    h_.Post([command] {
      TEvent e;
      e.What = evCommand;
      e.Message.Command = command;
      TProgram::Application->PutEvent(e);
    });
  }
  std::string File(const std::string& name) const { return (h_.Dir() / name).string(); }
  std::string Cells(int x, int y, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += EncodeUtf8(h_.Terminal().Char(x + i, y));
    return out;
  }
  // The screen cells of a 60 x 12 window at the desktop's top left corner.
  std::vector<std::string> WindowCells() {
    std::vector<std::string> rows;
    for (int y = 1; y <= 12; ++y) rows.push_back(Cells(0, y, 60));
    return rows;
  }
  static bool OnDesktop(const TView* view) {
    const auto& views = TProgram::Desktop->Subviews();
    return std::find(views.begin(), views.end(), view) != views.end();
  }

  THarness h_{80, 25};
  TApplication* app_ = nullptr;
};

std::string Repeat(std::string_view cell, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += cell;
  return out;
}

// "Zeile 1" to "Zeile <count>", LF line ends.
std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Zeile " + std::to_string(i) + "\n";
  return text;
}

TEST_F(EditWindowTest, FrameScrollBarsAndIndicatorFollowTheEditor) {
  WriteFileBytes(File("a.tex"), Lines(30));
  TEditWindow* window = Open(File("a.tex"));
  ASSERT_TRUE(window->Editor);
  EXPECT_NE(h_.Row(1).find("╔"), std::string::npos);
  EXPECT_NE(h_.Row(1).find(" " + File("a.tex") + " "), std::string::npos) << h_.Row(1);
  EXPECT_EQ(Cells(0, 2, 9), "║Zeile 1 ");
  EXPECT_EQ(Cells(59, 2, 1), "▲");
  EXPECT_EQ(Cells(59, 3, 1), "■");  // the thumb at the top
  EXPECT_EQ(Cells(59, 11, 1), "▼");
  EXPECT_EQ(Cells(18, 12, 1), "◄");
  EXPECT_EQ(Cells(57, 12, 1), "►");
  EXPECT_EQ(Cells(2, 12, 14), "══════ 1:1 ═══");

  // To the end of the text: the thumb goes to the bottom, the indicator follows; typing marks
  // the text modified.
  h_.Keys({kbCtrlPgDn});
  EXPECT_EQ(window->Editor->Delta.y, 21);
  EXPECT_EQ(Cells(0, 2, 10), "║Zeile 22 ");
  EXPECT_EQ(Cells(59, 10, 1), "■");
  EXPECT_EQ(Cells(2, 12, 14), "═════ 31:1 ═══");
  h_.Type("x");
  EXPECT_EQ(Cells(2, 12, 14), "☼════ 31:2 ═══");

  // A click on the upper arrow scrolls the text by a line.
  h_.Click(59, 2);
  EXPECT_EQ(window->Editor->Delta.y, 20);
  EXPECT_EQ(Cells(0, 2, 10), "║Zeile 21 ");

  // Behind another window the bars and the indicator give way to the passive frame; they come
  // back when the window is selected again.
  TEditWindow* other = Open("", TRect(0, 14, 60, 22));
  EXPECT_NE(h_.Row(15).find(" OhneName "), std::string::npos) << h_.Row(15);
  EXPECT_EQ(Cells(59, 5, 1), "│");
  EXPECT_EQ(Cells(2, 12, 14), Repeat("─", 14));
  EXPECT_EQ(TProgram::Desktop->Current, other);
  h_.Click(30, 5);
  EXPECT_EQ(TProgram::Desktop->Current, window);
  EXPECT_EQ(Cells(59, 2, 1), "▲");
  EXPECT_EQ(Cells(2, 12, 14), "☼════ 31:2 ═══");
}

TEST_F(EditWindowTest, TheIndicatorShowsLongPositionsWhole) {
  WriteFileBytes(File("lang.tex"), std::string(100005, 'x') + "\n");
  TEditWindow* window = Open(File("lang.tex"));
  ASSERT_TRUE(window->Editor);
  h_.Keys({kbEnd});
  h_.Keys({kbLeft, kbLeft, kbLeft, kbLeft});  // column 100,002
  EXPECT_NE(h_.Row(12).find(" 1:100002 "), std::string::npos) << h_.Row(12);
  h_.Post([&] { window->Editor->Indicator->SetValue({99999, 1233999}, false); });
  EXPECT_NE(h_.Row(12).find(" 1234000:100000 "), std::string::npos) << h_.Row(12);
}

TEST_F(EditWindowTest, TitleFollowsSaveAsAndTheClipboardsWindowIsClipboard) {
  TEditWindow* window = Open("");
  EXPECT_EQ(window->GetTitle(0), "OhneName");
  EXPECT_NE(h_.Row(1).find(" OhneName "), std::string::npos) << h_.Row(1);
  h_.Type("neu");
  DialogScript::Answers.push_back([](int code, void* info) -> uint16_t {
    EXPECT_EQ(code, edSaveAs);
    *static_cast<std::string*>(info) = "neu.tex";
    return cmOK;
  });
  Command(cmSaveAs);
  EXPECT_EQ(ReadFileBytes(File("neu.tex")), "neu");
  EXPECT_EQ(window->GetTitle(0), File("neu.tex"));
  EXPECT_NE(h_.Row(1).find(" " + File("neu.tex") + " "), std::string::npos) << h_.Row(1);

  // The clipboard editor's window is "Clipboard", whatever its editor's name.
  TEditWindow* clip = Open("", TRect(0, 14, 60, 22));
  h_.Post([clip] {
    TEditor::Clipboard = clip->Editor;
    clip->Frame->DrawView();
  });
  EXPECT_EQ(clip->GetTitle(0), "Clipboard");
  EXPECT_NE(h_.Row(15).find(" Clipboard "), std::string::npos) << h_.Row(15);
}

// The close icon: the clipboard's window only hides; any other asks its editor first.
TEST_F(EditWindowTest, ClosingHidesTheClipboardAndAsksForAModifiedText) {
  TEditWindow* clip = Open("");
  h_.Post([clip] { TEditor::Clipboard = clip->Editor; });
  h_.Post([clip] { clip->Editor->InsertText("Inhalt", false); });
  h_.Click(3, 1);
  EXPECT_TRUE(OnDesktop(clip));
  EXPECT_FALSE(clip->State & sfVisible);
  EXPECT_EQ(TEditor::Clipboard, clip->Editor);
  EXPECT_EQ(clip->Editor->GetText(0, clip->Editor->BufLen()), "Inhalt");
  EXPECT_TRUE(DialogScript::Calls.empty());

  WriteFileBytes(File("b.tex"), "b\n");
  TEditWindow* window = Open(File("b.tex"));
  h_.Type("x");
  DialogScript::Answer(cmCancel);
  h_.Click(3, 1);
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edSaveModify}));
  EXPECT_TRUE(OnDesktop(window));
  DialogScript::Answer(cmNo);
  h_.Click(3, 1);
  EXPECT_FALSE(OnDesktop(window));
  EXPECT_EQ(ReadFileBytes(File("b.tex")), "b\n");
}

// With the framework's own hook the question is a real message box on the screen.
TEST_F(EditWindowTest, FrameworkHookAsksInAMessageBox) {
  EditorDialog = &DefaultEditorDialog;
  InstallDialogServices();
  TEditWindow* window = Open("");
  h_.Type("Text");
  h_.Click(3, 1);
  EXPECT_NE(h_.Text().find(" Information "), std::string::npos) << h_.Text();
  EXPECT_NE(h_.Text().find("verändert. Speichern?"), std::string::npos) << h_.Text();
  h_.Keys({kbEsc});  // Cancel: the window stays
  EXPECT_EQ(h_.Text().find(" Information "), std::string::npos);
  EXPECT_TRUE(OnDesktop(window));
  h_.Click(3, 1);
  int row = 0;
  size_t column = std::string::npos;
  for (int y = 0; y < 25 && column == std::string::npos; ++y) {
    column = h_.Row(y).find("Nein");
    row = y;
  }
  ASSERT_NE(column, std::string::npos);
  // The row is UTF-8; count characters up to the button's text.
  const std::string before = h_.Row(row).substr(0, column);
  int x = 0;
  for (unsigned char c : before) x += (c & 0xC0) != 0x80;
  h_.Click(x + 1, row);
  EXPECT_FALSE(OnDesktop(window));
}

// A stored window, read back in place of the original, shows the same cells with the cursor in
// the same cell, also scrolled sideways and with a selection.
TEST_F(EditWindowTest, StoredWindowComesBackShowingTheSamePlace) {
  std::string text;
  for (int i = 1; i <= 200; ++i) text += "Zeile " + std::to_string(i) + std::string(90, '-') + "\n";
  WriteFileBytes(File("lang.tex"), text);
  TEditWindow* window = Open(File("lang.tex"));
  h_.Keys({kbPgDn, kbPgDn, kbPgDn, kbPgDn, kbDown, kbEnd});
  h_.Key(kbLeft, 0, kb::LeftShift);
  h_.Key(kbLeft, 0, kb::LeftShift);
  TFileEditor& before = *window->Editor;
  ASSERT_GT(before.Delta.x, 0);
  ASSERT_GT(before.Delta.y, 0);
  ASSERT_TRUE(before.HasSelection());
  const std::vector<std::string> screen = WindowCells();
  const TPoint cursor = h_.Terminal().CursorPos();
  const size_t curPtr = before.CurPtr, selStart = before.SelStart, selEnd = before.SelEnd;

  TMemoryStream stream;
  h_.Post([&] { stream.Put(window); });
  ASSERT_EQ(stream.Status, stOk);
  const std::vector<uint8_t> bytes = stream.Data();
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0] | bytes[1] << 8, TEditWindow::kStreamType);

  TEditWindow* loaded = nullptr;
  h_.Post([&] {
    TMemoryStream in(bytes);
    loaded = in.GetAs<TEditWindow>().release();
    ASSERT_NE(loaded, nullptr);
    TProgram::Desktop->Destroy(window);
    TProgram::Desktop->Insert(loaded);
  });
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(loaded->Editor, nullptr);
  EXPECT_EQ(loaded->Editor->CurPtr, curPtr);
  EXPECT_EQ(loaded->Editor->SelStart, selStart);
  EXPECT_EQ(loaded->Editor->SelEnd, selEnd);
  EXPECT_EQ(loaded->Editor->VScrollBar->Owner, loaded);
  EXPECT_EQ(WindowCells(), screen);
  EXPECT_EQ(h_.Terminal().CursorPos(), cursor);
  // The loaded window works on: the selection is extended from where it was.
  h_.Key(kbLeft, 0, kb::LeftShift);
  EXPECT_EQ(loaded->Editor->SelEnd, selEnd);
  EXPECT_EQ(loaded->Editor->SelStart, selStart - 1);

  // The framework's own number for the editor window reads the same form.
  std::vector<uint8_t> framework = bytes;
  framework[0] = 74;
  framework[1] = 0;
  TMemoryStream in(framework);
  std::unique_ptr<TEditWindow> plain = in.GetAs<TEditWindow>();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(in.Status, stOk);
  EXPECT_EQ(plain->Editor->CurPtr, curPtr);
  EXPECT_EQ(plain->Editor->FileName, File("lang.tex"));
}

}  // namespace
