// A running application for dialog tests: the dialog under test runs modally in the desktop
// (started through THarness::Post) while the test types and clicks; the test keeps the dialog
// and may look at it after it ended. Also a fake clipboard and a recorder of message boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/headless_app.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/controls/clipboard_access.h"
#include "tv/controls/message_hook.h"
#include "tv/dialogs/dialog_registration.h"
#include "tv/nav/registration.h"

namespace dialogs_test {

// The clipboard editor as the input lines see it.
class TFakeClipboard : public TClipboardAccess {
 public:
  std::string Text;       // whole clipboard text
  std::string Selection;  // what the last copy put there
  int Copies = 0;
  std::string GetText() override { return Text; }
  void SetSelectionText(std::string_view text) override {
    Selection = std::string(text);
    ++Copies;
  }
};

// Message boxes asked for through the controls' hook, answered with cmOK without showing.
struct TMessageLog {
  static inline std::vector<std::string> Texts;
  static inline std::vector<uint16_t> Options;
  static uint16_t Record(std::string_view text, uint16_t options) {
    Texts.emplace_back(text);
    Options.push_back(options);
    return cmOK;
  }
};

class DialogFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterNavViews();
    RegisterNavDialogs();
    app_ = new TApplication;
    app_->InitViews();
    h_.Start(app_);
  }
  void TearDown() override {
    h_.Stop();
    dialog_.reset();
    SetClipboardAccess(nullptr);
    if (GetControlMessageBox() == &TMessageLog::Record) SetControlMessageBox(nullptr);
    TMessageLog::Texts.clear();
    TMessageLog::Options.clear();
  }

  // Runs dialog modally in the desktop; returns when it waits for input.
  template <class T>
  T* Run(T* dialog) {
    dialog_.reset(dialog);
    done_ = false;
    h_.Post([this] {
      result_ = TProgram::Desktop->ExecView(dialog_.get());
      done_ = true;
    });
    return dialog;
  }
  // Shows dialog in the desktop without running it modally.
  template <class T>
  T* Show(T* dialog) {
    h_.Post([dialog] { TProgram::Desktop->Insert(dialog); });
    return dialog;
  }
  // Clicks the cell (x, y) of view v.
  void ClickIn(TView* v, int x = 0, int y = 0) {
    TPoint p = v->MakeGlobal({x, y});
    h_.Click(p.x, p.y);
  }
  // The screen text of view v's row y.
  std::string RowOf(TView* v, int y = 0) {
    TPoint p = v->MakeGlobal({0, y});
    std::string row = h_.Row(p.y);
    // Characters up to column p.x are skipped (the row is UTF-8).
    size_t at = 0;
    for (int col = 0; col < p.x && at < row.size(); ++col) {
      ++at;
      while (at < row.size() && (static_cast<unsigned char>(row[at]) & 0xC0) == 0x80) ++at;
    }
    std::string rest = row.substr(at);
    size_t end = 0;
    for (int col = 0; col < v->Size.x && end < rest.size(); ++col) {
      ++end;
      while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80) ++end;
    }
    return rest.substr(0, end);
  }
  // The column (in characters) at which what begins in row, -1 when it is not there.
  static int DisplayCol(const std::string& row, std::string_view what) {
    size_t at = row.find(what);
    if (at == std::string::npos) return -1;
    int col = 0;
    for (size_t i = 0; i < at; ++i) col += (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
    return col;
  }
  uint8_t AttrOf(TView* v, int x, int y = 0) {
    TPoint p = v->MakeGlobal({x, y});
    return h_.Attr(p.x, p.y);
  }
  // The attribute the application palette gives entry (1-based).
  static uint8_t AppColor(int entry) {
    return static_cast<uint8_t>(TProgram::Palettes[0][static_cast<size_t>(entry - 1)]);
  }
  void RecordMessages() { SetControlMessageBox(&TMessageLog::Record); }

  THarness h_{80, 25};
  TApplication* app_ = nullptr;
  std::unique_ptr<TView> dialog_;
  uint16_t result_ = 0;
  bool done_ = false;
};

}  // namespace dialogs_test
