/*
 * Exercises the global history block, a byte-limited store shared by lists that are told apart by
 * an id byte. An entry costs its text plus two bytes, for id and length, and the size checks below
 * rest on that sum. Adding appends at the end and drops entries from the front when space runs
 * out. Because the block is global, the fixture sets it up before each test and releases it
 * afterwards.
 */
#include "tv/objects/history_list.h"

#include <gtest/gtest.h>

#include "tests/tv/objects/test_objects.h"
#include "tv/objects/memory_stream.h"

namespace {

// Each test starts with a fresh block of the given size and leaves the default behind.
class HistoryTest : public ::testing::Test {
 protected:
  // HistorySize must be set before InitHistory for the new size to count. Tests call this again
  // after SetUp, replacing a block already in use.
  void UseBlock(uint16_t size) {
    HistorySize = size;
    InitHistory();
  }
  void SetUp() override { UseBlock(1024); }
  void TearDown() override {
    HistorySize = 1024;
    DoneHistory();
  }

  static std::vector<std::string> List(uint8_t id) {
    std::vector<std::string> items;
    for (int i = 0; i < HistoryCount(id); ++i) items.push_back(HistoryStr(id, i));
    return items;
  }
};

TEST_F(HistoryTest, AddKeepsListsApartAndMovesAnEqualEntryToTheEnd) {
  HistoryAdd(1, "a.tex");
  HistoryAdd(2, "other");
  HistoryAdd(1, "b.tex");
  HistoryAdd(1, "c.tex");
  HistoryAdd(1, "a.tex");
  HistoryAdd(1, "");  // ignored
  HistoryAdd(2, "a.tex");
  EXPECT_EQ(List(1), (std::vector<std::string>{"b.tex", "c.tex", "a.tex"}));
  EXPECT_EQ(List(2), (std::vector<std::string>{"other", "a.tex"}));
  EXPECT_EQ(HistoryCount(3), 0);
  EXPECT_EQ(HistoryStr(1, 3), "");
  EXPECT_EQ(HistoryStr(1, -1), "");
  // Both "other" and the .tex names have five letters, so each entry takes 7 bytes: 35 in all. The
  // moved "a.tex" is counted once.
  EXPECT_EQ(HistoryUsed(), 3 * 7u + 7 + 7);
  ClearHistory();
  EXPECT_EQ(HistoryCount(1), 0);
  EXPECT_EQ(HistoryUsed(), 0u);
}

TEST_F(HistoryTest, FullBlockDropsTheOldestEntriesOfAnyList) {
  UseBlock(20);
  HistoryAdd(1, "aaaa");  // 6 bytes each
  HistoryAdd(2, "bbbb");
  HistoryAdd(1, "cccc");
  HistoryAdd(1, "dddd");  // 24 bytes needed: "aaaa" goes
  EXPECT_EQ(List(1), (std::vector<std::string>{"cccc", "dddd"}));
  EXPECT_EQ(List(2), (std::vector<std::string>{"bbbb"}));
  // 18 bytes are in use and 14 more make 32. Dropping "bbbb" leaves 26 and dropping "cccc" leaves
  // 20, an exact fit, so "dddd" stays.
  HistoryAdd(3, "eeeeeeeeeeee");  // 14 bytes: two more go
  EXPECT_EQ(List(1), (std::vector<std::string>{"dddd"}));
  EXPECT_EQ(HistoryCount(2), 0);
  EXPECT_EQ(HistoryUsed(), 20u);
  // 19 + 2 = 21 bytes exceed the block, so the entry is refused and the list keeps what it had.
  HistoryAdd(3, std::string(19, 'f'));  // can never fit
  EXPECT_EQ(List(3), (std::vector<std::string>{"eeeeeeeeeeee"}));
  HistoryAdd(4, std::string(18, 'g'));  // fills the block alone
  EXPECT_EQ(HistoryUsed(), 20u);
  EXPECT_EQ(HistoryCount(1) + HistoryCount(3), 0);
  EXPECT_EQ(HistoryStr(4, 0), std::string(18, 'g'));
}

TEST_F(HistoryTest, StoreAndLoadRoundTrip) {
  HistoryAdd(100, "diss.tex");
  HistoryAdd(155, "/home/x/macros");
  TMemoryStream s;
  StoreHistory(s);
  // The stored form starts with the used size as a 16-bit number: (2 + 8) + (2 + 14) = 26. The
  // entries follow as id, length and text.
  const std::vector<uint8_t> head = {26, 0, 100, 8, 'd'};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), s.Data().begin()));
  EXPECT_EQ(s.Data().size(), 2u + 26);
  ClearHistory();
  // Loading replaces the contents instead of adding to them, so this entry must vanish.
  HistoryAdd(1, "gone");
  s.Seek(0);
  LoadHistory(s);
  EXPECT_EQ(s.Status, stOk);
  EXPECT_EQ(HistoryCount(1), 0);
  EXPECT_EQ(List(100), (std::vector<std::string>{"diss.tex"}));
  EXPECT_EQ(List(155), (std::vector<std::string>{"/home/x/macros"}));
}

TEST_F(HistoryTest, OversizedShortOrBrokenBlocksNeverReachPastTheBlock) {
  UseBlock(16);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int status;
    size_t used;
  };
  // A size above 16 or more than the bytes present is a read error and leaves the block empty. An
  // entry whose length runs past the stated size is dropped without an error: of the 7 bytes in
  // the third case only the first entry, 3 bytes, is kept.
  const Case cases[] = {
      {"longer than the block",
       {17,  0,   1,   15,  'x', 'x', 'x', 'x', 'x', 'x', 'x',
        'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'},
       stReadError,
       0},
      {"data missing", {5, 0, 1, 3, 'a'}, stReadError, 0},
      {"last entry cut off", {7, 0, 1, 1, 'a', 2, 9, 'b', 'c'}, stOk, 3},
      {"entry longer than the length", {3, 0, 1, 200, 'a'}, stOk, 0},
      {"empty", {0, 0}, stOk, 0},
  };
  for (const Case& c : cases) {
    // An old entry is present before each load, to show that a failed load clears it as well.
    HistoryAdd(7, "old");
    TMemoryStream s(c.bytes);
    LoadHistory(s);
    EXPECT_EQ(s.Status, c.status) << c.what;
    EXPECT_EQ(HistoryUsed(), c.used) << c.what;
    EXPECT_EQ(HistoryCount(7), 0) << c.what;
    EXPECT_EQ(HistoryCount(2), 0) << c.what;
    HistoryAdd(2, "after");  // the block still works
    EXPECT_EQ(HistoryStr(2, HistoryCount(2) - 1), "after") << c.what;
    ClearHistory();
  }
}

}  // namespace
