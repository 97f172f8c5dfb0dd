// An application with one window holding a file editor, its scroll bars and indicator, driven
// through the headless harness; a clipboard editor; and an EditorDialog hook that records the
// questions and answers them from a script.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/headless_app.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/editors/file_editor.h"
#include "tv/editors/indicator.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/window.h"

// The hook's record of one question.
struct DialogCall {
  int Code;
  std::string FileName;  // for the codes that pass a file name
};

// Scripted answers: a function per call, or cmCancel when the script is empty.
struct DialogScript {
  static inline std::vector<DialogCall> Calls;
  static inline std::deque<std::function<uint16_t(int, void*)>> Answers;

  static uint16_t Hook(int code, void* info) {
    DialogCall call{code, {}};
    if (info && (code == edReadError || code == edWriteError || code == edCreateError ||
                 code == edSaveModify || code == edSaveAs)) {
      call.FileName = *static_cast<std::string*>(info);
    }
    Calls.push_back(call);
    if (Answers.empty()) return cmCancel;
    auto answer = std::move(Answers.front());
    Answers.pop_front();
    return answer(code, info);
  }
  static void Reset() {
    Calls.clear();
    Answers.clear();
  }
  static std::vector<int> Codes() {
    std::vector<int> codes;
    for (const DialogCall& c : Calls) codes.push_back(c.Code);
    return codes;
  }
  static void Answer(uint16_t command) {
    Answers.push_back([command](int, void*) { return command; });
  }
};

// A window that counts the title updates its editor sends.
class RecordingWindow : public TWindow {
 public:
  using TWindow::TWindow;
  int TitleUpdates = 0;
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Message.Command == cmUpdateTitle) ++TitleUpdates;
    TWindow::HandleEvent(event);
  }
};

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DialogScript::Reset();
    EditorDialog = &DialogScript::Hook;
    EditorFlags = efBackupFiles | efPromptOnReplace;
    FindStr.clear();
    ReplaceStr.clear();
    clipboard_ = std::make_unique<TEditor>(TRect(0, 0, 10, 3), nullptr, nullptr, nullptr);
    clipboard_->CanUndo = false;
    TEditor::Clipboard = clipboard_.get();
  }
  void TearDown() override {
    h_.Stop();
    TEditor::Clipboard = nullptr;
    EditorDialog = &DefaultEditorDialog;
  }

  // Opens the window (40 x 12 on the desktop: the editor shows 38 x 10) on a file, or on an
  // unnamed text holding `text`, and starts the program.
  void Open(const std::string& fileName, const std::string& text = {}) {
    app_ = new TApplication;
    app_->InitViews();
    win_ = new RecordingWindow(TRect(0, 0, 40, 12), "Test", 1);
    TScrollBar* v = win_->StandardScrollBar(true, false);
    TScrollBar* hbar = win_->StandardScrollBar(false, false);
    ind_ = new TIndicator(TRect(2, 11, 14, 12));
    win_->Insert(ind_);
    TRect r = win_->GetExtent();
    r.Grow(-1, -1);
    ed_ = new TFileEditor(r, hbar, v, ind_, fileName);
    if (fileName.empty()) ed_->SetText(text);
    win_->Insert(ed_);
    TProgram::Desktop->Insert(win_);
    h_.Start(app_);
  }
  // Replaces the text (on the program's thread), the cursor at the start.
  void Reset(const std::string& text) {
    h_.Post([this, text] { ed_->SetText(text); });
  }
  void Type(std::string_view utf8) { h_.Type(utf8); }
  void Keys(std::initializer_list<uint16_t> codes) { h_.Keys(codes); }
  void ShiftKey(uint16_t code) { h_.Key(code, 0, kb::LeftShift); }
  // Ctrl+K or Ctrl+Q followed by a letter.
  void Prefixed(uint16_t prefix, char letter) {
    h_.Keys({prefix});
    h_.Type(std::string(1, letter));
  }

  // The text with the cursor as "|" and the selection in "[" "]" (a marked block in "{" "}").
  std::string Marked() const {
    std::string out;
    const std::string text = ed_->GetText(0, ed_->BufLen());
    const bool pinned = ed_->BlockPinned;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (ed_->HasSelection() && i == ed_->SelEnd) out += pinned ? "}" : "]";
      if (i == ed_->CurPtr) out += "|";
      if (ed_->HasSelection() && i == ed_->SelStart) out += pinned ? "{" : "[";
      if (i < text.size()) out += text[i];
    }
    return out;
  }
  // The 38 cells of row y of the editor's area, and the attribute of one of them (the window
  // sits on the desktop's first row, below the menu bar, inside its frame).
  std::string EditorRow(int y) {
    std::string row;
    for (int x = 1; x <= 38; ++x) row += EncodeUtf8(h_.Terminal().Char(x, 2 + y));
    return row;
  }
  uint8_t EditorAttr(int x, int y) { return h_.Attr(1 + x, 2 + y); }
  std::string File(const std::string& name) const { return (h_.Dir() / name).string(); }

  THarness h_{80, 25};
  TApplication* app_ = nullptr;
  RecordingWindow* win_ = nullptr;
  TIndicator* ind_ = nullptr;
  TFileEditor* ed_ = nullptr;
  std::unique_ptr<TEditor> clipboard_;
};
