/*
 * Writes views to a memory stream, reads them back and compares the copy with the original.
 * RoundTrip makes that trip for the first three tests, which look at plain fields, the order of
 * children, and pointers between views. Since a copy consists of new objects, such pointers are
 * compared by their index in the group. The last test reads shortened and altered bytes instead.
 * Each test registers its view types before it streams anything.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tv/app/desktop.h"
#include "tv/app/register_app.h"
#include "tv/objects/memory_stream.h"
#include "tv/views/background.h"
#include "tv/views/frame.h"
#include "tv/views/group.h"
#include "tv/views/register_views.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/scroller.h"
#include "tv/views/window.h"

namespace {

// Put leaves the position behind the object, so the stream is rewound before reading. The stream
// ends with this call, which is why its status is copied out for callers that want it; the caller
// owns the returned copy.
template <class T>
std::unique_ptr<T> RoundTrip(const TStreamable& obj, int* status = nullptr) {
  TMemoryStream s;
  s.Put(&obj);
  s.Seek(0);
  std::unique_ptr<T> back = s.GetAs<T>();
  if (status) *status = s.Status;
  return back;
}

TEST(ViewStreams, WindowWithScrollerKeepsFieldsPeersAndCurrent) {
  RegisterViews();
  TWindow w(TRect(3, 4, 43, 20), "Fenster", 5);
  w.Palette = wpGrayWindow;
  w.Flags = wfMove | wfClose;
  TScrollBar* v = w.StandardScrollBar(true, true);
  TScrollBar* h = w.StandardScrollBar(false, false);
  v->SetParams(7, 0, 100, 10, 1);
  // The scroller points to two bars that are its siblings in the window. The copy has to point to
  // its own bars, not to these.
  auto* scroller = new TScroller(TRect(1, 1, 39, 15), h, v);
  w.Insert(scroller);
  scroller->Select();

  int status = 0;
  auto back = RoundTrip<TWindow>(w, &status);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetBounds(), w.GetBounds());
  EXPECT_EQ(back->Title, "Fenster");
  EXPECT_EQ(back->Number, 5);
  EXPECT_EQ(back->Palette, wpGrayWindow);
  EXPECT_EQ(back->Flags, wfMove | wfClose);
  ASSERT_EQ(back->Subviews().size(), w.Subviews().size());
  ASSERT_NE(back->Frame, nullptr);
  // IndexOf gives -1 for a view that is not a child, so a Frame pointing outside the copy would
  // fail here.
  EXPECT_EQ(back->IndexOf(back->Frame), w.IndexOf(w.Frame));
  // A null result covers both a lost Current and one of the wrong type.
  auto* backScroller = dynamic_cast<TScroller*>(back->Current);
  ASSERT_NE(backScroller, nullptr);
  ASSERT_NE(backScroller->VScrollBar, nullptr);
  EXPECT_EQ(back->IndexOf(backScroller->VScrollBar), w.IndexOf(v));
  EXPECT_EQ(back->IndexOf(backScroller->HScrollBar), w.IndexOf(h));
  EXPECT_EQ(backScroller->VScrollBar->Value, 7);
  EXPECT_EQ(backScroller->VScrollBar->Max, 100);
}

TEST(ViewStreams, ViewGroupFrameAndBackgroundKeepTheirFields) {
  RegisterViews();
  TGroup g(TRect(2, 3, 42, 13));
  g.HelpCtx = 321;
  g.Options |= ofTileable | ofCenterX;
  auto* v = new TView(TRect(1, 2, 11, 4));
  v->GrowMode = gfGrowHiX | gfGrowRel;
  v->DragMode = dmLimitAll;
  v->Cursor = {3, 1};
  v->HelpCtx = 4711;
  v->Options = ofSelectable | ofFirstClick | ofValidate;
  v->EventMask = evMouseDown | evBroadcast;
  v->State |= sfCursorVis | sfCursorIns;
  g.Insert(v);
  // Each Insert puts the new view in front, so the order front to back is frame, background, v.
  // The checks on First, Subviews()[1] and Last rest on this.
  g.Insert(new TBackground(TRect(0, 0, 40, 10), U'▒'));
  g.Insert(new TFrame(TRect(0, 0, 40, 10)));
  v->Select();

  int status = 0;
  auto back = RoundTrip<TGroup>(g, &status);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetBounds(), g.GetBounds());
  EXPECT_EQ(back->HelpCtx, 321);
  EXPECT_EQ(back->Options, g.Options);
  ASSERT_EQ(back->Subviews().size(), 3u);
  EXPECT_NE(dynamic_cast<TFrame*>(back->First()), nullptr);
  auto* pattern = dynamic_cast<TBackground*>(back->Subviews()[1]);
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->Pattern, U'▒');
  TView* view = back->Last();
  EXPECT_EQ(back->Current, view);
  EXPECT_EQ(view->GetBounds(), TRect(1, 2, 11, 4));
  EXPECT_EQ(view->GrowMode, gfGrowHiX | gfGrowRel);
  EXPECT_EQ(view->DragMode, dmLimitAll);
  EXPECT_EQ(view->Cursor, TPoint(3, 1));
  EXPECT_EQ(view->HelpCtx, 4711);
  EXPECT_EQ(view->Options, ofSelectable | ofFirstClick | ofValidate);
  EXPECT_EQ(view->EventMask, evMouseDown | evBroadcast);
  // Only these three bits of State are compared; the others are left open.
  EXPECT_EQ(view->State & (sfVisible | sfCursorVis | sfCursorIns),
            sfVisible | sfCursorVis | sfCursorIns);
}

TEST(ViewStreams, DesktopKeepsBackgroundAndWindowOrder) {
  // TDesktop belongs to the application views, so this test uses the wider registration.
  RegisterAppViews();
  TDesktop d(TRect(0, 1, 80, 24));
  d.Insert(new TWindow(TRect(0, 0, 30, 10), "hinten", 1));
  d.Insert(new TWindow(TRect(5, 5, 40, 15), "vorn", 2));
  int status = 0;
  auto back = RoundTrip<TDesktop>(d, &status);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(back);
  ASSERT_NE(back->Background, nullptr);
  EXPECT_EQ(back->Last(), static_cast<TView*>(back->Background));
  // The background, which the desktop brings itself, and the two windows. The window inserted last
  // is in front.
  ASSERT_EQ(back->Subviews().size(), 3u);
  EXPECT_EQ(dynamic_cast<TWindow*>(back->First())->Title, "vorn");
}

TEST(ViewStreams, DamagedWindowStreamsEndInErrorNeverCrash) {
  RegisterViews();
  TWindow w(TRect(0, 0, 30, 10), "x", 1);
  // The null horizontal bar puts a missing peer into the stream as well.
  w.Insert(new TScroller(TRect(1, 1, 29, 9), nullptr, w.StandardScrollBar(true, false)));
  TMemoryStream seed;
  seed.Put(&w);
  std::vector<uint8_t> bytes = seed.Data();
  // Every proper prefix is tried, from no bytes up to one byte short, and each must end in an
  // error status.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    TMemoryStream s(std::span<const uint8_t>(bytes.data(), cut));
    std::unique_ptr<TStreamable> obj(s.Get());
    EXPECT_NE(s.Status, 0) << cut;
  }
  // A fixed seed makes each run damage the same bytes; the unsigned arithmetic wraps by
  // definition.
  uint32_t seedValue = 12345;
  for (int i = 0; i < 2000; ++i) {
    std::vector<uint8_t> b = bytes;
    for (int f = 0; f < 3; ++f) {
      seedValue = seedValue * 1103515245u + 12345u;
      // Higher bits of the state pick the position and the new value. Up to three bytes change per
      // round, as positions may repeat.
      b[(seedValue >> 8) % b.size()] = static_cast<uint8_t>(seedValue >> 16);
    }
    TMemoryStream s(b);
    // Status is not checked, because a changed byte may still be a legal value, such as another
    // title letter. The round only has to finish, and the pointer frees whatever was read.
    std::unique_ptr<TStreamable> obj(s.Get());
  }
}

}  // namespace
