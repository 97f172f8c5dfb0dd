// The slot file: its bytes, files cut short or too long, paths too long for a record, and
// saving beside a file that cannot be replaced.
#include "macros/macro_slots.h"

#include <gtest/gtest.h>
#include "tests/tv/editors/temp_dir.h"

namespace {

TEST(MacroSlots, EncodesTenRecordsOf256Bytes) {
  TMacroSlots slots;
  slots[0] = "/home/u/DEMO.MAK";
  slots[9] = std::string(255, 'x');
  const std::string bytes = EncodeMacroSlots(slots);
  ASSERT_EQ(bytes.size(), 2560u);
  EXPECT_EQ(bytes.substr(0, 17), "\x10/home/u/DEMO.MAK");
  EXPECT_EQ(bytes.substr(17, 239), std::string(239, '\0'));
  for (size_t i = 1; i < 9; ++i) EXPECT_EQ(bytes[i * 256], '\0') << i;
  EXPECT_EQ(static_cast<uint8_t>(bytes[9 * 256]), 255);
  EXPECT_EQ(bytes.substr(9 * 256 + 1), std::string(255, 'x'));
  EXPECT_EQ(DecodeMacroSlots(bytes), slots);
}

TEST(MacroSlots, APathTooLongForARecordIsNotStoredCut) {
  TMacroSlots slots;
  slots[3] = std::string(256, 'y');
  slots[4] = "/a.MAK";
  const TMacroSlots back = DecodeMacroSlots(EncodeMacroSlots(slots));
  EXPECT_EQ(back[3], "");
  EXPECT_EQ(back[4], "/a.MAK");
}

TEST(MacroSlots, RecordsCutShortAreEmpty) {
  TMacroSlots full;
  for (size_t i = 0; i < kMacroSlotCount; ++i) full[i] = "/m" + std::to_string(i) + ".MAK";
  const std::string bytes = EncodeMacroSlots(full);
  struct Case {
    size_t size;
    size_t filled;  // slots that keep their path
  };
  for (const Case c :
       {Case{0, 0}, Case{255, 0}, Case{256, 1}, Case{257, 1}, Case{2559, 9}, Case{2560, 10}}) {
    SCOPED_TRACE(c.size);
    const TMacroSlots slots = DecodeMacroSlots(std::string_view(bytes).substr(0, c.size));
    for (size_t i = 0; i < kMacroSlotCount; ++i)
      EXPECT_EQ(slots[i], i < c.filled ? full[i] : "") << i;
  }
  // Bytes after the tenth record mean nothing.
  EXPECT_EQ(DecodeMacroSlots(bytes + std::string(3000, '\x7f')), full);
}

TEST(MacroSlots, SaveAndLoadTheFile) {
  TempDir dir;
  const std::string path = dir / "ZOLT.MKD";
  EXPECT_EQ(LoadMacroSlots(path), TMacroSlots{});  // no file: empty slots

  TMacroSlots slots;
  slots[1] = "/home/u/Brief.MAK";
  slots[7] = "/tmp/mit Blank.MAK";
  ASSERT_TRUE(SaveMacroSlots(path, slots));
  EXPECT_EQ(ReadFileBytes(path), EncodeMacroSlots(slots));
  EXPECT_EQ(LoadMacroSlots(path), slots);

  // A directory that cannot be written keeps the old file as it was.
  chmod(dir.Path().c_str(), 0555);
  TMacroSlots other;
  other[0] = "/x.MAK";
  bool saved = true;
  {
    Unprivileged user;
    saved = SaveMacroSlots(path, other);
  }
  chmod(dir.Path().c_str(), 0777);
  EXPECT_FALSE(saved);
  EXPECT_EQ(LoadMacroSlots(path), slots);
  // A directory in the slot file's place reads as empty slots.
  EXPECT_EQ(LoadMacroSlots(dir.Path()), TMacroSlots{});
}

}  // namespace
