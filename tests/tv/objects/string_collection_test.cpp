/*
 * Tests a sorted collection of owned strings: its byte order, its search results and its stored
 * form. The stream tests register the classes first, then write with Put and read a copy back with
 * GetAs.
 */
#include "tv/objects/string_collection.h"

#include <gtest/gtest.h>

#include "tests/tv/objects/test_objects.h"
#include "tv/objects/memory_stream.h"

namespace {

std::vector<std::string> Items(const TStringCollection& c) {
  std::vector<std::string> items;
  for (int i = 0; i < c.Count(); ++i) items.push_back(*c.StrAt(i));
  return items;
}

TEST(StringCollection, SortsBytewiseAndCaseSensitive) {
  TStringCollection c;
  // Byte 0x81 must sort after the letters, which requires comparing bytes as unsigned.
  for (const char* s : {"large", "Large",
                        "\x81"
                        "ber",
                        "lar", "LARGE", "a"})
    EXPECT_GE(c.InsertString(s), 0) << s;
  EXPECT_EQ(Items(c), (std::vector<std::string>{"LARGE", "Large", "a", "lar", "large",
                                                "\x81"
                                                "ber"}));
  EXPECT_EQ(c.InsertString("large"), -1);
  int index = -1;
  EXPECT_TRUE(c.SearchString("lar", index));
  EXPECT_EQ(index, 3);
  // A failed search gives the insertion place: "LArge" belongs after "LARGE" and before "Large",
  // at 1.
  EXPECT_FALSE(c.SearchString("LArge", index));
  EXPECT_EQ(index, 1);
}

TEST(StringCollection, StreamFormIsCollectionThenLengthPrefixedItemsThenDuplicates) {
  objects_test::RegisterTestTypes();
  TStringCollection c(5, 8);
  c.Duplicates = true;
  c.InsertString("b");
  c.InsertString("a");
  c.InsertString("b");
  c.AtInsert(0, nullptr);  // an absent string
  TMemoryStream s;
  s.Put(&c);
  // Type id 51, count 4, limit 5 and delta 8 take two bytes each. The absent string is stored as
  // length 0, so it comes back as an empty one. The last byte is Duplicates.
  const std::vector<uint8_t> expected = {51, 0, 4, 0, 5, 0, 8, 0, 0, 1, 'a', 1, 'b', 1, 'b', 1};
  EXPECT_EQ(s.Data(), expected);
  s.Seek(0);
  auto copy = s.GetAs<TStringCollection>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Items(*copy), (std::vector<std::string>{"", "a", "b", "b"}));
  EXPECT_TRUE(copy->Duplicates);
  EXPECT_EQ(copy->Limit(), 5);
  EXPECT_EQ(copy->Delta(), 8);
}

TEST(StringCollection, GrowsPastSixteenBitCounts) {
  objects_test::RegisterTestTypes();
  TStringCollection c(0, 0);  // Delta 0 still grows
  // 70000 exceeds 65535, the most a 16-bit count can hold. Adding by position keeps number order;
  // sorted as text, the last item would be "9999".
  for (int i = 0; i < 70000; ++i) c.AtInsert(c.Count(), new std::string(std::to_string(i)));
  EXPECT_EQ(c.Count(), 70000);
  TMemoryStream s;
  s.Put(&c);
  s.Seek(0);
  auto copy = s.GetAs<TStringCollection>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Count(), 70000);
  EXPECT_EQ(*copy->StrAt(69999), "69999");
}

}  // namespace
