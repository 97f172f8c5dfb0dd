/*
 * Writes string lists with TStrListMaker and reads them back as TStringList, once through a
 * resource file kept in memory and once against the exact bytes of a stream. Both tests call
 * RegisterObjects before any object is read, because a stream needs the registered type to rebuild
 * one.
 */
#include "tv/objects/string_list.h"

#include <gtest/gtest.h>

#include "tests/tv/objects/test_objects.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/resource_file.h"

namespace {

TEST(StringList, MakerStoresWhatTheListLoadsFromAResourceFile) {
  RegisterObjects();
  RegisterObjects();  // a second call changes nothing
  std::vector<uint8_t> bytes;
  {
    auto owned = std::make_unique<TMemoryStream>();
    TMemoryStream* s = owned.get();
    TResourceFile file(std::move(owned));
    TStrListMaker maker;
    maker.Put(13, "Desktop-Datei nicht schreibbar");
    maker.Put(2, "Fehler beim Lesen von %s");
    maker.Put(1, "erst");
    maker.Put(1, "Zu wenig Speicher");  // replaces
    // Longer than an entry can be: 300 characters go in, 255 come back.
    maker.Put(9, std::string(300, 'x'));
    file.Put(&maker, "Strings");
    file.Flush();
    // Copied inside the block, since file owns the stream and s dangles after it.
    bytes = s->Data();
  }
  TResourceFile file(std::make_unique<TMemoryStream>(bytes));
  std::unique_ptr<TStreamable> obj(file.Get("Strings"));
  auto* list = dynamic_cast<TStringList*>(obj.get());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), 4u);
  EXPECT_EQ(list->Get(1), "Zu wenig Speicher");
  EXPECT_EQ(list->Get(2), "Fehler beim Lesen von %s");
  EXPECT_EQ(list->Get(13), "Desktop-Datei nicht schreibbar");
  EXPECT_EQ(list->Get(9), std::string(255, 'x'));
  EXPECT_EQ(list->Get(3), "");
  EXPECT_EQ(list->Get(0xFFFF), "");
}

TEST(StringList, StreamFormAndRefusedCounts) {
  RegisterObjects();
  TStrListMaker maker;
  maker.Put(0x0102, "ab");
  maker.Put(1, "");
  TMemoryStream s;
  s.Put(&maker);
  // After the leading 52, 0 comes a four-byte count, then key, length and text, sorted by key
  // rather than by Put order.
  const std::vector<uint8_t> expected = {52, 0, 2, 0, 0, 0, 1, 0, 0, 2, 1, 2, 'a', 'b'};
  EXPECT_EQ(s.Data(), expected);

  const std::vector<uint8_t> tooMany = {52, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0};
  TMemoryStream bad(tooMany);
  EXPECT_EQ(bad.Get(), nullptr);
  EXPECT_EQ(bad.Status, stReadError);
}

}  // namespace
