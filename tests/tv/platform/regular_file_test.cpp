// Only regular files are opened, and opening never blocks.
#include "tv/platform/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Each test gets its own directory holding a regular file, a subdirectory, a FIFO and a symlink to
// the FIFO. Nothing opens the FIFO's other end, so an open that waits for a peer would hang the
// test.
class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "zolt-file-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the string's writable buffer.
    dir_ = mkdtemp(pattern.data());
    std::ofstream(dir_ + "/file.tex") << "text";
    std::filesystem::create_directory(dir_ + "/dir");
    mkfifo((dir_ + "/pipe").c_str(), 0666);
    std::filesystem::create_symlink(dir_ + "/pipe", dir_ + "/link-to-pipe");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

TEST_F(RegularFileTest, SpecialFilesAreRefusedWithoutBlocking) {
  struct Case {
    std::string name;
    int flags;
  };
  const Case cases[] = {
      {"/dir", O_RDONLY},           {"/pipe", O_RDONLY},
      {"/pipe", O_WRONLY},          {"/pipe", O_RDWR},
      {"/link-to-pipe", O_RDONLY},  {"/pipe", O_WRONLY | O_TRUNC},
      {"/dir", O_WRONLY | O_CREAT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.flags));
    // Cleared so that the previous case's error can't satisfy the check below.
    errno = 0;
    EXPECT_EQ(OpenRegularFile(dir_ + c.name, c.flags), -1);
    EXPECT_EQ(errno, kNotRegularFileError);
    EXPECT_TRUE(IsSpecialFile(dir_ + c.name));
  }
  // A character device opens without waiting, so this refusal rests on file type alone.
  EXPECT_EQ(OpenRegularFile("/dev/null", O_RDONLY), -1);
  EXPECT_EQ(errno, kNotRegularFileError);
}

TEST_F(RegularFileTest, ARegularFileOpensBlockingAndMissingOnesSayWhy) {
  const int fd = OpenRegularFile(dir_ + "/file.tex", O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  // Close-on-exec is a descriptor flag, hence F_GETFD; O_NONBLOCK above is a status flag.
  EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  char buf[8];
  EXPECT_EQ(read(fd, buf, sizeof buf), 4);
  close(fd);
  EXPECT_FALSE(IsSpecialFile(dir_ + "/file.tex"));
  EXPECT_EQ(OpenRegularFile(dir_ + "/missing", O_RDONLY), -1);
  EXPECT_EQ(errno, ENOENT);
  // False also covers a missing path, so it doesn't prove that a regular file exists.
  EXPECT_FALSE(IsSpecialFile(dir_ + "/missing"));
  const int created = OpenRegularFile(dir_ + "/new", O_WRONLY | O_CREAT, 0600);
  EXPECT_GE(created, 0);
  close(created);
}

}  // namespace
