// Generated inputs for every loader of the object layer: truncated, mutated and random bytes
// must end in an error status or a valid result, never in a crash, a hang or a read past the
// data (the sanitizer build watches the last).
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/tv/objects/test_objects.h"
#include "tv/objects/collection.h"
#include "tv/objects/history_list.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/resource_file.h"
#include "tv/objects/string_collection.h"
#include "tv/objects/string_list.h"

using objects_test::TTestNode;

namespace {

using Bytes = std::vector<uint8_t>;

// The stream holds two objects in a row, the collection and the string list. Nested nodes, a null
// item and an owned string collection give the mutations different structures to hit.
Bytes ObjectSeed() {
  auto names = std::make_unique<TStringCollection>();
  names->InsertString("\\section");
  names->InsertString("\\begin");
  TCollection c;
  c.Insert(new TTestNode(1, "one", std::move(names)));
  c.Insert(nullptr);
  c.Insert(new TTestNode(2, "two", std::make_unique<TTestNode>(3, "three")));
  TStrListMaker maker;
  maker.Put(1, "text");
  TMemoryStream s;
  s.Put(&c);
  s.Put(&maker);
  return s.Data();
}

Bytes ResourceSeed() {
  auto owned = std::make_unique<TMemoryStream>();
  // The raw pointer is taken before the move and stays good as long as the file, which then owns
  // the stream.
  TMemoryStream* s = owned.get();
  TResourceFile file(std::move(owned));
  TStrListMaker maker;
  maker.Put(1, "Zu wenig Speicher");
  maker.Put(2, "%s");
  TTestNode node(5, "menu", std::make_unique<TTestNode>(6, "item"));
  TStringCollection names;
  names.InsertString("x");
  file.Put(&maker, "Strings");
  file.Put(&node, "MenuBar");
  file.Put(&names, "Names");
  // Flush comes before the bytes are copied, so that the seed is a complete resource file.
  file.Flush();
  return s->Data();
}

Bytes StringListSeed() {
  TStrListMaker maker;
  for (uint16_t key = 1; key <= 13; ++key) maker.Put(key, "Meldung " + std::to_string(key));
  TMemoryStream s;
  s.Put(&maker);
  return s.Data();
}

// The history is global, so it is emptied before and after. The three entries need 10 + 19 + 14 =
// 43 bytes, which fits even the block of 64 used by the test below.
Bytes HistorySeed() {
  ClearHistory();
  HistoryAdd(100, "diss.tex");
  HistoryAdd(155, "/home/user/macros");
  HistoryAdd(100, "kapitel1.tex");
  TMemoryStream s;
  StoreHistory(s);
  ClearHistory();
  return s.Data();
}

// Every prefix of the seed, then count mutations of it and fully random inputs.
std::vector<Bytes> Inputs(const Bytes& seed, int count, unsigned salt) {
  // The seed must have at least two bytes: some cases index into it unchecked, and the last one
  // copies its first two. The uncut seed is not among the prefixes.
  std::vector<Bytes> inputs;
  for (size_t cut = 0; cut < seed.size(); ++cut)
    inputs.emplace_back(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(cut));
  // The fixed seed makes runs repeatable, and the salt gives each loader its own sequence.
  std::mt19937 rng(1234 + salt);
  auto below = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(rng() % n); };
  for (int i = 0; i < count; ++i) {
    Bytes input = seed;
    switch (rng() % 5) {
      case 0:  // a few bytes changed
        for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k)
          input[below(input.size())] = static_cast<uint8_t>(rng());
        break;
      // Up to four bytes in a row become 0xFF, enough to fill a 16-bit or a 32-bit number. Near
      // the end of the input there are fewer.
      case 1:  // a number made large
        for (size_t at = below(input.size()), k = 0; k < 4 && at + k < input.size(); ++k)
          input[at + k] = 0xFF;
        break;
      case 2:  // bytes inserted or removed
        if (rng() % 2)
          input.insert(input.begin() + static_cast<std::ptrdiff_t>(below(input.size())),
                       static_cast<uint8_t>(rng()));
        else if (!input.empty())
          input.erase(input.begin() + static_cast<std::ptrdiff_t>(below(input.size())));
        break;
      case 3:  // changed and cut
        input[below(input.size())] = static_cast<uint8_t>(rng());
        input.resize(below(input.size()));
        break;
      // Purely random bytes tend to fail at the very start, so about half of these inputs keep the
      // seed's opening and can lead the loader further in.
      default:  // random bytes, sometimes behind the seed's first two bytes
        input.resize(below(200));
        for (auto& b : input) b = static_cast<uint8_t>(rng());
        if (rng() % 2 && input.size() >= 2)
          std::copy(seed.begin(), seed.begin() + 2, input.begin());
        break;
    }
    inputs.push_back(std::move(input));
  }
  return inputs;
}

class DamagedInput : public ::testing::Test {
 protected:
  void SetUp() override { objects_test::RegisterTestTypes(); }
  // Objects built before an error was met must be freed by the loader, as the caller gets only a
  // null pointer then.
  void TearDown() override { EXPECT_EQ(TTestNode::live, 0); }
};

TEST_F(DamagedInput, GetGivesAnObjectOrAnError) {
  int errors = 0;
  for (const Bytes& input : Inputs(ObjectSeed(), 3000, 1)) {
    TMemoryStream s(input);
    // Two rounds read the seed's two objects, and the third asks for more than there is.
    for (int i = 0; i < 3; ++i) {
      std::unique_ptr<TStreamable> obj(s.Get());
      if (s.Status != stOk) {
        ASSERT_EQ(obj, nullptr);
        ++errors;
        break;
      }
    }
    // The nesting counter must return to zero on the error paths too, or later reads would start
    // too deep.
    ASSERT_EQ(s.GetDepth, 0);
    ASSERT_LE(s.GetPos(), s.GetSize());
  }
  EXPECT_GT(errors, 1000);  // the inputs really are damaged
}

TEST_F(DamagedInput, ResourceFileOpensOrReportsAnError) {
  int opened = 0;
  for (const Bytes& input : Inputs(ResourceSeed(), 3000, 2)) {
    TResourceFile file(std::make_unique<TMemoryStream>(input));
    if (file.Stream().Status != stOk) {
      ASSERT_EQ(file.Count(), 0);
      continue;
    }
    ++opened;
    for (int i = 0; i < file.Count(); ++i) {
      std::unique_ptr<TStreamable> obj(file.Get(file.KeyAt(i)));
      if (file.Stream().Status != stOk) {
        ASSERT_EQ(obj, nullptr);
      }
      // An error stays in the stream's status, so without this one damaged entry would spoil the
      // check of those after it.
      file.Stream().Reset();
    }
  }
  // Without a minimum the test would also pass if no input ever opened and the loop above never
  // ran.
  EXPECT_GT(opened, 100);
}

TEST_F(DamagedInput, StringListLoadsOrReportsAnError) {
  for (const Bytes& input : Inputs(StringListSeed(), 3000, 3)) {
    TMemoryStream s(input);
    auto list = s.GetAs<TStringList>();
    if (s.Status != stOk) {
      ASSERT_EQ(list, nullptr);
    } else if (list) {
      // The seed has the keys 1 to 13, so 0 and 14 to 19 also ask for absent ones. 255 is the most
      // a one-byte length can express.
      for (uint16_t key = 0; key < 20; ++key) ASSERT_LE(list->Get(key).size(), 255u);
    }
  }
}

TEST_F(DamagedInput, HistoryBlockStaysWellFormed) {
  // The size is set before InitHistory sets up the block. A small one makes it likely that entries
  // compete for room.
  HistorySize = 64;
  InitHistory();
  for (const Bytes& input : Inputs(HistorySeed(), 3000, 4)) {
    TMemoryStream s(input);
    LoadHistory(s);
    ASSERT_LE(HistoryUsed(), 64u);
    // A failed load leaves the history empty, not half filled.
    if (s.Status != stOk) {
      ASSERT_EQ(HistoryUsed(), 0u);
    }
    size_t total = 0;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int id = 0; id < 256; ++id) {
      const int count = HistoryCount(static_cast<uint8_t>(id));
      // An entry takes two bytes besides its text, so "neu" counts as 5.
      for (int i = 0; i < count; ++i) total += 2 + HistoryStr(static_cast<uint8_t>(id), i).size();
    }
    ASSERT_EQ(total, HistoryUsed());  // every used byte belongs to an entry
    // The block must still be usable after any load: the new text has to come last under its id,
    // however full the block was.
    HistoryAdd(9, "neu");
    ASSERT_EQ(HistoryStr(9, HistoryCount(9) - 1), "neu");
  }
  HistorySize = 1024;
  DoneHistory();
}

}  // namespace
