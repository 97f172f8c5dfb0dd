// The view on its own and in a plain group, without a program: colours mapped up the owner
// chain, bounds within the size limits, the grow modes when the owner changes size, help
// contexts and validation.
#include <gtest/gtest.h>

#include <string>

#include "tv/views/group.h"
#include "tv/views/view.h"

namespace {

// A view with a palette of its own.
class TPaletteView : public TView {
 public:
  TPaletteView(const TRect& r, std::string palette) : TView(r), palette_(std::move(palette)) {}
  std::string_view GetPalette() const override { return palette_; }

 private:
  std::string palette_;
};

class TPaletteGroup : public TGroup {
 public:
  TPaletteGroup(const TRect& r, std::string palette) : TGroup(r), palette_(std::move(palette)) {}
  std::string_view GetPalette() const override { return palette_; }

 private:
  std::string palette_;
};

TEST(ViewPalette, MapsUpTheOwnerChainAndGivesTheErrorAttributeOutside) {
  // The root maps its three entries to attributes; the view in the middle passes through.
  TPaletteGroup root(TRect(0, 0, 40, 10), "\x1E\x2F\x4A");
  auto* middle = new TGroup(TRect(0, 0, 30, 8));
  root.Insert(middle);
  auto* view = new TPaletteView(TRect(0, 0, 10, 1), std::string("\x02\x05\x00\x03", 4));
  middle->Insert(view);
  struct {
    uint8_t index;
    uint8_t attr;
  } cases[] = {
      {1, 0x2F},  // 1 -> root's 2
      {4, 0x4A},  // 4 -> root's 3
      {2, 0xCF},  // 2 -> root's 5: outside the root's palette
      {3, 0xCF},  // an entry 0 in the view's palette
      {5, 0xCF},  // outside the view's own palette
      {0, 0xCF},  // no index at all
  };
  for (auto c : cases) EXPECT_EQ(view->MapColor(c.index), c.attr) << int(c.index);
  // A pair keeps its order: low byte from the low index, high byte from the high one.
  EXPECT_EQ(view->GetColor(0x0401), 0x4A2F);
  EXPECT_EQ(view->GetColor(0x0001), 0x002F);
  // Views without palettes pass the index to the root.
  EXPECT_EQ(middle->MapColor(3), 0x4A);
  EXPECT_EQ(middle->MapColor(4), 0xCF);
}

// A view that may be 5 x 2 to 20 x 8 cells.
class TLimitedView : public TView {
 public:
  using TView::TView;
  void SizeLimits(TPoint& min, TPoint& max) override {
    min = {5, 2};
    max = {20, 8};
  }
};

TEST(ViewGeometry, LocateMoveToAndGrowToKeepTheSizeLimits) {
  TLimitedView v(TRect(1, 1, 11, 5));
  struct {
    TRect asked;
    TRect got;
  } cases[] = {
      {TRect(2, 3, 14, 9), TRect(2, 3, 14, 9)},   // inside the limits
      {TRect(2, 3, 3, 4), TRect(2, 3, 7, 5)},     // too small: the minimum
      {TRect(0, 0, 50, 40), TRect(0, 0, 20, 8)},  // too large: the maximum
  };
  for (auto c : cases) {
    TRect r = c.asked;
    v.Locate(r);
    EXPECT_EQ(v.GetBounds(), c.got);
  }
  v.MoveTo(7, 6);
  EXPECT_EQ(v.GetBounds(), TRect(7, 6, 27, 14)) << "moving keeps the size";
  v.GrowTo(1, 100);
  EXPECT_EQ(v.GetBounds(), TRect(7, 6, 12, 14));
  // The plain view may be as large as its owner.
  TGroup owner(TRect(0, 0, 30, 12));
  auto* plain = new TView(TRect(0, 0, 4, 4));
  owner.Insert(plain);
  plain->GrowTo(100, 100);
  EXPECT_EQ(plain->Size, TPoint(30, 12));
}

TEST(ViewGeometry, GrowModesFollowTheOwnersNewSize) {
  struct {
    uint8_t growMode;
    TRect before;
    TRect after;  // once the owner went from 40 x 20 to 60 x 30
  } cases[] = {
      {0, TRect(2, 2, 10, 5), TRect(2, 2, 10, 5)},
      {gfGrowHiX | gfGrowHiY, TRect(2, 2, 10, 5), TRect(2, 2, 30, 15)},
      {gfGrowAll, TRect(2, 2, 10, 5), TRect(22, 12, 30, 15)},
      {gfGrowLoY | gfGrowHiY, TRect(0, 19, 40, 20), TRect(0, 29, 40, 30)},  // a bottom row
      {gfGrowHiX, TRect(0, 0, 40, 1), TRect(0, 0, 60, 1)},                  // a top row
      {gfGrowAll | gfGrowRel, TRect(10, 5, 20, 10), TRect(15, 8, 30, 15)},  // proportional
  };
  TGroup owner(TRect(0, 0, 40, 20));
  std::vector<TView*> views;
  for (auto c : cases) {
    auto* v = new TView(c.before);
    v->GrowMode = c.growMode;
    owner.Insert(v);
    views.push_back(v);
  }
  owner.ChangeBounds(TRect(0, 0, 60, 30));
  for (size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i]->GetBounds(), cases[i].after) << "grow mode " << int(cases[i].growMode);
  }
  // Shrinking back brings every view back where it was.
  owner.ChangeBounds(TRect(0, 0, 40, 20));
  for (size_t i = 0; i < views.size(); ++i) {
    EXPECT_EQ(views[i]->GetBounds(), cases[i].before) << "grow mode " << int(cases[i].growMode);
  }
}

// A selectable view that refuses some commands in Valid.
class TRefusingView : public TView {
 public:
  TRefusingView(const TRect& r, uint16_t refused) : TView(r), refused_(refused) {
    Options |= ofSelectable;
  }
  bool Valid(uint16_t command) override {
    ++Asked;
    return command != refused_;
  }
  int Asked = 0;

 private:
  uint16_t refused_;
};

TEST(ViewGroup, HelpContextAndValidationOfTheChildren) {
  TGroup g(TRect(0, 0, 40, 10));
  g.HelpCtx = 5;
  auto* a = new TRefusingView(TRect(0, 0, 5, 1), cmOK);
  auto* b = new TRefusingView(TRect(0, 1, 5, 2), cmNo);
  a->HelpCtx = 7;
  g.Insert(a);
  g.Insert(b);
  a->Select();
  EXPECT_EQ(g.GetHelpCtx(), 7) << "the current child's context";
  b->Select();
  EXPECT_EQ(g.GetHelpCtx(), 5) << "the group's own when the child has none";

  EXPECT_TRUE(TView(TRect(0, 0, 1, 1)).Valid(cmOK));
  EXPECT_FALSE(g.Valid(cmOK)) << "a child refuses";
  EXPECT_FALSE(g.Valid(cmNo));
  EXPECT_TRUE(g.Valid(cmYes));
  // Losing the focus asks only the current child, and only when it wants validation.
  a->Asked = b->Asked = 0;
  EXPECT_TRUE(g.Valid(cmReleasedFocus));
  EXPECT_EQ(a->Asked + b->Asked, 0);
  b->Options |= ofValidate;
  EXPECT_TRUE(g.Valid(cmReleasedFocus));
  EXPECT_EQ(b->Asked, 1);
  EXPECT_EQ(a->Asked, 0);
}

}  // namespace
