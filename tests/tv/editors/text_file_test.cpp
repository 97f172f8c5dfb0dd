#include "tv/editors/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "tests/tv/editors/temp_dir.h"
#include "tv/platform/text_rule.h"

// Every text has a backup of its own: diss.tex, diss.sty and diss.bib no longer share diss.BAK,
// and a user's own diss.BAK is left alone.
TEST(TextFile, TheBackupIsTheFullNameWithBak) {
  struct Case {
    const char* path;
    const char* backup;
  };
  const Case cases[] = {
      {"diss.tex", "diss.tex.BAK"},       {"/a/b/diss.sty", "/a/b/diss.sty.BAK"},
      {"/a.d/noext", "/a.d/noext.BAK"},   {"/x/.hidden", "/x/.hidden.BAK"},
      {"arch.tar.gz", "arch.tar.gz.BAK"},
  };
  for (const Case& c : cases) EXPECT_EQ(BackupName(c.path), c.backup) << c.path;

  TempDir dir;
  WriteFileBytes(dir / "diss.BAK", "my own");
  for (const char* ext : {".tex", ".sty", ".bib"}) {
    WriteFileBytes(dir / (std::string("diss") + ext), std::string("old") + ext);
    ASSERT_EQ(SaveFileAtomically(dir / (std::string("diss") + ext), "new", "", true),
              FileResult::Ok);
  }
  for (const char* ext : {".tex", ".sty", ".bib"})
    EXPECT_EQ(ReadFileBytes(dir / (std::string("diss") + ext + ".BAK")), std::string("old") + ext);
  EXPECT_EQ(ReadFileBytes(dir / "diss.BAK"), "my own");
  // A link's backup lies beside the file the link names.
  std::filesystem::create_symlink(dir / "diss.tex", dir / "link.tex");
  EXPECT_EQ(BackupName(dir / "link.tex"), dir / "diss.tex.BAK");
}

TEST(TextFile, ReadWholeFileResults) {
  TempDir dir;
  std::string bytes = "x";
  EXPECT_EQ(ReadWholeFile(dir / "missing.tex", bytes), FileResult::NotFound);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(ReadWholeFile(dir.Path(), bytes), FileResult::NotRegular);
  // A FIFO without a writer would block open() and read(): it is refused at once.
  ASSERT_EQ(::mkfifo((dir / "pipe.tex").c_str(), 0666), 0);
  EXPECT_EQ(ReadWholeFile(dir / "pipe.tex", bytes), FileResult::NotRegular);
  EXPECT_EQ(ReadWholeFile("/dev/null", bytes), FileResult::NotRegular);
  const std::string content("a\0b\r\n\x81\xFF", 7);
  WriteFileBytes(dir / "t.tex", content);
  ::chmod((dir / "t.tex").c_str(), 0444);
  WriteFileBytes(dir / "secret.tex", content);
  ::chmod((dir / "secret.tex").c_str(), 0);
  Unprivileged user;
  EXPECT_EQ(ReadWholeFile(dir / "t.tex", bytes), FileResult::Ok);
  EXPECT_EQ(bytes, content);
  EXPECT_EQ(ReadWholeFile(dir / "secret.tex", bytes), FileResult::ReadError);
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
  EXPECT_EQ(ReadFileBytes(dir / "diss.tex.BAK"), "old\r\n");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // A second save replaces the backup with the previous text; no temporary file stays behind.
  ASSERT_EQ(SaveFileAtomically(path, "third", "", true), FileResult::Ok);
  EXPECT_EQ(ReadFileBytes(dir / "diss.tex.BAK"), "new text\r\n");
  size_t files = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir.Path()))
    files += !entry.is_directory();
  EXPECT_EQ(files, 2u);
  // Without backup, and for a new file.
  ASSERT_EQ(SaveFileAtomically(dir / "new.tex", "n", "", false), FileResult::Ok);
  EXPECT_FALSE(std::filesystem::exists(dir / "new.tex.BAK"));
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
  WriteFileBytes(dir / "locked.tex", "locked");
  WriteFileBytes(dir / "plain", "file, not a directory");
  ::chmod((dir / "ro").c_str(), 0555);
  ::chmod((dir / "locked.tex").c_str(), 0444);
  ::mkfifo((dir / "pipe.tex").c_str(), 0666);
  Unprivileged user;
  EXPECT_EQ(SaveFileAtomically(dir / "ro/new.tex", "x", "", true), FileResult::CreateError);
  EXPECT_EQ(SaveFileAtomically(dir / "locked.tex", "x", "", true), FileResult::CreateError);
  EXPECT_EQ(SaveFileAtomically(dir / "plain/b.tex", "x", "", true), FileResult::CreateError);
  EXPECT_EQ(SaveFileAtomically(dir / "pipe.tex", "x", "", true), FileResult::CreateError);
  EXPECT_EQ(ReadFileBytes(dir / "locked.tex"), "locked");
  EXPECT_FALSE(std::filesystem::exists(dir / "ro/new.tex"));
}

// Read straight into the buffer in blocks of a megabyte: the bytes, the line index, the encoding
// and the line end come out as Load gives them, also where a UTF-8 sequence or a CR LF is cut
// by a block's end.
TEST(TextFile, ReadIntoABufferKeepsEveryByte) {
  constexpr size_t kBlock = 1 << 20;
  const std::string umlaut = "\xC3\xBC", euro = "\xE2\x82\xAC";
  const std::string cases[] = {
      "",
      "a\r\nb\n\xC3\xA4",
      std::string(kBlock - 1, 'a') + umlaut + "\n",           // cut after its first byte
      std::string(kBlock - 2, 'b') + euro + "\r\nx",          // cut after two of three
      std::string(kBlock - 1, 'c') + "\r\n" + umlaut,         // CR LF across the blocks
      std::string(kBlock - 1, 'd') + "\xC3",                  // cut short by the file's end
      std::string(kBlock * 2 + 5, 'e') + "\x81\n",            // a stray byte: code page 437
      std::string(kBlock + 3, '\n') + std::string("\0z", 2),  // binary
  };
  TempDir dir;
  for (const std::string& content : cases) {
    SCOPED_TRACE(testing::Message() << content.size() << " bytes");
    WriteFileBytes(dir / "t.tex", content);
    TextBuffer loaded(8);
    loaded.Insert(0, "old text\n");
    ASSERT_EQ(ReadWholeFile(dir / "t.tex", loaded), FileResult::Ok);
    TextBuffer expected;
    expected.Load(content);
    EXPECT_TRUE(loaded.Text() == content);
    EXPECT_EQ(loaded.Encoding(), EncodingOfLoadedText(content));
    EXPECT_EQ(loaded.LineEnd(), expected.LineEnd());
    EXPECT_EQ(loaded.LineCount(), std::count(content.begin(), content.end(), '\n') + 1u);
    for (size_t line : {size_t{0}, loaded.LineCount() / 2, loaded.LineCount() - 1})
      EXPECT_EQ(loaded.LineStart(line), expected.LineStart(line)) << line;
    loaded.Insert(loaded.Length(), "!");  // editing goes on in the loaded buffer
    EXPECT_EQ(loaded.Text().size(), content.size() + 1);
  }
  // A file that cannot be opened leaves the text as it was.
  TextBuffer kept;
  kept.Load("kept");
  EXPECT_EQ(ReadWholeFile(dir / "missing.tex", kept), FileResult::NotFound);
  EXPECT_EQ(kept.Text(), "kept");
}
