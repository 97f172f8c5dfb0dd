// The group: the order of its children (front to back, insertion order for Tab and the data
// record), how events reach them (the three phases of focused events, mouse events to the
// front-most view under the mouse, broadcasts until one answers, Message), and Lock/Unlock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/headless_app.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/platform/key_codes.h"
#include "tv/views/group.h"
#include "tv/views/screen.h"
#include "tv/views/window.h"

namespace {

// Writes its name into a shared log for every event it sees, with the group's phase; clears
// the events it is told to answer. Its data record is its one-letter name.
class TRecorder : public TView {
 public:
  TRecorder(const TRect& r, char name, std::vector<std::string>& log)
      : TView(r), name_(name), log_(log) {
    Options |= ofSelectable;
    EventMask = 0xFFFF;
  }
  uint16_t Answers = 0;  // what this view clears: an event class
  uint16_t AnswersCommand = 0;

  void HandleEvent(TEvent& event) override {
    const char* phase = "";
    if (Owner) {
      phase = Owner->Phase == TPhase::PreProcess    ? "<"
              : Owner->Phase == TPhase::PostProcess ? ">"
                                                    : "";
    }
    log_.push_back(phase + std::string(1, name_));
    bool answer = (event.What & Answers) &&
                  (!(event.What & evMessage) || event.Message.Command == AnswersCommand);
    if (answer) ClearEvent(event);
  }
  uint32_t DataSize() override { return 1; }
  void GetData(void* rec) override { *static_cast<char*>(rec) = name_; }
  void SetData(const void* rec) override { name_ = *static_cast<const char*>(rec); }

 private:
  char name_;
  std::vector<std::string>& log_;
};

TEST(GroupOrder, FrontToBackInsertBeforeAndInsertionOrderForTabAndData) {
  std::vector<std::string> log;
  TGroup g(TRect(0, 0, 40, 10));
  auto* a = new TRecorder(TRect(0, 0, 5, 1), 'a', log);
  auto* b = new TRecorder(TRect(0, 1, 5, 2), 'b', log);
  auto* c = new TRecorder(TRect(0, 2, 5, 3), 'c', log);
  auto* d = new TRecorder(TRect(0, 3, 5, 4), 'd', log);
  auto* e = new TRecorder(TRect(0, 4, 5, 5), 'e', log);
  g.Insert(a);
  g.Insert(b);
  g.Insert(c);
  g.InsertBefore(d, b);        // directly in front of b
  g.InsertBefore(e, nullptr);  // at the back
  EXPECT_EQ(g.Subviews(), (std::vector<TView*>{c, d, b, a, e}));
  EXPECT_EQ(g.First(), c);
  EXPECT_EQ(g.Last(), e);
  EXPECT_EQ(b->PrevView(), d);
  EXPECT_EQ(b->NextView(), a);
  EXPECT_EQ(e->NextView(), nullptr);

  // The data record: the children's records back to front.
  char rec[6] = {};
  EXPECT_EQ(g.DataSize(), 5u);
  g.GetData(rec);
  EXPECT_STREQ(rec, "eabdc");
  g.SetData("VWXYZ");
  g.GetData(rec);
  EXPECT_STREQ(rec, "VWXYZ");

  // Tab order is the same: forwards from the back, round to the start.
  e->Select();
  std::vector<TView*> walk;
  for (int i = 0; i < 6; ++i) {
    g.SelectNext(true);
    walk.push_back(g.Current);
  }
  EXPECT_EQ(walk, (std::vector<TView*>{a, b, d, c, e, a}));
  g.SelectNext(false);
  EXPECT_EQ(g.Current, e);
  // Only one child is selected at a time; the group's focus is the current child's.
  EXPECT_TRUE(e->GetState(sfSelected));
  EXPECT_FALSE(a->GetState(sfSelected));
  // Hidden and disabled children are skipped.
  a->Hide();
  b->SetState(sfDisabled, true);
  e->Select();
  g.SelectNext(true);
  EXPECT_EQ(g.Current, d);
  b->SetState(sfDisabled, false);
  a->Show();

  // A selectable child brought to the front becomes the current one.
  e->MakeFirst();
  EXPECT_EQ(g.First(), e);
  EXPECT_EQ(g.Current, e);
  a->PutInFrontOf(c);
  EXPECT_EQ(g.Subviews(), (std::vector<TView*>{e, a, c, d, b}));
  EXPECT_EQ(g.Current, e);
  // Remove gives the view back; it is then ours to delete.
  g.Remove(c);
  EXPECT_EQ(c->Owner, nullptr);
  EXPECT_EQ(g.IndexOf(c), -1);
  delete c;
}

class GroupEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    g_.Options &= ~ofSelectable;  // a click is not spent on selecting the group itself
    // Front to back: post, plain, current, pre.
    pre_ = Add('P');
    pre_->Options |= ofPreProcess;
    current_ = Add('C');
    plain_ = Add('X');
    post_ = Add('Q');
    post_->Options |= ofPostProcess;
    current_->Select();
    log_.clear();
  }
  TRecorder* Add(char name) {
    auto* v = new TRecorder(TRect(0, 0, 10, 5), name, log_);
    g_.Insert(v);
    return v;
  }
  void Send(TEvent e) {
    log_.clear();
    g_.HandleEvent(e);
    last_ = e;
  }
  static TEvent Key(uint16_t code) {
    TEvent e;
    e.What = evKeyDown;
    e.KeyDown.KeyCode = code;
    return e;
  }

  std::vector<std::string> log_;
  TGroup g_{TRect(0, 0, 40, 10)};
  TRecorder *pre_ = nullptr, *current_ = nullptr, *plain_ = nullptr, *post_ = nullptr;
  TEvent last_;
};

TEST_F(GroupEvents, FocusedEventsGoToPreProcessCurrentThenPostProcess) {
  Send(Key(kbF2));
  EXPECT_EQ(log_, (std::vector<std::string>{"<P", "C", ">Q"}));
  EXPECT_EQ(g_.Phase, TPhase::Focused) << "the phase is reset afterwards";
  TEvent command;
  command.What = evCommand;
  command.Message.Command = 300;
  Send(command);
  EXPECT_EQ(log_, (std::vector<std::string>{"<P", "C", ">Q"}));
  // An answer ends the walk.
  pre_->Answers = evKeyDown;
  Send(Key(kbF2));
  EXPECT_EQ(log_, (std::vector<std::string>{"<P"}));
  EXPECT_EQ(last_.What, evNothing);
  pre_->Answers = 0;
  current_->Answers = evKeyDown;
  Send(Key(kbF2));
  EXPECT_EQ(log_, (std::vector<std::string>{"<P", "C"}));
  // A view that does not take key events is passed over.
  current_->Answers = 0;
  post_->EventMask = evCommand;
  Send(Key(kbF2));
  EXPECT_EQ(log_, (std::vector<std::string>{"<P", "C"}));
}

TEST_F(GroupEvents, MouseGoesToTheFrontMostVisibleViewUnderIt) {
  // All four lie on top of each other; post is in front.
  TEvent mouse;
  mouse.What = evMouseDown;
  mouse.Mouse.Where = {3, 2};
  Send(mouse);
  EXPECT_EQ(log_, (std::vector<std::string>{"Q"}));
  post_->Hide();
  Send(mouse);
  EXPECT_EQ(log_, (std::vector<std::string>{"X"}));
  mouse.Mouse.Where = {30, 2};  // outside every child
  Send(mouse);
  EXPECT_TRUE(log_.empty());
}

TEST_F(GroupEvents, BroadcastsReachAllUntilOneAnswersAndMessageNamesIt) {
  plain_->Answers = evBroadcast;
  plain_->AnswersCommand = 400;
  EXPECT_EQ(Message(&g_, evBroadcast, 401, nullptr), nullptr) << "nobody answers 401";
  EXPECT_EQ(log_, (std::vector<std::string>{"Q", "X", "C", "P"}));
  log_.clear();
  EXPECT_EQ(Message(&g_, evBroadcast, 400, this), plain_) << "the view that cleared it";
  EXPECT_EQ(log_, (std::vector<std::string>{"Q", "X"}));
  // A command sent by Message takes the focused path.
  current_->Answers = evCommand;
  current_->AnswersCommand = 402;
  log_.clear();
  EXPECT_EQ(Message(&g_, evCommand, 402, nullptr), current_);
  EXPECT_EQ(log_, (std::vector<std::string>{"<P", "C"}));
  EXPECT_EQ(Message(nullptr, evBroadcast, 400, nullptr), nullptr);
}

TEST(GroupLock, ChangesUnderLockComeToTheScreenInOneFrame) {
  THarness h(80, 25);
  auto* app = new TApplication;
  h.Start(app);
  int framesBefore = 0;
  bool dirtyWhileLocked = true, dirtyAfter = false, locked = false;
  h.Post([&] {
    app->Flush();
    framesBefore = h.Terminal().PresentCount();
    TDesktop* d = TProgram::Desktop;
    d->Lock();
    d->Lock();
    d->Unlock();
    locked = d->Locked();
    dirtyWhileLocked = TScreen::Dirty();
    d->Unlock();
    dirtyAfter = TScreen::Dirty();
    app->Flush();
    framesBefore = h.Terminal().PresentCount();
    // A batch of changes under the lock.
    d->Lock();
    d->Insert(new TWindow(TRect(0, 0, 30, 8), "Eins", 1));
    d->Insert(new TWindow(TRect(5, 3, 40, 12), "Zwei", 2));
    d->First()->MoveTo(10, 4);
    d->Unlock();
  });
  EXPECT_TRUE(locked) << "locks nest";
  EXPECT_FALSE(dirtyWhileLocked);
  EXPECT_TRUE(dirtyAfter) << "the last Unlock asks for the redraw";
  EXPECT_EQ(h.Terminal().PresentCount(), framesBefore + 1);
  EXPECT_NE(h.Row(1).find(" Eins "), std::string::npos) << h.Row(1);
  EXPECT_NE(h.Row(5).find(" Zwei "), std::string::npos) << h.Row(5);
}

}  // namespace
