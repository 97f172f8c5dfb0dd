/*
 * Tests a resource file, which stores named objects in a stream and finds them through an index
 * written behind them. Put adds an object and its name, Flush or the destructor writes the index,
 * and a new TResourceFile on the same bytes reads it back. The tests cover this round trip, the
 * exact byte layout, and damaged or unopened streams, which must yield an empty file with the
 * error left in the stream's Status.
 */
#include "tv/objects/resource_file.h"

#include <gtest/gtest.h>

#include "tests/tv/objects/test_objects.h"
#include "tv/objects/buf_stream.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/string_collection.h"

using objects_test::TTestNode;

namespace {

class ResourceFileTest : public ::testing::Test {
 protected:
  void SetUp() override { objects_test::RegisterTestTypes(); }
  // TTestNode counts its living instances, so a node leaked by a test shows up here, after the
  // test's locals are gone.
  void TearDown() override { EXPECT_EQ(TTestNode::live, 0); }

  static std::unique_ptr<TTestNode> GetNode(TResourceFile& file, std::string_view name) {
    // Get hands a new object to the caller, who must delete it. The result is null when the name
    // is unknown or the object has another class.
    return std::unique_ptr<TTestNode>(dynamic_cast<TTestNode*>(file.Get(name)));
  }
  static std::vector<std::string> Keys(const TResourceFile& file) {
    std::vector<std::string> keys;
    for (int i = 0; i < file.Count(); ++i) keys.push_back(file.KeyAt(i));
    return keys;
  }
  objects_test::TempDir dir;
};

TEST_F(ResourceFileTest, RoundTripWithReplacementAndRemoval) {
  const std::string path = dir.File("res.tvr");
  {
    TResourceFile file(std::make_unique<TBufStream>(path, stCreate, 16));
    EXPECT_EQ(file.Count(), 0);
    TTestNode menu(1, "menu", std::make_unique<TTestNode>(11, "item"));
    TTestNode status(2, "status");
    TStringCollection names;
    names.InsertString("beta");
    names.InsertString("alpha");
    file.Put(&menu, "MenuBar");
    file.Put(&status, "StatusLine");
    file.Put(&names, "Names");
    // A null object is a valid entry: the name enters the index, so the first Remove finds it and
    // the second does not.
    file.Put(nullptr, "Nothing");
    TTestNode old(3, "old");
    file.Put(&old, "Dialog");
    // This writes an index midway. The later Put and Remove make it outdated, so closing the file
    // has to write another one.
    file.Flush();
    EXPECT_EQ(file.Stream().Status, stOk);
    TTestNode replacement(4, "new");
    file.Put(&replacement, "Dialog");
    EXPECT_TRUE(file.Remove("Nothing"));
    EXPECT_FALSE(file.Remove("Nothing"));
  }  // the destructor writes the index

  TResourceFile file(std::make_unique<TBufStream>(path, stOpenRead, 4096));
  ASSERT_EQ(file.Stream().Status, stOk);
  EXPECT_EQ(Keys(file), (std::vector<std::string>{"Dialog", "MenuBar", "Names", "StatusLine"}));
  // Four entries have indexes 0 to 3; one past the end gives an empty name.
  EXPECT_EQ(file.KeyAt(4), "");
  auto menu = GetNode(file, "MenuBar");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->name, "menu");
  EXPECT_EQ(static_cast<TTestNode*>(menu->child.get())->value, 11);
  EXPECT_EQ(GetNode(file, "Dialog")->name, "new");
  EXPECT_EQ(GetNode(file, "StatusLine")->value, 2);
  std::unique_ptr<TStreamable> names(file.Get("Names"));
  auto* strings = dynamic_cast<TStringCollection*>(names.get());
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(*strings->StrAt(0), "alpha");
  EXPECT_EQ(file.Get("Unknown"), nullptr);
  EXPECT_EQ(file.Get("menubar"), nullptr);  // names are case-sensitive
  EXPECT_EQ(file.Stream().Status, stOk);
}

TEST_F(ResourceFileTest, FormatIsSignatureIndexPositionObjectsIndex) {
  auto owned = std::make_unique<TMemoryStream>();
  // The file takes over the stream, so this plain pointer is valid only while the file lives.
  TMemoryStream* s = owned.get();
  TResourceFile file(std::move(owned));
  TTestNode node(7, "n");
  file.Put(&node, "K");
  file.Flush();
  // The object takes 2 + 4 + 2 + 2 = 10 bytes at offset 12, so the index is at 22.
  const std::vector<uint8_t> expected = {'Z',  'O',  'L', 'T', 'R', 'E', 'S', 0x1A, 22, 0, 0, 0,
                                         0x31, 0x75, 7,   0,   0,   0,   1,   'n',  0,  0, 1, 0,
                                         0,    0,    1,   'K', 12,  0,   0,   0,    10, 0, 0, 0};
  // The index starts with a 4-byte count. Each entry is a length-prefixed name, a 4-byte offset
  // and a 4-byte size, so "K" takes 2 + 4 + 4 = 10 bytes.
  EXPECT_EQ(s->Data(), expected);

  // Adding after a flush overwrites the old index; the new one ends the data.
  file.Put(&node, "L");
  file.Flush();
  // Header, two objects of 10 bytes, the count and two entries make 56 bytes. The second object
  // lies at 22, where the old index began.
  EXPECT_EQ(s->Data().size(), 12u + 10 + 10 + 4 + 2 * 10);
}

TEST_F(ResourceFileTest, DamagedFilesPutTheStreamInError) {
  TMemoryStream good;
  {
    auto owned = std::make_unique<TMemoryStream>();
    TMemoryStream* s = owned.get();
    TResourceFile file(std::move(owned));
    TTestNode a(1, "a"), b(2, "b");
    file.Put(&a, "A");
    file.Put(&b, "B");
    file.Flush();
    good.Write(s->Data().data(), s->Data().size());
  }
  const std::vector<uint8_t>& bytes = good.Data();
  // Returns a changed copy, so each case starts from the same good bytes.
  auto with = [&](size_t at, std::vector<uint8_t> patch) {
    std::vector<uint8_t> copy = bytes;
    std::copy(patch.begin(), patch.end(), copy.begin() + static_cast<std::ptrdiff_t>(at));
    return copy;
  };
  // The objects lie at 12 and 22, so the index is at 32. The low byte of the position is enough
  // because the file has only 56 bytes.
  const size_t index = bytes[8];
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int status;
  };
  // Offsets are relative to the index at 32: the first entry's object offset is at +6 and its size
  // at +10. The last two cases differ by what is left after the count. Two entries need at least 2
  // * 9 = 18 bytes even with empty names: 19 bytes pass that test and run out while reading, 17
  // cannot hold them.
  const Case cases[] = {
      {"signature", with(0, {'X'}), stError},
      {"index before the objects", with(8, {4}), stError},
      {"index past the end", with(8, {200}), stError},
      {"too many entries", with(index, {0xFF, 0xFF}), stError},
      {"object past the index", with(index + 6, {0xF0}), stError},
      {"object size past the index", with(index + 10, {0xF0}), stError},
      {"a name twice", with(index + 16, {'A'}), stError},
      {"cut in the header", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 10), stReadError},
      {"cut in the index", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), stReadError},
      {"index cut to less than its count", std::vector<uint8_t>(bytes.begin(), bytes.end() - 3),
       stError},
  };
  // Whichever part is damaged, no entry may remain, even if earlier ones were readable.
  for (const Case& c : cases) {
    TResourceFile file(std::make_unique<TMemoryStream>(c.bytes));
    EXPECT_EQ(file.Stream().Status, c.status) << c.what;
    EXPECT_EQ(file.Count(), 0) << c.what;
    EXPECT_EQ(file.Get("A"), nullptr) << c.what;
  }
  // A damaged object is the stream's error too, and reading it stays inside its bytes.
  std::vector<uint8_t> broken = with(12, {0x99, 0x99});
  TResourceFile file(std::make_unique<TMemoryStream>(broken));
  EXPECT_EQ(file.Count(), 2);
  EXPECT_EQ(file.Get("A"), nullptr);
  EXPECT_EQ(file.Stream().Status, stGetError);
  EXPECT_EQ(file.Stream().ErrorInfo, 0x9999);
}

TEST_F(ResourceFileTest, UnopenedStreamGivesAnEmptyFileInError) {
  TResourceFile file(std::make_unique<TBufStream>(dir.File("none/x.tvr"), stOpenRead, 64));
  EXPECT_EQ(file.Stream().Status, stInitError);
  EXPECT_EQ(file.Count(), 0);
  EXPECT_EQ(file.Get("MenuBar"), nullptr);
  TTestNode node(1, "");
  // With the stream in error, Put must not add a name whose object was never written.
  file.Put(&node, "x");
  EXPECT_EQ(file.Count(), 0);
}

}  // namespace
