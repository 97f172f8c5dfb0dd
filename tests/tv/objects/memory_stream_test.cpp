/*
 * Checks how the in-memory stream's position and size move together under seeks, writes and
 * truncation, comparing the whole byte content through Data().
 */
#include "tv/objects/memory_stream.h"

#include <gtest/gtest.h>

#include "tests/tv/objects/test_objects.h"

namespace {

TEST(MemoryStream, StartsWithGivenBytesAtPositionZero) {
  TMemoryStream s(objects_test::Bytes("hello"));
  EXPECT_EQ(s.GetPos(), 0);
  EXPECT_EQ(s.GetSize(), 5);
  EXPECT_EQ(s.Remaining(), 5);
  s.Seek(1);
  s.Write("EL", 2);
  EXPECT_EQ(s.Data(), objects_test::Bytes("hELlo"));
}

TEST(MemoryStream, SeekPastEndThenWriteFillsWithZeros) {
  TMemoryStream s(objects_test::Bytes("ab"));
  // Positions 2 and 3 are skipped, so the write at 4 has to fill them with zeros, giving 5 bytes.
  s.Seek(4);
  EXPECT_EQ(s.Remaining(), 0);
  s.WriteU8('z');
  EXPECT_EQ(s.Data(), objects_test::Bytes(std::string_view("ab\0\0z", 5)));
  // Position 6 lies beyond those 5 bytes, so a read there fails.
  s.Seek(6);
  s.ReadU8();
  EXPECT_EQ(s.Status, stReadError);
}

TEST(MemoryStream, TruncateCutsAtThePosition) {
  TMemoryStream s(objects_test::Bytes("abcdef"));
  s.Seek(3);
  s.Truncate();
  EXPECT_EQ(s.Data(), objects_test::Bytes("abc"));
  EXPECT_EQ(s.GetPos(), 3);
  s.Seek(10);
  s.Truncate();  // beyond the end: nothing to cut
  EXPECT_EQ(s.GetSize(), 3);
}

TEST(MemoryStream, NegativeSeekIsAnError) {
  TMemoryStream s(objects_test::Bytes("abc"));
  s.Seek(2);
  // A refused seek leaves the position where it was, at 2.
  s.Seek(-1);
  EXPECT_EQ(s.Status, stError);
  EXPECT_EQ(s.GetPos(), 2);
}

}  // namespace
