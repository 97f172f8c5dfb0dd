#include "tv/objects/sorted_collection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A sorted collection of plain numbers (items are the numbers cast to pointers), to see where
// equal keys go.
class TNumberCollection : public TSortedCollection {
 public:
  ~TNumberCollection() override { DeleteAll(); }
  int Compare(const void* a, const void* b) const override {
    const auto x = reinterpret_cast<uintptr_t>(a) / 10, y = reinterpret_cast<uintptr_t>(b) / 10;
    return x < y ? -1 : x > y ? 1 : 0;  // keys are the tens: 31 and 35 are equal
  }
  void FreeItem(void*) override {}
  uint16_t StreamType() const override { return 30003; }
};

void* Num(uintptr_t n) {
  return reinterpret_cast<void*>(n);
}

TEST(SortedCollection, SearchFindsTheFirstEqualOrTheInsertionPlace) {
  TNumberCollection c;
  c.Duplicates = true;
  for (uintptr_t n : {10, 30, 31, 32, 50}) c.AtInsert(c.Count(), Num(n));
  struct Case {
    uintptr_t key;
    bool found;
    int index;
  };
  const Case cases[] = {{5, false, 0},  {10, true, 0}, {20, false, 1}, {35, true, 1},
                        {40, false, 4}, {50, true, 4}, {90, false, 5}};
  for (const Case& k : cases) {
    int index = -1;
    EXPECT_EQ(c.Search(Num(k.key), index), k.found) << k.key;
    EXPECT_EQ(index, k.index) << k.key;
  }
  TNumberCollection empty;
  int index = -1;
  EXPECT_FALSE(empty.Search(Num(1), index));
  EXPECT_EQ(index, 0);
}

TEST(SortedCollection, EqualKeysWithAndWithoutDuplicates) {
  TNumberCollection dup;
  dup.Duplicates = true;
  for (uintptr_t n : {30, 10, 31, 50, 32}) dup.Insert(Num(n));
  std::vector<uintptr_t> order;
  dup.ForEach([&](void* item) { order.push_back(reinterpret_cast<uintptr_t>(item)); });
  EXPECT_EQ(order, (std::vector<uintptr_t>{10, 30, 31, 32, 50}));  // equal ones after the others
  EXPECT_EQ(dup.IndexOf(Num(32)), 3);
  EXPECT_EQ(dup.IndexOf(Num(33)), -1);  // an equal key, but not this item

  TNumberCollection unique;
  EXPECT_EQ(unique.Insert(Num(30)), 0);
  EXPECT_EQ(unique.Insert(Num(10)), 0);
  EXPECT_EQ(unique.Insert(Num(31)), -1);  // refused, still the caller's
  EXPECT_EQ(unique.Count(), 2);
  EXPECT_EQ(unique.IndexOf(Num(35)), 1);  // the item with the same key
}

}  // namespace
