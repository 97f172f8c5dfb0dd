/*
 * Runs the same checks over TFileStream and TBufStream, with Open choosing the class from the test
 * parameter. The tests write through one stream, close it by leaving its scope, and then compare
 * the raw file or open it again in another mode. Failures are read from Status and ErrorInfo,
 * where ErrorInfo carries the errno value. Each test has its own temporary directory, so paths
 * never clash.
 */
#include "tv/objects/file_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "tests/tv/objects/test_objects.h"
#include "tv/objects/buf_stream.h"

namespace {

std::string FileContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

// Both file stream kinds share their opening; the buffered one is given a small buffer.
std::unique_ptr<TStream> Open(bool buffered, const std::string& path, uint16_t mode) {
  // Four bytes are fewer than the 10-byte record of the first test, so its data has to cross
  // buffer boundaries.
  if (buffered) return std::make_unique<TBufStream>(path, mode, 4);
  return std::make_unique<TFileStream>(path, mode);
}

class FileStreamOpen : public ::testing::TestWithParam<bool> {
 protected:
  objects_test::TempDir dir;
};

TEST_P(FileStreamOpen, CreateWritesAndReadOnlyReadsBack) {
  const std::string path = dir.File("a.bin");
  {
    auto s = Open(GetParam(), path, stCreate);
    ASSERT_EQ(s->Status, stOk);
    s->WriteStr("first");
    s->WriteU32(0xDEADBEEF);
    s->Seek(0);
    EXPECT_EQ(s->ReadStr(), "first");  // stCreate is read and write
    s->Flush();
    EXPECT_EQ(s->Status, stOk);
  }
  // One length byte, five letters and the number in little-endian order make 10 bytes. The literal
  // is split after \x05 because the f of "first" would otherwise be read as another hex digit.
  EXPECT_EQ(FileContent(path), std::string("\x05"
                                           "first\xEF\xBE\xAD\xDE",
                                           10));

  // With write permission gone, stOpenRead works only if it does not ask for write access (root is
  // not held back by this).
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  auto s = Open(GetParam(), path, stOpenRead);
  ASSERT_EQ(s->Status, stOk);
  EXPECT_EQ(s->GetSize(), 10);
  EXPECT_EQ(s->ReadStr(), "first");
  EXPECT_EQ(s->ReadU32(), 0xDEADBEEFu);
  s->WriteU8(1);
  // A buffered write may not touch the file until it is flushed, so the error is checked after
  // Flush. EBADF is what writing to a descriptor opened for reading gives.
  s->Flush();
  EXPECT_EQ(s->Status, stWriteError);
  EXPECT_EQ(s->ErrorInfo, EBADF);
}

TEST_P(FileStreamOpen, CreateTruncatesAndOpenKeeps) {
  const std::string path = dir.File("b.bin");
  WriteFile(path, "old content");
  {
    auto s = Open(GetParam(), path, stOpen);
    ASSERT_EQ(s->Status, stOk);
    // No Flush here: three bytes fit in the 4-byte buffer, so closing the stream has to write them
    // out.
    s->Write("NEW", 3);
  }
  EXPECT_EQ(FileContent(path), "NEW content");
  {
    auto s = Open(GetParam(), path, stOpenWrite);
    ASSERT_EQ(s->Status, stOk);
    s->Seek(4);
    s->Write("C", 1);
    // Flush comes before the failing read, because a stream in error ignores later writes.
    s->Flush();
    s->ReadU8();
    EXPECT_EQ(s->Status, stReadError);  // write only
  }
  EXPECT_EQ(FileContent(path), "NEW Content");
  {
    auto s = Open(GetParam(), path, stCreate);
    EXPECT_EQ(s->GetSize(), 0);
  }
  EXPECT_EQ(FileContent(path), "");
}

TEST_P(FileStreamOpen, FailuresAreInitErrorsWithErrno) {
  struct Case {
    std::string path;
    uint16_t mode;
    int info;
  };
  const Case cases[] = {
      {dir.File("missing/dir/c.bin"), stCreate, ENOENT},
      {dir.File("absent.bin"), stOpenRead, ENOENT},
      {dir.File("absent.bin"), stOpen, ENOENT},
      {dir.File("x.bin"), 0x1234, EINVAL},
  };
  for (const Case& c : cases) {
    auto s = Open(GetParam(), c.path, c.mode);
    EXPECT_EQ(s->Status, stInitError) << c.path;
    EXPECT_EQ(s->ErrorInfo, c.info) << c.path;
    // A stream that never opened reads as zero and ignores writes, and its first error stays in
    // place.
    EXPECT_EQ(s->ReadU16(), 0);
    s->WriteU16(1);
    EXPECT_EQ(s->Status, stInitError);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("x.bin")));
}

TEST_P(FileStreamOpen, ReadPastEndIsAReadError) {
  const std::string path = dir.File("d.bin");
  WriteFile(path, "abc");
  auto s = Open(GetParam(), path, stOpenRead);
  // Filled with z so that the two zero bytes after "abc" must come from Read itself.
  char buf[6] = "zzzzz";
  s->Read(buf, 5);
  EXPECT_EQ(std::string(buf, 5), std::string("abc\0\0", 5));
  EXPECT_EQ(s->Status, stReadError);
  EXPECT_EQ(s->Remaining(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileStreamOpen, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Buffered" : "Plain"; });

}  // namespace
