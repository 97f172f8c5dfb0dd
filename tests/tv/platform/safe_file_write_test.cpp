// Safe writes: a failed write never changes the file, and a successful one keeps it the same
// file for everyone else (owner, group, mode, hard links, symbolic links).
#include "tv/platform/safe_file_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>

#include "tests/tv/editors/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TSafeWriteResult Write(const std::string& path, std::string_view text,
                       std::string_view backupSuffix = {}) {
  TSafeWriteOptions options;
  options.backupSuffix = backupSuffix;
  const std::string_view pieces[] = {text};
  return SafeWriteFile(path, pieces, options);
}

struct stat StatOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st;
}

// Runs fn with writes beyond limit bytes failing, as on a full disk.
template <class Fn>
void WithFileSizeLimit(rlim_t limit, Fn fn) {
  struct rlimit old;
  ::getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  small.rlim_cur = limit;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  fn();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
}

TEST(SafeFileWrite, OwnerGroupAndModeAreKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  TempDir dir;
  const std::string path = dir / "shared.tex";
  WriteFileBytes(path, "old");
  ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
  ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
  const ino_t before = StatOf(path).st_ino;
  ASSERT_EQ(Write(path, "new", ".BAK"), TSafeWriteResult::Ok);
  const struct stat st = StatOf(path);
  EXPECT_EQ(ReadFileBytes(path), "new");
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 5678u);
  EXPECT_EQ(st.st_mode & 07777, 02640u);
  EXPECT_NE(st.st_ino, before);  // a new file, renamed over the old one
  EXPECT_EQ(ReadFileBytes(path + ".BAK"), "old");
}

// Where a new file could not be given the old one's identity, the file itself is rewritten.
TEST(SafeFileWrite, FilesThatARenameWouldChangeAreWrittenInPlace) {
  TempDir dir;
  struct Case {
    const char* what;
    std::function<void(const std::string&)> prepare;  // given the file, before the write
    bool unprivileged;
  };
  const Case cases[] = {
      {"hard link",
       [&](const std::string& path) { fs::create_hard_link(path, dir / "other-name.tex"); }, false},
      // Someone else's file that we may write: a new file would be ours.
      {"foreign owner", [](const std::string& path) { ::chmod(path.c_str(), 0666); }, true},
      {"directory refuses a temporary file",
       [&](const std::string& path) {
         ::chmod(path.c_str(), 0666);
         ::chmod(fs::path(path).parent_path().c_str(), 0555);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string sub = dir / c.what;
    fs::create_directory(sub);
    ::chmod(sub.c_str(), 0777);
    const std::string path = sub + "/text.tex";
    WriteFileBytes(path, "old text");
    c.prepare(path);
    const struct stat before = StatOf(path);
    TSafeWriteResult result;
    {
      std::unique_ptr<Unprivileged> user;
      if (c.unprivileged) user = std::make_unique<Unprivileged>();
      result = Write(path, "new", ".BAK");
    }
    EXPECT_EQ(result, TSafeWriteResult::Ok);
    const struct stat after = StatOf(path);
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    ::chmod(sub.c_str(), 0777);
  }
  EXPECT_EQ(ReadFileBytes(dir / "other-name.tex"), "new");  // the other name sees the new text
  EXPECT_EQ(ReadFileBytes(dir / "hard link/text.tex.BAK"), "old text");  // a copy, not a link
  EXPECT_EQ(StatOf(dir / "hard link/text.tex.BAK").st_nlink, 1u);
}

TEST(SafeFileWrite, AFailedWriteInPlacePutsTheOldBytesBack) {
  TempDir dir;
  const std::string path = dir / "linked.tex";
  WriteFileBytes(path, "old");
  fs::create_hard_link(path, dir / "second.tex");
  TSafeWriteResult result;
  WithFileSizeLimit(50, [&] { result = Write(path, std::string(100, 'x')); });
  EXPECT_EQ(result, TSafeWriteResult::WriteError);
  EXPECT_EQ(ReadFileBytes(path), "old");
  EXPECT_EQ(ReadFileBytes(dir / "second.tex"), "old");
}

TEST(SafeFileWrite, AFailedWriteLeavesTheFileAndNoTemporaryFile) {
  TempDir dir;
  const std::string path = dir / "settings";
  WriteFileBytes(path, "old settings");
  TSafeWriteResult result;
  WithFileSizeLimit(10, [&] { result = Write(path, std::string(3420, 's'), ".BAK"); });
  EXPECT_EQ(result, TSafeWriteResult::WriteError);
  EXPECT_EQ(ReadFileBytes(path), "old settings");
  EXPECT_FALSE(fs::exists(path + ".BAK"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(SafeFileWrite, LinksAreFollowedToTheirTargets) {
  TempDir dir;
  fs::create_directory(dir / "real");
  WriteFileBytes(dir / "real/diss.tex", "old");
  // A relative link to a link to the file.
  fs::create_symlink("real/diss.tex", dir / "hop.tex");
  fs::create_symlink("hop.tex", dir / "diss.tex");
  ASSERT_EQ(Write(dir / "diss.tex", "new", ".BAK"), TSafeWriteResult::Ok);
  EXPECT_TRUE(fs::is_symlink(dir / "diss.tex"));
  EXPECT_TRUE(fs::is_symlink(dir / "hop.tex"));
  EXPECT_EQ(ReadFileBytes(dir / "real/diss.tex"), "new");
  EXPECT_EQ(ReadFileBytes(dir / "real/diss.tex.BAK"), "old");
  EXPECT_EQ(LinkTarget(dir / "diss.tex"), dir / "real/diss.tex");

  // A dangling link: its target is made, the link stays.
  fs::create_symlink("real/new.tex", dir / "dangling.tex");
  ASSERT_EQ(Write(dir / "dangling.tex", "made"), TSafeWriteResult::Ok);
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.tex"));
  EXPECT_EQ(ReadFileBytes(dir / "real/new.tex"), "made");

  // Not followed when asked: the link itself is replaced by the file.
  TSafeWriteOptions replace;
  replace.followLinks = false;
  const std::string_view pieces[] = {"own"};
  ASSERT_EQ(SafeWriteFile(dir / "diss.tex", pieces, replace), TSafeWriteResult::Ok);
  EXPECT_FALSE(fs::is_symlink(dir / "diss.tex"));
  EXPECT_EQ(ReadFileBytes(dir / "diss.tex"), "own");
  EXPECT_EQ(ReadFileBytes(dir / "real/diss.tex"), "new");
}

TEST(SafeFileWrite, ANewFileGetsTheRequestedModeUnderTheUmask) {
  TempDir dir;
  const mode_t old = ::umask(022);
  TSafeWriteOptions options;
  options.newFileMode = 0640;
  const std::string_view pieces[] = {"a", "b"};
  ASSERT_EQ(SafeWriteFile(dir / "new", pieces, options), TSafeWriteResult::Ok);
  ASSERT_EQ(SafeWriteFile(dir / "plain", pieces), TSafeWriteResult::Ok);
  ::umask(old);
  EXPECT_EQ(ReadFileBytes(dir / "new"), "ab");
  EXPECT_EQ(StatOf(dir / "new").st_mode & 07777, 0640u);
  EXPECT_EQ(StatOf(dir / "plain").st_mode & 07777, 0644u);
}

}  // namespace
