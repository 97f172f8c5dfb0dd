// The status line: drawing, key bindings, clicks, the definition chosen by help context, the
// hint, and its stream form including damaged input.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "tests/support/headless_app.h"
#include "tests/tv/menus/menu_test_app.h"
#include "tv/app/desktop.h"
#include "tv/menus/register_menus.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/stream.h"
#include "tv/views/window.h"

using namespace menus_test;
using TAction = THeadlessTerminal::TMouseAction;

namespace {

using Bytes = std::vector<uint8_t>;

std::string Dump(const TStatusDef* defs) {
  std::string out;
  for (const TStatusDef* d = defs; d; d = d->Next) {
    out += std::to_string(d->Min) + ".." + std::to_string(d->Max) + ":";
    for (const TStatusItem* i = d->Items; i; i = i->Next) {
      out += " [" + i->Text + "|" + std::to_string(i->KeyCode) + "|" + std::to_string(i->Command) +
             "]";
    }
    out += "\n";
  }
  return out;
}

TEvent Key(uint16_t code) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = code;
  return e;
}

// The catch-all row of the test status line on 80 columns: " Alt+X Ende " at 0..11,
// " F4 Vier " at 12..20, " F10 Menü " at 21..30.
class StatusLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TView::GetCommands(saved_);
    app_ = new TMenuTestApp;
    h_.Start(app_);
  }
  void TearDown() override {
    h_.Stop();
    TView::SetCommands(saved_);
  }
  std::vector<uint16_t> Take() {
    std::vector<uint16_t> out;
    out.swap(app_->commands);
    return out;
  }
  // A window with a help context, in front on the desktop.
  void FocusWindowWithContext(uint16_t ctx) {
    h_.Post([ctx] {
      auto* w = new TWindow(TRect(5, 3, 40, 12), "Fenster", 1);
      w->HelpCtx = ctx;
      TProgram::Desktop->Insert(w);
    });
  }

  TCommandSet saved_;
  THarness h_{80, 25};
  TMenuTestApp* app_ = nullptr;
};

TEST_F(StatusLineTest, DrawsItemsWithKeyNamesInShortcutColour) {
  EXPECT_EQ(Cells(h_.Row(24), 0, 32), " Alt+X Ende  F4 Vier  F10 Menü  ");
  EXPECT_EQ(h_.Attr(0, 24), AppColor(kNormal));
  EXPECT_EQ(h_.Attr(1, 24), AppColor(kShortcut));  // "Alt+X"
  EXPECT_EQ(h_.Attr(5, 24), AppColor(kShortcut));
  EXPECT_EQ(h_.Attr(6, 24), AppColor(kNormal));
  EXPECT_EQ(h_.Attr(13, 24), AppColor(kShortcut));  // "F4"
  // A disabled command greys its item.
  h_.Post([] { TView::DisableCommand(cmStatusFour); });
  EXPECT_EQ(h_.Attr(13, 24), AppColor(kDisabled));
  EXPECT_EQ(h_.Attr(16, 24), AppColor(kDisabled));
  EXPECT_EQ(h_.Attr(22, 24), AppColor(kShortcut));
}

TEST_F(StatusLineTest, KeysBecomeCommandsOnlyWhenEnabled) {
  h_.Keys({kbF4, kbF9});  // a shown and a hidden binding
  EXPECT_EQ(Take(), (std::vector<uint16_t>{cmStatusFour, cmHidden}));
  h_.Post([] { TView::DisableCommand(cmStatusFour); });
  h_.Keys({kbF4});
  EXPECT_TRUE(Take().empty());
  // Standalone: the key event itself turns into the command, or stays a key.
  TStatusLine line(TRect(0, 0, 80, 1), TestStatusDefs());
  TEvent e = Key(kbF9);
  line.HandleEvent(e);
  EXPECT_EQ(e.What, evCommand);
  EXPECT_EQ(e.Message.Command, cmHidden);
  e = Key(kbF4);
  line.HandleEvent(e);
  EXPECT_EQ(e.What, evKeyDown);
  e = Key(kbF1);  // bound only for help contexts 10 to 19
  line.HandleEvent(e);
  EXPECT_EQ(e.What, evKeyDown);
}

TEST_F(StatusLineTest, ClickPostsCommandOnRelease) {
  h_.Mouse(TAction::Press, 15, 24);  // on " F4 Vier "
  EXPECT_EQ(h_.Attr(12, 24), AppColor(kSelected));
  EXPECT_EQ(h_.Attr(13, 24), AppColor(kSelectedShortcut));
  EXPECT_TRUE(Take().empty());
  h_.Mouse(TAction::Release, 15, 24);
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmStatusFour});
  EXPECT_EQ(h_.Attr(12, 24), AppColor(kNormal));

  // The highlight follows the mouse; released off the items nothing happens.
  h_.Mouse(TAction::Press, 15, 24);
  h_.Mouse(TAction::Move, 25, 24);
  EXPECT_EQ(h_.Attr(12, 24), AppColor(kNormal));
  EXPECT_EQ(h_.Attr(21, 24), AppColor(kSelected));
  h_.Mouse(TAction::Move, 60, 24);
  EXPECT_EQ(h_.Attr(21, 24), AppColor(kNormal));
  h_.Mouse(TAction::Release, 60, 12);
  EXPECT_TRUE(Take().empty());

  // A disabled item is shown pressed but posts nothing.
  h_.Post([] { TView::DisableCommand(cmStatusFour); });
  h_.Mouse(TAction::Press, 15, 24);
  EXPECT_EQ(h_.Attr(12, 24), AppColor(kSelectedDisabled));
  h_.Mouse(TAction::Release, 15, 24);
  EXPECT_TRUE(Take().empty());

  // A click on "Alt+X Ende" ends the program.
  h_.Click(3, 24);
  EXPECT_TRUE(h_.Finished());
}

TEST_F(StatusLineTest, HelpContextOfFocusedViewChoosesDefinitionAndHint) {
  struct Case {
    uint16_t ctx;
    std::string shown;  // the start of the row
  };
  const Case cases[] = {
      {15, " F1 Hilfe │ Hinweis 15"},  // the first definition holding 15
      {10, " F1 Hilfe │ Hinweis 10"},
      {19, " F1 Hilfe │ Hinweis 19"},
      {20, " Alt+X Ende  F4 Vier  F10 Menü │ Hinweis 20"},
      {5, " Alt+X Ende  F4 Vier  F10 Menü   "},  // no hint below 10
  };
  for (const Case& c : cases) {
    FocusWindowWithContext(c.ctx);
    EXPECT_EQ(TProgram::StatusLine->HelpContext(), c.ctx);
    EXPECT_EQ(Cells(h_.Row(24), 0, static_cast<int>(DisplayLength(c.shown))), c.shown) << c.ctx;
  }
  // The bindings follow the definition in force.
  FocusWindowWithContext(12);
  h_.Keys({kbF4, kbF1});
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmStatusHelp});
}

TEST(StatusLineStreams, RoundTripKeepsDefinitionsAndItems) {
  RegisterMenus();
  TTestStatusLine line(TRect(0, 24, 80, 25), TestStatusDefs());
  TMemoryStream s;
  s.Put(&line);
  s.Seek(0);
  auto loaded = s.GetAs<TStatusLine>();
  ASSERT_EQ(s.Status, stOk);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_EQ(Dump(loaded->Defs), Dump(line.Defs));
  EXPECT_EQ(Dump(loaded->Defs),
            "10..19: [~F1~ Hilfe|15104|1008]\n"
            "0..65535: [~Alt+X~ Ende|11520|1] [~F4~ Vier|15872|201] [~F10~ Menü|17408|3] "
            "[|17152|1009]\n");
  EXPECT_EQ(loaded->GetBounds(), line.GetBounds());
  EXPECT_EQ(loaded->GrowMode, gfGrowLoY | gfGrowHiX | gfGrowHiY);
  // The items for the start context (0) are in force: F9 answers.
  TEvent e = Key(kbF9);
  loaded->HandleEvent(e);
  EXPECT_EQ(e.What, evCommand);

  TStatusLine none(TRect(0, 0, 80, 1), nullptr);
  TMemoryStream t;
  t.Put(&none);
  t.Seek(0);
  auto empty = t.GetAs<TStatusLine>();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Defs, nullptr);
  EXPECT_EQ(empty->Items, nullptr);
}

TEST(StatusLineStreams, DamagedInputEndsInErrorStatus) {
  RegisterMenus();
  TStatusLine line(TRect(0, 24, 80, 25), TestStatusDefs());
  TMemoryStream seedStream;
  seedStream.Put(&line);
  const Bytes seed = seedStream.Data();
  auto load = [](const Bytes& bytes) {
    TMemoryStream s(bytes);
    std::unique_ptr<TStreamable> obj(s.Get());
    // A mutated type id may name nil or another class; a status line read must be whole.
    if (auto* status = dynamic_cast<TStatusLine*>(obj.get()); status && s.Status == stOk)
      Dump(status->Defs);
    return s.Status;
  };
  for (size_t cut = 0; cut < seed.size(); ++cut) {
    Bytes prefix(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_NE(load(prefix), stOk) << "prefix " << cut;
  }
  // Counts larger than the bytes there.
  const size_t viewBytes = 2 + 22;  // type id and the view's fields
  for (size_t at : {viewBytes, viewBytes + 6}) {
    Bytes b = seed;
    b[at] = 0xFF;
    b[at + 1] = 0x7F;
    EXPECT_EQ(load(b), stReadError) << at;
  }
  std::mt19937 rng(815);
  for (int i = 0; i < 3000; ++i) {
    Bytes b = seed;
    int flips = 1 + static_cast<int>(rng() % 4);
    for (int f = 0; f < flips; ++f) b[rng() % b.size()] = static_cast<uint8_t>(rng());
    load(b);
  }
  for (int i = 0; i < 1000; ++i) {
    Bytes b(rng() % 200);
    for (auto& byte : b) byte = static_cast<uint8_t>(rng());
    b.insert(b.begin(), {42, 0});
    load(b);
  }
}

}  // namespace
