/*
 * Checks that file streams, buffered or not, behave like a memory stream and leave the right bytes
 * on disk. One test drives both kinds with the same random operations, and two short ones pin down
 * when buffered bytes reach the file. The disk is read through a separate ifstream, which sees
 * only what the stream has already handed on, not what it still holds in its buffer.
 */
#include "tv/objects/buf_stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "tests/tv/objects/test_objects.h"
#include "tv/objects/memory_stream.h"

namespace {

// A file that can't be opened also gives an empty vector, so an empty result doesn't prove that
// the file exists.
std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs random reads, writes, seeks, truncations and flushes on a file stream and on a memory
// stream side by side; both must agree after every step, and the file must hold the memory
// stream's bytes at the end. Buffer size 0 means the unbuffered TFileStream.
class FileStreamModel : public ::testing::TestWithParam<size_t> {};

TEST_P(FileStreamModel, AgreesWithMemoryStream) {
  objects_test::TempDir dir;
  const std::string path = dir.File("model.bin");
  // The seed is fixed for each buffer size (size 7 gives 24), so a failing step number can be
  // reproduced.
  std::mt19937 rng(static_cast<unsigned>(GetParam()) + 17);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  TMemoryStream model;
  {
    // The stream lives only in this block: its destructor must have written the pending bytes
    // before the file is compared below.
    std::unique_ptr<TStream> file;
    if (GetParam() == 0)
      file = std::make_unique<TFileStream>(path, stCreate);
    else
      file = std::make_unique<TBufStream>(path, stCreate, GetParam());
    ASSERT_EQ(file->Status, stOk);
    for (int step = 0; step < 3000; ++step) {
      const int op = pick(10);
      if (op < 4) {
        std::vector<uint8_t> bytes(static_cast<size_t>(pick(12)));
        for (auto& b : bytes) b = static_cast<uint8_t>(rng());
        file->Write(bytes.data(), bytes.size());
        model.Write(bytes.data(), bytes.size());
      } else if (op < 7) {
        const size_t n = static_cast<size_t>(pick(12));
        // The different fill bytes expose a failed read that leaves its target untouched: both
        // streams must overwrite all n bytes, and with the same values.
        std::vector<uint8_t> a(n, 0xAA), b(n, 0xBB);
        file->Read(a.data(), n);
        model.Read(b.data(), n);
        ASSERT_EQ(a, b) << "step " << step;
      } else if (op < 9) {
        // Positions run up to three past the end: with a size of 10, from 0 to 13.
        const int64_t pos = pick(static_cast<int>(model.GetSize()) + 4);
        file->Seek(pos);
        model.Seek(pos);
      } else if (pick(4) == 0) {
        file->Truncate();
        model.Truncate();
      } else {
        file->Flush();
      }
      ASSERT_EQ(file->Status, model.Status) << "step " << step;
      ASSERT_EQ(file->GetPos(), model.GetPos()) << "step " << step;
      ASSERT_EQ(file->GetSize(), model.GetSize()) << "step " << step;
      if (model.Status != stOk) {  // a read past the end; go on from there
        file->Reset();
        model.Reset();
      }
    }
  }
  EXPECT_EQ(FileBytes(path), model.Data());
}

INSTANTIATE_TEST_SUITE_P(BufferSizes, FileStreamModel, ::testing::Values(0, 1, 2, 3, 7, 64));

TEST(BufStream, PendingWritesCountInSizeAndAreReadBack) {
  objects_test::TempDir dir;
  const std::string path = dir.File("p.bin");
  TBufStream s(path, stCreate, 8);
  s.Write("abcdef", 6);
  EXPECT_EQ(s.GetSize(), 6);
  EXPECT_TRUE(FileBytes(path).empty());  // still in the buffer
  s.Seek(2);
  EXPECT_EQ(s.ReadU8(), 'c');
  EXPECT_EQ(FileBytes(path), objects_test::Bytes("abcdef"));
  s.Seek(6);
  s.Write("gh", 2);
  // Truncate cuts at the current position, so of the eight bytes "abcdefgh" four remain.
  s.Seek(4);
  s.Truncate();
  EXPECT_EQ(s.GetSize(), 4);
  s.Flush();
  EXPECT_EQ(FileBytes(path), objects_test::Bytes("abcd"));
}

TEST(BufStream, DestructorWritesPendingBytes) {
  objects_test::TempDir dir;
  const std::string path = dir.File("q.bin");
  {
    TBufStream s(path, stCreate, 1024);
    s.WriteStr("kept");
  }
  // The text is stored behind a length byte. These five bytes don't fill the buffer of 1024, so it
  // takes the destructor to bring them to the file.
  EXPECT_EQ(FileBytes(path), objects_test::Bytes("\x04kept"));
}

}  // namespace
