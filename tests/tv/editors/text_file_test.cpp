#include "tv/editors/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

#include "tests/tv/editors/temp_dir.h"

TEST(TextFile, BackupNameReplacesTheExtension) {
  struct Case {
    const char* path;
    const char* backup;
  };
  const Case cases[] = {
      {"diss.tex", "diss.BAK"},         {"/a/b/diss.tex", "/a/b/diss.BAK"},
      {"/a.d/noext", "/a.d/noext.BAK"}, {"/x/.hidden", "/x/.hidden.BAK"},
      {"arch.tar.gz", "arch.tar.BAK"},
  };
  for (const Case& c : cases) EXPECT_EQ(BackupName(c.path), c.backup) << c.path;
}

TEST(TextFile, ReadWholeFileResults) {
  TempDir dir;
  std::string bytes = "x";
  EXPECT_EQ(ReadWholeFile(dir / "missing.tex", bytes), FileResult::NotFound);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(ReadWholeFile(dir.Path(), bytes), FileResult::ReadError);
  const std::string content("a\0b\r\n\x81\xFF", 7);
  WriteFileBytes(dir / "t.tex", content);
  ::chmod((dir / "t.tex").c_str(), 0444);
  Unprivileged user;
  EXPECT_EQ(ReadWholeFile(dir / "t.tex", bytes), FileResult::Ok);
  EXPECT_EQ(bytes, content);
}

TEST(TextFile, ATextBeyondTheMemoryLimitThrowsBadAlloc) {
  TempDir dir;
  WriteFileBytes(dir / "t.tex", std::string(100, 'x'));
  const size_t saved = TextFileMemoryLimit;
  std::string bytes;
  TextFileMemoryLimit = 100;
  EXPECT_EQ(ReadWholeFile(dir / "t.tex", bytes), FileResult::Ok);
  EXPECT_EQ(bytes.size(), 100u);
  TextFileMemoryLimit = 99;
  EXPECT_THROW(ReadWholeFile(dir / "t.tex", bytes), std::bad_alloc);
  TextFileMemoryLimit = saved;
}

TEST(TextFile, SaveReplacesKeepsModeAndBackup) {
  TempDir dir;
  const std::string path = dir / "diss.tex";
  WriteFileBytes(path, "old\r\n");
  ::chmod(path.c_str(), 0640);
  ASSERT_EQ(SaveFileAtomically(path, "new ", "text\r\n", true), FileResult::Ok);
  EXPECT_EQ(ReadFileBytes(path), "new text\r\n");
  EXPECT_EQ(ReadFileBytes(dir / "diss.BAK"), "old\r\n");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // A second save replaces the backup with the previous text; no temporary file stays behind.
  ASSERT_EQ(SaveFileAtomically(path, "third", "", true), FileResult::Ok);
  EXPECT_EQ(ReadFileBytes(dir / "diss.BAK"), "new text\r\n");
  size_t files = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir.Path()))
    files += !entry.is_directory();
  EXPECT_EQ(files, 2u);
  // Without backup, and for a new file.
  ASSERT_EQ(SaveFileAtomically(dir / "new.tex", "n", "", false), FileResult::Ok);
  EXPECT_FALSE(std::filesystem::exists(dir / "new.BAK"));
}

TEST(TextFile, SaveThroughSymlinkReplacesTheTarget) {
  TempDir dir;
  WriteFileBytes(dir / "real.tex", "old");
  std::filesystem::create_symlink(dir / "real.tex", dir / "link.tex");
  ASSERT_EQ(SaveFileAtomically(dir / "link.tex", "new", "", false), FileResult::Ok);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.tex"));
  EXPECT_EQ(ReadFileBytes(dir / "real.tex"), "new");
}

TEST(TextFile, FailedSavesLeaveTheFileAlone) {
  TempDir dir;
  std::filesystem::create_directory(dir / "ro");
  WriteFileBytes(dir / "ro/a.tex", "keep me");
  WriteFileBytes(dir / "locked.tex", "locked");
  WriteFileBytes(dir / "plain", "file, not a directory");
  ::chmod((dir / "ro").c_str(), 0555);
  ::chmod((dir / "locked.tex").c_str(), 0444);
  Unprivileged user;
  EXPECT_EQ(SaveFileAtomically(dir / "ro/a.tex", "x", "", true), FileResult::CreateError);
  EXPECT_EQ(SaveFileAtomically(dir / "locked.tex", "x", "", true), FileResult::CreateError);
  EXPECT_EQ(SaveFileAtomically(dir / "plain/b.tex", "x", "", true), FileResult::CreateError);
  EXPECT_EQ(ReadFileBytes(dir / "ro/a.tex"), "keep me");
  EXPECT_EQ(ReadFileBytes(dir / "locked.tex"), "locked");
  EXPECT_FALSE(std::filesystem::exists(dir / "ro/a.BAK"));
}
