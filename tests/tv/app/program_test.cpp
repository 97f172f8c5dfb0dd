// The program object: modal dialogs with their data records, the validity check of new views
// and windows with the out-of-memory report, and the command set.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/headless_app.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/views/window.h"

namespace {

// A program that can be told it is short of memory, and counts what it is told.
class TTestApp : public TApplication {
 public:
  // Set by a test to simulate a shortage without using up memory.
  bool Low = false;
  int OutOfMemoryCalls = 0;
  int IdleCalls = 0;
  bool LowMemory() override { return Low; }
  // Only counts and does not call the base version, so a test can tell how often a shortage was
  // reported.
  void OutOfMemory() override { ++OutOfMemoryCalls; }
  void Idle() override {
    ++IdleCalls;
    // The base call keeps the normal idle work going, which the test of the command set
    // announcements depends on.
    TApplication::Idle();
  }
};

// A view whose data record is one 16-bit number.
class TNumberView : public TView {
 public:
  using TView::TView;
  uint16_t Value = 0;
  // Must agree with the two bytes that GetData and SetData copy, since the caller provides a
  // record of this size. They use memcpy because the record arrives as untyped memory.
  uint32_t DataSize() override { return sizeof Value; }
  void GetData(void* rec) override { std::memcpy(rec, &Value, sizeof Value); }
  void SetData(const void* rec) override { std::memcpy(&Value, rec, sizeof Value); }
};

// A window with a number view; it may refuse to be made (cmValid) or to lose the focus, and
// tells when it is destroyed.
class TDataWindow : public TWindow {
 public:
  // The flag belongs to the caller and has to outlive the window, because the destructor writes to
  // it; null means nobody wants to know.
  TDataWindow(bool* destroyed, bool valid = true)
      : TWindow(TRect(10, 3, 50, 12), "Daten", 0), destroyed_(destroyed), valid_(valid) {
    Number = new TNumberView(TRect(1, 1, 10, 2));
    Insert(Number);
  }
  ~TDataWindow() override {
    if (destroyed_) *destroyed_ = true;
  }
  bool Valid(uint16_t command) override {
    // The answer is fixed at construction, so a window made with valid = false is refused as soon
    // as it is checked as a new view.
    if (command == cmValid) return valid_;
    if (command == cmReleasedFocus) return KeepsFocus ? false : TWindow::Valid(command);
    return TWindow::Valid(command);
  }
  TNumberView* Number;
  bool KeepsFocus = false;

 private:
  bool* destroyed_;
  bool valid_;
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = new TTestApp;
    h_.Start(app_);
  }
  THarness h_{80, 25};
  TTestApp* app_ = nullptr;
};

TEST_F(ProgramTest, ExecuteDialogSetsTheRecordRunsModallyAndReadsItBackUnlessCancelled) {
  uint16_t rec = 17;
  uint16_t result = 0;
  bool done = false, destroyed = false;
  TDataWindow* w = nullptr;
  // Starts the dialog and returns while ExecuteDialog is still waiting in its modal loop. The
  // posted code keeps references to rec, result, w and done, so these live in the test body and
  // not in the lambda.
  auto run = [&] {
    done = destroyed = false;
    w = new TDataWindow(&destroyed);
    h_.Post([&] {
      result = app_->ExecuteDialog(w, &rec);
      done = true;
    });
    ASSERT_FALSE(done) << "the dialog runs modally";
    EXPECT_EQ(TProgram::Desktop->Current, w);
    EXPECT_TRUE(w->GetState(sfModal));
    // The window's top is desktop row 3, which is screen row 4 below the menu bar.
    EXPECT_NE(h_.Row(4).find(" Daten "), std::string::npos) << h_.Row(4);
  };

  run();
  EXPECT_EQ(w->Number->Value, 17) << "the record was set before the dialog ran";
  // Runs inside the modal loop that the first Post left open. The value is changed before
  // EndModal, because the record is read back once the loop ends; after that the window is
  // destroyed and w must not be used.
  h_.Post([&] {
    w->Number->Value = 99;
    w->EndModal(cmOK);
  });
  ASSERT_TRUE(done);
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(rec, 99) << "read back after a confirmation";
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(h_.Row(4).find(" Daten "), std::string::npos) << "gone from the screen";

  run();
  // The second run starts from the 99 that the first one wrote to the record.
  EXPECT_EQ(w->Number->Value, 99);
  h_.Post([&] {
    w->Number->Value = 5;
    w->EndModal(cmCancel);
  });
  ASSERT_TRUE(done);
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(rec, 99) << "not read back when cancelled";
  EXPECT_TRUE(destroyed);

  // Any other end command counts as a confirmation.
  run();
  h_.Post([&] { w->EndModal(cmYes); });
  EXPECT_EQ(result, cmYes);
  EXPECT_EQ(rec, 99);
}

TEST_F(ProgramTest, InvalidViewsAndLowMemoryGiveCancelOrNoWindowAndDestroyTheView) {
  h_.Post([&] {
    uint16_t rec = 3;
    bool destroyed = false;
    // An invalid dialog is refused before it goes modal, so the call returns at once and the whole
    // test fits into one posted function.
    EXPECT_EQ(app_->ExecuteDialog(new TDataWindow(&destroyed, false), &rec), cmCancel);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(rec, 3);
    EXPECT_EQ(app_->OutOfMemoryCalls, 0) << "an invalid view is not a memory shortage";
    EXPECT_EQ(app_->ExecuteDialog(nullptr, &rec), cmCancel);

    app_->Low = true;
    destroyed = false;
    EXPECT_EQ(app_->ExecuteDialog(new TDataWindow(&destroyed), &rec), cmCancel);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(app_->OutOfMemoryCalls, 1);
    destroyed = false;
    // A refused view is destroyed by the callee. The caller may go on only with the returned
    // pointer, which is null here, and must not delete the view again.
    EXPECT_EQ(app_->ValidView(new TDataWindow(&destroyed)), nullptr);
    EXPECT_EQ(app_->InsertWindow(new TDataWindow(nullptr)), nullptr);
    EXPECT_TRUE(destroyed);
    // One report for each refused view: ExecuteDialog made it 1, ValidView and InsertWindow bring
    // it to 3.
    EXPECT_EQ(app_->OutOfMemoryCalls, 3);
    app_->Low = false;

    // InsertWindow puts a valid window on the desktop, in front and focused.
    auto* first = new TDataWindow(nullptr);
    EXPECT_EQ(app_->InsertWindow(first), first);
    EXPECT_EQ(TProgram::Desktop->Current, first);
    destroyed = false;
    EXPECT_EQ(app_->InsertWindow(new TDataWindow(&destroyed, false)), nullptr);
    EXPECT_TRUE(destroyed);
    // Not when the current window refuses to give up the focus.
    first->KeepsFocus = true;
    // KeepsFocus alone is not enough: a view is asked Valid(cmReleasedFocus) before losing the
    // focus only when ofValidate is set.
    first->Options |= ofValidate;
    destroyed = false;
    EXPECT_EQ(app_->InsertWindow(new TDataWindow(&destroyed)), nullptr);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(TProgram::Desktop->Current, first);
    first->KeepsFocus = false;
  });
}

// Counts the command-set broadcasts that reach the desktop.
class TCommandSetWatcher : public TView {
 public:
  // The mask lets broadcasts through, which is all the counter needs; the event is not cleared, so
  // other views still get it.
  TCommandSetWatcher() : TView(TRect(0, 0, 1, 1)) { EventMask = evBroadcast; }
  int Changes = 0;
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Message.Command == cmCommandSetChanged) ++Changes;
  }
};

TEST_F(ProgramTest, CommandsBelow256CanBeDisabledOthersNeverAndIdleAnnouncesChanges) {
  // The command set is shared through static functions of TView, so it is saved here and restored
  // at the end; otherwise the disabled commands would carry over into later tests.
  TCommandSet saved;
  TView::GetCommands(saved);
  auto* watcher = new TCommandSetWatcher;
  h_.Post([&] { TProgram::Desktop->Insert(watcher); });
  // Lets an announcement still pending from the start go out before the count is taken as the
  // baseline.
  h_.Wait(100);
  int changes = watcher->Changes;
  int idle = app_->IdleCalls;

  // The list straddles the limit: 100 and 255 become disabled, while 256, 1000 and 65535 are
  // ignored.
  h_.Post([] { TView::DisableCommands({100, 255, 256, 1000, 65535}); });
  h_.Wait(100);
  EXPECT_GT(app_->IdleCalls, idle) << "the program is idle while it waits";
  EXPECT_FALSE(app_->CommandEnabled(100));
  EXPECT_FALSE(app_->CommandEnabled(255));
  for (uint16_t c : {256, 1000, 65535}) EXPECT_TRUE(app_->CommandEnabled(c)) << c;
  EXPECT_EQ(watcher->Changes, changes + 1) << "one announcement at the next idle pass";

  h_.Post([] { TView::DisableCommand(20000); });  // changes nothing
  h_.Wait(100);
  EXPECT_TRUE(app_->CommandEnabled(20000));
  EXPECT_EQ(watcher->Changes, changes + 1);

  // Enabling is a change like disabling, so it brings the second announcement.
  h_.Post([] { TView::SetCmdState({100, 255}, true); });
  h_.Wait(100);
  EXPECT_TRUE(app_->CommandEnabled(100));
  EXPECT_TRUE(app_->CommandEnabled(255));
  EXPECT_EQ(watcher->Changes, changes + 2);

  TCommandSet s;
  // Adding 300 stores nothing, yet Has(300) is true, because commands outside 0 to 255 count as
  // enabled. An empty set therefore still has them.
  s += 300;
  EXPECT_TRUE(s.IsEmpty()) << "commands above 255 are never held in a set";
  EXPECT_TRUE(s.Has(300));
  TView::SetCommands(saved);
}

}  // namespace
