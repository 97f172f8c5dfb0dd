/*
 * Checks the data behind the color dialog without any screen: the table that maps named items to
 * palette entries, and the stored form of the remembered list positions. The positions are global
 * state that StoreIndexes writes and LoadIndexes replaces, so their fixture forgets them before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "tv/app/app_palette.h"
#include "tv/colordlg/color_groups.h"
#include "tv/colordlg/color_indexes.h"
#include "tv/objects/memory_stream.h"

namespace {

TEST(ColorGroups, CoverEveryUsedEntryOfTheApplicationPaletteOnce) {
  const TColorGroups groups = AppColorGroups();
  std::vector<std::string> names;
  for (const TColorGroup& g : groups) names.push_back(g.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Desktop", "Menüs", "Blaues Fenster",
                                             "Türkises Fenster", "Graues Fenster", "Graue Dialoge",
                                             "Blaue Dialoge", "Türkise Dialoge", "Hilfe"}));
  std::set<int> seen;
  for (const TColorGroup& g : groups)
    for (const TColorItem& item : g.Items) {
      // insert reports false in second when the entry is already there, which catches an entry
      // offered by two items.
      EXPECT_TRUE(seen.insert(item.Index).second) << "twice: " << int(item.Index);
      EXPECT_FALSE(item.Name.empty());
    }
  const std::set<int> reserved = {15, 23, 31, 63, 95, 127};
  // Checks both directions: a reserved entry must have no item and each other one must have its
  // item. That makes 135 - 6 = 129 items.
  for (int entry = 1; entry <= static_cast<int>(kAppPaletteSize); ++entry)
    EXPECT_EQ(seen.count(entry), reserved.count(entry) ? 0u : 1u) << entry;
  // Spot checks of the block layouts.
  EXPECT_EQ(groups[2].Items[5].Name, "Text normal");
  EXPECT_EQ(groups[2].Items[5].Index, 13);
  EXPECT_EQ(groups[6].Items[9].Name, "Schalter normal");
  // The block of the blue dialogs starts at entry 64, so item 9, counted from 0, is 64 + 9 = 73.
  EXPECT_EQ(groups[6].Items[9].Index, 73);
  EXPECT_EQ(groups[8].Items.back().Index, 135);
}

class ColorIndexesTest : public ::testing::Test {
 protected:
  void SetUp() override { ForgetColorIndexes(); }
  void TearDown() override { ForgetColorIndexes(); }
};

TEST_F(ColorIndexesTest, NothingRememberedIsTheSingleByteZero) {
  TMemoryStream s;
  StoreIndexes(s);
  EXPECT_EQ(s.Data(), std::vector<uint8_t>{0});
}

TEST_F(ColorIndexesTest, StoredInDesktopLayoutAndLoadedBack) {
  RememberColorIndexes({3, {0, 2, 5}});
  TMemoryStream s;
  StoreIndexes(s);
  // The first byte counts those that follow: one for the group, one for the number of items and
  // three items make 5. Then come group 3, the number 3 and the items.
  EXPECT_EQ(s.Data(), (std::vector<uint8_t>{5, 3, 3, 0, 2, 5}));
  ForgetColorIndexes();
  s.Seek(0);
  LoadIndexes(s);
  ASSERT_NE(RememberedColorIndexes(), nullptr);
  EXPECT_EQ(RememberedColorIndexes()->GroupIndex, 3);
  EXPECT_EQ(RememberedColorIndexes()->ColorIndex, (std::vector<uint8_t>{0, 2, 5}));
  EXPECT_EQ(s.GetPos(), 6);
}

TEST_F(ColorIndexesTest, LoadingZeroKeepsAndDamageIsBounded) {
  RememberColorIndexes({1, {4}});
  // The length is given explicitly, because a plain "\0" would be taken as an empty string.
  TMemoryStream zero(std::string_view("\0", 1));
  LoadIndexes(zero);
  ASSERT_NE(RememberedColorIndexes(), nullptr);
  // A count byte larger than the bytes announced reads only what is there and stays aligned.
  TMemoryStream wrong(std::string_view("\x04\x01\x09\x07\x08\xAA", 6));
  // Four bytes are announced: group 1, a count of 9, and 7 and 8. Only these two items are taken,
  // and the position stops at 1 + 4 = 5, before the AA that belongs to whatever follows.
  LoadIndexes(wrong);
  ASSERT_NE(RememberedColorIndexes(), nullptr);
  EXPECT_EQ(RememberedColorIndexes()->ColorIndex, (std::vector<uint8_t>{7, 8}));
  EXPECT_EQ(wrong.GetPos(), 5);
  // Cut short: nothing is remembered.
  TMemoryStream cut(std::string_view("\x05\x01\x03", 3));
  // Five bytes are announced but two follow. The positions loaded before are dropped as well, not
  // kept as with a zero byte.
  LoadIndexes(cut);
  EXPECT_EQ(RememberedColorIndexes(), nullptr);
}

}  // namespace
