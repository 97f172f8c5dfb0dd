// Helpers for the standard dialogs' harness tests: an application on the harness, a dialog run
// modally on the program thread, and screen cells by column.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless_app.h"
#include "tv/app/application.h"
#include "tv/colordlg/register_color_dialogs.h"
#include "tv/dialogs/dialog_registration.h"
#include "tv/filedlg/register_file_dialogs.h"
#include "tv/nav/registration.h"
#include "tv/objects/register_objects.h"

// n characters of a UTF-8 screen row from character x on.
inline std::string CellsOf(const std::string& row, int x, int n) {
  size_t pos = 0;
  auto next = [&](size_t p) {
    do ++p;
    while (p < row.size() && (static_cast<unsigned char>(row[p]) & 0xC0) == 0x80);
    return p;
  };
  for (int i = 0; i < x && pos < row.size(); ++i) pos = next(pos);
  size_t end = pos;
  for (int i = 0; i < n && end < row.size(); ++i) end = next(end);
  return row.substr(pos, end - pos);
}

// Every class a stored dialog may hold.
inline void RegisterAllDialogs() {
  RegisterObjects();
  RegisterNavViews();
  RegisterNavDialogs();
  RegisterFileDialogs();
  RegisterColorDialogs();
}

class StdDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllDialogs();
    app_ = new TApplication;
    app_->InitViews();
    h_.Start(app_);
  }
  // Runs dialog modally with data (may be nullptr); result_ is set when it ends.
  void Run(TView* dialog, void* data) {
    dialog_ = dialog;
    data_ = data;
    h_.Post([this] { result_ = TProgram::Application->ExecuteDialog(dialog_, data_); });
  }
  bool Ended() { return h_.PostedDone(); }
  std::string Cells(int x, int y, int n) { return CellsOf(h_.Row(y), x, n); }

  THarness h_{80, 25};
  TApplication* app_ = nullptr;
  TView* dialog_ = nullptr;
  void* data_ = nullptr;
  uint16_t result_ = 0;
};
