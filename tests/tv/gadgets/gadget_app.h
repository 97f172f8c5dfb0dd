// Test fixture for the accessories: an application on the headless harness whose Idle updates
// a clock and a memory display like the program's, plus helpers to open a window and to send
// one through a memory stream.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/headless_app.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/gadgets/clock_view.h"
#include "tv/gadgets/heap_view.h"
#include "tv/gadgets/register_gadgets.h"
#include "tv/objects/memory_stream.h"
#include "tv/platform/text_rule.h"
#include "tv/views/window.h"

// The program's use of the gadgets: Idle updates them.
class TGadgetApp : public TApplication {
 public:
  TClockView* Clock = nullptr;
  THeapView* Heap = nullptr;
  void Idle() override {
    TApplication::Idle();
    if (Clock) Clock->Update();
    if (Heap) Heap->Update();
  }
};

// n screen cells from (x, y) as UTF-8.
inline std::string Cells(THarness& h, int x, int y, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += EncodeUtf8(h.Terminal().Char(x + i, y));
  return out;
}

// Writes obj with Put and reads it back with Get; nullptr when the copy is not a T.
template <class T>
std::unique_ptr<T> StreamCopy(const TStreamable& obj) {
  TMemoryStream s;
  s.Put(&obj);
  EXPECT_EQ(s.Status, stOk);
  s.Seek(0);
  auto copy = s.GetAs<T>();
  EXPECT_EQ(s.Status, stOk);
  EXPECT_EQ(s.Remaining(), 0) << "the copy did not read all that was stored";
  return copy;
}

// A TGadgetApp running on the harness; windows go into its desktop.
class GadgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGadgets();
    app_ = new TGadgetApp;
    app_->InitViews();
  }
  // The program stops before the derived fixture's members go: its Idle may read them.
  void TearDown() override { h_.Stop(); }
  void Start() { h_.Start(app_); }
  // Inserts the window on the program thread, as the program's command does.
  template <class W>
  W* Open(W* window) {
    h_.Post([&] { TProgram::Application->InsertWindow(window); });
    return window;
  }
  // Replaces window by its stream copy (put in front, focused) and returns the copy; the screen
  // before and after can then be compared.
  template <class W>
  W* ReplaceByCopy(W* window) {
    W* copy = nullptr;
    h_.Post([&] {
      std::unique_ptr<W> read = StreamCopy<W>(*window);
      TProgram::Desktop->Destroy(window);
      copy = static_cast<W*>(TProgram::Application->InsertWindow(read.release()));
    });
    return copy;
  }

  THarness h_{80, 25};
  TGadgetApp* app_ = nullptr;
};
