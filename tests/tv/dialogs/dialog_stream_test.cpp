// Dialogs on streams: a dialog holding every kind of control, framework and navigating, goes
// out and comes back with its fields, its links between controls and the navigating fields;
// the navigating classes store their base's record followed by the three added bytes; and
// damaged dialog streams end in an error status, never in a crash.
#include <gtest/gtest.h>

#include <random>
#include <typeinfo>

#include "tv/controls/check_boxes.h"
#include "tv/controls/param_text.h"
#include "tv/controls/radio_buttons.h"
#include "tv/dialogs/dialog_registration.h"
#include "tv/dialogs/history_viewer.h"
#include "tv/dialogs/history_window.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/dialogs/sorted_list_box.h"
#include "tv/nav/button.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/history.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/nav/list_viewer.h"
#include "tv/nav/optional_range_validator.h"
#include "tv/nav/radio_buttons.h"
#include "tv/nav/registration.h"
#include "tv/nav/scroll_bar.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/register_objects.h"
#include "tv/objects/string_collection.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Stores views in a memory stream, loads them back and compares fields, links and bytes. BuildAll
// makes the dialog that the round-trip and damage tests share, and its insertion order is the
// numbering Child uses, so a control added or moved there shifts the indexes in the test. Every
// test registers the classes first, because a stream can rebuild only classes it knows;
// registration therefore has to bear being repeated within one process. Storing a loaded object
// again and comparing the bytes also covers fields that no test names.
void RegisterAll() {
  RegisterObjects();
  RegisterNavViews();
  RegisterNavDialogs();
}

std::unique_ptr<TStringCollection> Strings(std::initializer_list<const char*> items) {
  auto c = std::make_unique<TStringCollection>();
  for (const char* s : items) c->InsertString(s);
  return c;
}

// Every control kind in one dialog, in this insertion order.
std::unique_ptr<TNavDialog> BuildAll() {
  auto d = std::make_unique<TNavDialog>(TRect(0, 0, 70, 22), "Alles");
  d->NavFlags = 0x81;
  d->WinCommand = 777;
  d->Palette = dpBlueDialog;
  d->HelpCtx = 654;

  // The line has to exist before the label and the history, which take its address as their Link.
  // Loading must turn these into pointers to the loaded line.
  auto* line =
      new TNavInputLine(TRect(10, 1, 30, 2), 20, std::make_unique<OptionalRangeValidator>(1, 99));
  line->Data = "42";
  line->NavFlags = 0x06;
  // The LeaveCommand values 801 to 808 all differ, so one that ends up at the wrong control
  // changes the bytes when the dialog is stored again.
  line->LeaveCommand = 801;
  line->Options |= ofValidate;
  d->Insert(line);
  auto* label = new TNavLabel(TRect(1, 1, 9, 2), "~Z~ahl", line);
  label->LeaveCommand = 802;
  label->NavFlags = 0x10;
  d->Insert(label);
  auto* history = new TNavHistory(TRect(30, 1, 33, 2), line, 3);
  history->LeaveCommand = 803;
  d->Insert(history);
  auto* button = new TNavButton(TRect(1, 18, 13, 20), "O~K~", cmOK, bfDefault);
  button->LeaveCommand = 804;
  d->Insert(button);
  auto* checks = new TNavCheckBoxes(TRect(1, 3, 20, 5), {"~A~lpha", "~B~eta"});
  checks->Value = 2;
  checks->LeaveCommand = 805;
  d->Insert(checks);
  auto* radio = new TNavRadioButtons(TRect(21, 3, 40, 6), {"x", "y", "z"});
  radio->Value = 1;
  // Clears bit 2, which belongs to the third item, "z"; bits count from 0.
  radio->EnableMask = ~4u;
  radio->LeaveCommand = 806;
  d->Insert(radio);
  auto* bar = new TNavScrollBar(TRect(60, 1, 61, 10));
  // The range and page step given here do not last: the list viewer created next sets them for its
  // own needs.
  bar->SetParams(5, 0, 10, 3, 1);
  bar->LeaveCommand = 807;
  d->Insert(bar);
  auto* list = new TNavListViewer(TRect(41, 1, 59, 10), 2, nullptr, bar);
  list->LeaveCommand = 808;
  // Twelve items are numbered 0 to 11, so the bar's Max becomes 11 instead of 10.
  list->SetRange(12);
  d->Insert(list);
  auto* plainBar = new TScrollBar(TRect(30, 11, 31, 16));
  d->Insert(plainBar);
  auto* box = new TListBox(TRect(1, 11, 29, 16), 1, plainBar);
  // The collection keeps its strings sorted as "drei", "eins", "zwei", whatever the order given.
  // Item 2, focused next, is therefore "zwei", and the loaded box is expected to show "drei" as
  // item 0.
  box->NewList(Strings({"eins", "zwei", "drei"}));
  box->FocusItem(2);
  d->Insert(box);
  auto* sorted = new TSortedListBox(TRect(32, 11, 50, 16), 1, nullptr);
  sorted->NewList(Strings({"apfel", "birne"}));
  d->Insert(sorted);
  d->Insert(new TStaticText(TRect(1, 7, 20, 9), "\x03Mitte\rZeile"));
  d->Insert(new TParamText(TRect(1, 9, 20, 10), "%d Dateien", 1));
  auto* plainLine =
      new TInputLine(TRect(21, 7, 40, 8), 10, std::make_unique<TRangeValidator>(-5, 5));
  plainLine->Data = "-3";
  d->Insert(plainLine);
  d->Insert(new TLabel(TRect(21, 8, 40, 9), "~E~infach", plainLine));
  d->Insert(new THistory(TRect(40, 7, 43, 8), plainLine, 4));
  d->Insert(new TButton(TRect(14, 18, 26, 20), "Abbruch", cmCancel, bfNormal));
  d->Insert(new TCheckBoxes(TRect(44, 11, 60, 12), {"c"}));
  d->Insert(new TRadioButtons(TRect(44, 12, 60, 13), {"r1", "r2"}));
  d->Insert(new TInputLine(TRect(44, 14, 60, 15), 8, std::make_unique<TFilterValidator>("abc")));
  d->Insert(new TListViewer(TRect(44, 16, 60, 18), 1, nullptr, nullptr));
  d->Insert(new TCluster(TRect(44, 18, 60, 19), {"k"}));
  // Gives the focus to the input line, which the round trip expects to find again as Current.
  d->SelectNext(true);
  return d;
}

// Goes through Put, which also records the class, so that Get can rebuild an object without being
// told its type. Calling an object's own Store, as the record comparison does, writes the fields
// alone.
Bytes Store(const TStreamable* obj) {
  TMemoryStream s;
  s.Put(obj);
  EXPECT_EQ(s.Status, stOk);
  return s.Data();
}

// Subviews() lists the last inserted view first, so the index is counted from the back: with n
// children, insertion index 0 is v[n - 1]. The index must be less than the number of children,
// since the unsigned subtraction would wrap. The result is null when the child is not a T; a class
// derived from T is accepted.
template <class T>
T* Child(TGroup* g, int insertionIndex) {
  const auto& v = g->Subviews();
  return dynamic_cast<T*>(v[v.size() - 1 - static_cast<size_t>(insertionIndex)]);
}

TEST(DialogStream, EveryControlKindRoundTrips) {
  RegisterAll();
  auto original = BuildAll();
  Bytes bytes = Store(original.get());
  TMemoryStream in(bytes);
  auto loaded = in.GetAs<TNavDialog>();
  ASSERT_EQ(in.Status, stOk);
  ASSERT_TRUE(loaded);
  // Loading has to consume exactly what was stored. A different position would mean that the two
  // sides disagree about the length of some record.
  EXPECT_EQ(in.GetPos(), static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(Store(loaded.get()), bytes) << "stored again, the same bytes";

  EXPECT_EQ(loaded->Title, "Alles");
  EXPECT_EQ(loaded->NavFlags, 0x81);
  EXPECT_EQ(loaded->WinCommand, 777);
  EXPECT_EQ(loaded->Palette, dpBlueDialog);
  ASSERT_EQ(loaded->Subviews().size(), original->Subviews().size());
  for (size_t i = 0; i < original->Subviews().size(); ++i) {
    const TView& a = *original->Subviews()[i];
    const TView& b = *loaded->Subviews()[i];
    // typeid on a reference compares the real classes. The dynamic_cast in Child would also accept
    // a derived class and so could not show such a mix-up.
    EXPECT_EQ(typeid(a), typeid(b)) << "child " << i << " comes back as its own class";
    EXPECT_EQ(a.GetBounds(), b.GetBounds()) << "child " << i;
  }
  // Index 0 is the frame; the controls follow in insertion order.
  auto* line = Child<TNavInputLine>(loaded.get(), 1);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Data, "42");
  EXPECT_EQ(line->NavFlags, 0x06);
  EXPECT_EQ(line->LeaveCommand, 801);
  auto* validator = dynamic_cast<OptionalRangeValidator*>(line->Validator.get());
  ASSERT_NE(validator, nullptr);
  EXPECT_EQ(validator->Min, 1);
  EXPECT_EQ(validator->Max, 99);
  // An empty text passes although the range is 1 to 99, which shows that the optional kind of
  // validator came back.
  EXPECT_TRUE(validator->IsValid(""));
  auto* label = Child<TNavLabel>(loaded.get(), 2);
  ASSERT_NE(label, nullptr);
  // Compared with the line of the loaded dialog, so a Link still pointing into the original would
  // fail.
  EXPECT_EQ(label->Link, line);
  EXPECT_EQ(label->NavFlags, 0x10);
  EXPECT_EQ(label->LeaveCommand, 802);
  auto* history = Child<TNavHistory>(loaded.get(), 3);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->Link, line);
  EXPECT_EQ(history->HistoryId, 3);
  auto* button = Child<TNavButton>(loaded.get(), 4);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Title, "O~K~");
  EXPECT_EQ(button->Flags, bfDefault);
  EXPECT_EQ(button->LeaveCommand, 804);
  EXPECT_EQ(Child<TNavCheckBoxes>(loaded.get(), 5)->Value, 2u);
  auto* radio = Child<TNavRadioButtons>(loaded.get(), 6);
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(radio->Strings, (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(radio->EnableMask, ~4u);
  auto* bar = Child<TNavScrollBar>(loaded.get(), 7);
  ASSERT_NE(bar, nullptr);
  // The list viewer it serves set its range and page step.
  EXPECT_EQ(bar->Max, 11);
  // One page is everything the list shows: 2 columns of 9 rows, from row 1 to row 10, make 18
  // items.
  EXPECT_EQ(bar->PgStep, 18);
  auto* list = Child<TNavListViewer>(loaded.get(), 8);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->VScrollBar, bar);
  EXPECT_EQ(list->NumCols, 2);
  EXPECT_EQ(list->Range, 12);
  auto* box = Child<TListBox>(loaded.get(), 10);
  ASSERT_NE(box, nullptr);
  // The box was built with the plain bar, child 9, and has to be tied to the loaded copy of just
  // that bar; the navigating bar, child 7, would be wrong.
  EXPECT_EQ(box->VScrollBar, Child<TScrollBar>(loaded.get(), 9));
  EXPECT_EQ(box->Range, 3);
  EXPECT_EQ(box->Focused, 2);
  EXPECT_EQ(box->GetText(0, 10), "drei");
  EXPECT_NE(Child<TSortedListBox>(loaded.get(), 11), nullptr);
  EXPECT_EQ(Child<TStaticText>(loaded.get(), 12)->Text, "\x03Mitte\rZeile");
  EXPECT_EQ(Child<TParamText>(loaded.get(), 13)->ParamCount, 1);
  auto* plainLine = Child<TInputLine>(loaded.get(), 14);
  EXPECT_EQ(Child<TLabel>(loaded.get(), 15)->Link, plainLine);
  EXPECT_EQ(Child<THistory>(loaded.get(), 16)->Link, plainLine);
  EXPECT_EQ(loaded->Current, line) << "the focused control comes back";
  // The data records agree.
  ASSERT_EQ(loaded->DataSize(), original->DataSize());
  // GetData gets only a pointer and no size, so each buffer must be allocated with DataSize first.
  Bytes a(original->DataSize()), b(loaded->DataSize());
  original->GetData(a.data());
  loaded->GetData(b.data());
  // The records begin with the input line (21 bytes) and the two clusters (2 bytes each);
  // the list boxes' parts further on point at their own collections.
  EXPECT_EQ(Bytes(a.begin(), a.begin() + 25), Bytes(b.begin(), b.begin() + 25));
  // The input line takes a length byte and 20 characters, so byte 0 is the length of "42". The
  // check boxes' value 2 starts at byte 21 and the radio buttons' value 1 at byte 23, low byte
  // first.
  EXPECT_EQ(a[0], 2);
  EXPECT_EQ(a[21], 2);
  EXPECT_EQ(a[23], 1);
}

// The navigating classes store their base's record, then NavFlags and the command word.
TEST(DialogStream, NavigatingFieldsFollowTheBaseRecord) {
  RegisterAll();
  // Both objects have to be built from the same arguments, or their base parts would already
  // differ. The lambda calls Store on the objects directly, because the class recorded by Put
  // differs between the two.
  auto check = [](const TStreamable& base, TStreamable& nav, uint8_t flags, uint16_t command,
                  const char* name) {
    TMemoryStream a, b;
    base.Store(a);
    nav.Store(b);
    Bytes expected = a.Data();
    expected.push_back(flags);
    // The command goes low byte first: flags 0x84 and command 0x1234 are expected as 84 34 12.
    expected.push_back(static_cast<uint8_t>(command));
    expected.push_back(static_cast<uint8_t>(command >> 8));
    EXPECT_EQ(b.Data(), expected) << name;
  };
  TRect r(1, 2, 11, 3);
  TInputLine il(r, 8);
  TNavInputLine nil(r, 8);
  nil.NavFlags = 0x84;
  nil.LeaveCommand = 0x1234;
  check(il, nil, 0x84, 0x1234, "input line");
  TButton b(r, "x", cmOK, bfDefault);
  TNavButton nb(r, "x", cmOK, bfDefault);
  nb.LeaveCommand = 900;
  check(b, nb, 0, 900, "button");
  TCheckBoxes cb(r, {"a", "b"});
  TNavCheckBoxes ncb(r, {"a", "b"});
  ncb.NavFlags = 2;
  check(cb, ncb, 2, 0, "check boxes");
  // The navigating radio buttons are compared with a plain cluster, so their record is a cluster's
  // record and the three bytes, with nothing of their own in between.
  TCluster cl(r, {"a"});
  TNavRadioButtons nrb(r, {"a"});
  check(cl, nrb, 0, 0, "radio buttons");
  TLabel l(r, "~a~", nullptr);
  TNavLabel nl(r, "~a~", nullptr);
  nl.LeaveCommand = 5;
  check(l, nl, 0, 5, "label");
  THistory h(r, nullptr, 2);
  TNavHistory nh(r, nullptr, 2);
  check(h, nh, 0, 0, "history");
  TScrollBar sb(TRect(0, 0, 1, 8));
  TNavScrollBar nsb(TRect(0, 0, 1, 8));
  nsb.NavFlags = 4;
  check(sb, nsb, 4, 0, "scroll bar");
  TListViewer lv(r, 1, nullptr, nullptr);
  TNavListViewer nlv(r, 1, nullptr, nullptr);
  check(lv, nlv, 0, 0, "list viewer");
  TWindow w(TRect(0, 0, 30, 10), "W", 0);
  TNavWindow nw(TRect(0, 0, 30, 10), "W", 0);
  nw.NavFlags = 1;
  nw.WinCommand = 4242;
  check(w, nw, 1, 4242, "window");
  // The dialogs store exactly the navigating window's record.
  TNavWindow asWindow(TRect(0, 0, 30, 10), "D", 0);
  // With number 0 and these three fields set to a dialog's values, the window's record must equal
  // that of both dialogs byte for byte. A field stored only by a dialog would break this.
  asWindow.Flags = wfMove | wfClose;
  asWindow.GrowMode = 0;
  asWindow.Palette = dpGrayDialog;
  TDialog dialog(TRect(0, 0, 30, 10), "D");
  TNavDialog navDialog(TRect(0, 0, 30, 10), "D");
  TMemoryStream sw, sd, sn;
  asWindow.Store(sw);
  dialog.Store(sd);
  navDialog.Store(sn);
  EXPECT_EQ(sd.Data(), sw.Data());
  EXPECT_EQ(sn.Data(), sw.Data());
  // The records are equal, so this number alone tells the two classes apart when a stream is
  // loaded.
  EXPECT_EQ(dialog.StreamType(), 10);
  EXPECT_EQ(navDialog.StreamType(), 6010);
}

TEST(DialogStream, FrameworkDialogAndNavigatingWindowRoundTrip) {
  RegisterAll();
  TDialog dialog(TRect(2, 3, 42, 13), "Rahmen");
  dialog.WinCommand = 4711;
  dialog.NavFlags = 4;
  TNavWindow window(TRect(0, 0, 30, 10), "Fenster", 3);
  window.WinCommand = 815;
  // Both are handled through the common base. GetAs asks only for a navigating window, so the
  // typeid check is what notices a dialog that comes back as a plain window.
  const TNavWindow* originals[] = {&dialog, &window};
  for (const TNavWindow* original : originals) {
    Bytes bytes = Store(original);
    TMemoryStream in(bytes);
    auto loaded = in.GetAs<TNavWindow>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(typeid(*loaded), typeid(*original));
    EXPECT_EQ(loaded->Title, original->Title);
    EXPECT_EQ(loaded->WinCommand, original->WinCommand);
    EXPECT_EQ(loaded->NavFlags, original->NavFlags);
    EXPECT_EQ(Store(loaded.get()), bytes);
  }
}

TEST(DialogStream, HistoryWindowRoundTrips) {
  RegisterAll();
  THistoryWindow w(TRect(0, 0, 30, 8), 9);
  Bytes bytes = Store(&w);
  TMemoryStream in(bytes);
  auto loaded = in.GetAs<THistoryWindow>();
  ASSERT_TRUE(loaded);
  // The constructor's 9 went to the viewer inside the window. After loading, Viewer has to point
  // at the loaded viewer again, or the window would have lost its way to it.
  ASSERT_NE(loaded->Viewer, nullptr);
  EXPECT_EQ(loaded->Viewer->HistoryId, 9);
  EXPECT_EQ(Store(loaded.get()), bytes);
}

// Damaged dialog streams: every truncation, thousands of mutations and random tails.
TEST(DialogStream, DamagedStreamsEndInErrorStatus) {
  RegisterAll();
  auto original = BuildAll();
  const Bytes seed = Store(original.get());
  // The fixed seed gives the same damaged streams on each run of a build, so a failure can be
  // repeated.
  std::mt19937 rng(20240611);
  int loadedCount = 0, failedCount = 0;
  // An object that loads from damaged bytes must still be usable: its data is read and it is
  // stored again. The results are not compared, since the changed fields may hold other values;
  // this part only has to run through.
  auto attempt = [&](const Bytes& bytes) {
    TMemoryStream in(bytes);
    std::unique_ptr<TStreamable> obj(in.Get());
    if (obj) {
      EXPECT_EQ(in.Status, stOk);
      ++loadedCount;
      if (auto* view = dynamic_cast<TView*>(obj.get())) {
        Bytes data(view->DataSize());
        view->GetData(data.data());
        TMemoryStream again;
        again.Put(obj.get());
      }
    } else {
      // Two zero bytes at the start stand for a stored null pointer. That is the one case in which
      // no object together with status stOk is correct.
      bool nil = bytes.size() >= 2 && bytes[0] == 0 && bytes[1] == 0;
      EXPECT_TRUE(in.Status != stOk || nil);
      ++failedCount;
    }
  };
  // Runs from the empty stream to one that lacks only the last byte; the complete stream is not
  // among them.
  for (size_t n = 0; n < seed.size(); ++n) attempt(Bytes(seed.begin(), seed.begin() + n));
  std::uniform_int_distribution<size_t> pos(0, seed.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255), count(1, 4);
  for (int i = 0; i < 4000; ++i) {
    Bytes m = seed;
    // Changes one to four bytes. Positions may repeat and a byte may get its old value, so some of
    // these streams differ little from the original, or not at all, and can load.
    for (int k = count(rng); k > 0; --k) m[pos(rng)] = static_cast<uint8_t>(byte(rng));
    attempt(m);
  }
  for (int i = 0; i < 500; ++i) {
    // A dialog header followed by random bytes.
    Bytes m(seed.begin(), seed.begin() + 2 + static_cast<ptrdiff_t>(pos(rng) % 64));
    // The two bytes that name the class stay, with 0 to 63 bytes of the real record after them, so
    // loading starts as a dialog and then runs into noise. The stored dialog must be at least 65
    // bytes long for this.
    for (int k = 0; k < 200; ++k) m.push_back(static_cast<uint8_t>(byte(rng)));
    attempt(m);
  }
  // Both outcomes have to occur, otherwise one branch of attempt would have checked nothing.
  EXPECT_GT(failedCount, 0);
  EXPECT_GT(loadedCount, 0);
}

}  // namespace
