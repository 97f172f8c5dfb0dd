/*
 * Exercises a collection of object pointers: index handling, searching, ownership and its stored
 * form. Most of the care goes into who must free an item, since some calls only remove it and
 * others destroy it as well. The nodes count their live instances, and the fixture checks that
 * count when the test's local variables are gone, so a forgotten item fails the test.
 */
#include "tv/objects/collection.h"

#include <gtest/gtest.h>

#include "tests/tv/objects/test_objects.h"
#include "tv/objects/memory_stream.h"

using objects_test::TTestNode;

namespace {

class CollectionTest : public ::testing::Test {
 protected:
  void SetUp() override { objects_test::RegisterTestTypes(); }
  void TearDown() override { EXPECT_EQ(TTestNode::live, 0); }

  static std::vector<int> Values(const TCollection& c) {
    std::vector<int> values;
    // A null item is a legal entry and shows up as -1, a value the tests give to no node.
    c.ForEach(
        [&](void* item) { values.push_back(item ? static_cast<TTestNode*>(item)->value : -1); });
    return values;
  }
  static int ValueOf(void* item) { return static_cast<TTestNode*>(item)->value; }
};

TEST_F(CollectionTest, InsertAtDeleteAndFree) {
  TCollection c(2, 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Insert(new TTestNode(i, "")), i);
  EXPECT_EQ(c.Count(), 4);
  EXPECT_EQ(c.Limit(), 5);  // 2, then grown by Delta 3
  auto* extra = new TTestNode(9, "");
  c.AtInsert(1, extra);
  EXPECT_EQ(Values(c), (std::vector<int>{0, 9, 1, 2, 3}));
  EXPECT_EQ(c.IndexOf(extra), 1);

  c.Delete(extra);  // removed and still ours
  EXPECT_EQ(c.IndexOf(extra), -1);
  // AtPut overwrites the slot without freeing what was there, so the old node needs another owner
  // first. The same holds for AtDelete below.
  std::unique_ptr<TTestNode> first(static_cast<TTestNode*>(c.At(0)));
  c.AtPut(0, extra);  // now the collection's again
  EXPECT_EQ(Values(c), (std::vector<int>{9, 1, 2, 3}));
  std::unique_ptr<TTestNode> second(static_cast<TTestNode*>(c.At(1)));
  c.AtDelete(1);
  // AtFree and Free destroy the item as well as removing it: {9, 2, 3} becomes {2, 3} and then
  // {2}.
  c.AtFree(0);
  c.Free(c.At(1));
  EXPECT_EQ(Values(c), (std::vector<int>{2}));
}

TEST_F(CollectionTest, IndexesOutOfRangeAreIgnored) {
  TCollection c;
  c.Insert(new TTestNode(1, ""));
  // This node lives on the stack. If one of the refused calls kept or freed it, delete would be
  // run on memory that never came from new.
  TTestNode outside(5, "");
  EXPECT_EQ(c.At(1), nullptr);
  EXPECT_EQ(c.At(-1), nullptr);
  c.AtInsert(2, &outside);
  c.AtInsert(-1, &outside);
  c.AtPut(1, &outside);
  c.AtDelete(1);
  c.AtFree(-3);
  c.Free(&outside);
  EXPECT_EQ(Values(c), (std::vector<int>{1}));
}

TEST_F(CollectionTest, FirstThatAndLastThat) {
  TCollection c;
  for (int v : {1, 2, 3, 4, 5}) c.Insert(new TTestNode(v, ""));
  auto even = [](void* item) { return ValueOf(item) % 2 == 0; };
  EXPECT_EQ(ValueOf(c.FirstThat(even)), 2);
  EXPECT_EQ(ValueOf(c.LastThat(even)), 4);
  EXPECT_EQ(c.FirstThat([](void* item) { return ValueOf(item) > 9; }), nullptr);
  EXPECT_EQ(c.LastThat([](void*) { return false; }), nullptr);
}

TEST_F(CollectionTest, WithoutShouldDeleteTheItemsSurvive) {
  TTestNode a(1, ""), b(2, "");
  {
    TCollection c;
    c.ShouldDelete = false;
    c.Insert(&a);
    c.Insert(&b);
    c.DeleteAll();
    EXPECT_EQ(c.Count(), 0);
    // One item goes back in, so that the destructor is also tried with something to spare.
    c.Insert(&a);
  }
  EXPECT_EQ(TTestNode::live, 2);
}

TEST_F(CollectionTest, StreamRoundTripKeepsItemsLimitAndDelta) {
  TMemoryStream s;
  {
    TCollection c(7, 4);
    c.Insert(new TTestNode(1, "one"));
    c.Insert(nullptr);
    c.Insert(new TTestNode(3, "three"));
    s.Put(&c);
  }
  // Little-endian 16-bit words: 50 opens a stored collection, then come the count 3, the limit 7
  // and the delta 4.
  const std::vector<uint8_t> head = {50, 0, 3, 0, 7, 0, 4, 0};
  EXPECT_TRUE(std::equal(head.begin(), head.end(), s.Data().begin()));
  s.Seek(0);
  auto copy = s.GetAs<TCollection>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Values(*copy), (std::vector<int>{1, -1, 3}));
  EXPECT_EQ(static_cast<TTestNode*>(copy->At(2))->name, "three");
  EXPECT_EQ(copy->Limit(), 7);
  EXPECT_EQ(copy->Delta(), 4);
  EXPECT_EQ(s.Status, stOk);
}

TEST_F(CollectionTest, NumbersBeyondSixteenBitsUseTheEscape) {
  struct Case {
    uint32_t value;
    std::vector<uint8_t> bytes;
  };
  // 0xFFFF marks that a 32-bit number follows, so the value 0xFFFF can't be written short itself.
  // 70000 is 0x11170, which gives 70 11 01 00 behind the mark.
  const Case cases[] = {
      {0, {0, 0}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0}},
      {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0}},
  };
  for (const Case& c : cases) {
    TMemoryStream s;
    WriteCollectionNumber(s, c.value);
    EXPECT_EQ(s.Data(), c.bytes) << c.value;
    s.Seek(0);
    EXPECT_EQ(ReadCollectionNumber(s), c.value);
  }
}

TEST_F(CollectionTest, CountLargerThanTheDataIsRefused) {
  // In the first input the count is escaped and reads 0x7FFFFFFF. The loader has to refuse it with
  // an error and not try to make room for that many items.
  const std::vector<uint8_t> inputs[] = {
      {50, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0},  // two thousand million items
      {50, 0, 3, 0, 3, 0, 1, 0, 0, 0},                          // three items, two bytes
  };
  for (const auto& bytes : inputs) {
    TMemoryStream s(bytes);
    EXPECT_EQ(s.Get(), nullptr);
    EXPECT_EQ(s.Status, stReadError);
  }
}

}  // namespace
