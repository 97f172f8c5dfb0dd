#include "toolchain/exit_batch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "settings/settings.h"
#include "tests/support/temp_workspace.h"
#include "toolchain/pending_command.h"

using ExitBatchFile = TempWorkspace;

TEST_F(ExitBatchFile, EmptyCommandDeletesTheFile) {
  WriteFile("Zolt-tmp.bat", "old\r\n");
  WriteExitBatchFile();
  EXPECT_FALSE(std::filesystem::exists("Zolt-tmp.bat"));
  WriteExitBatchFile();  // nothing to delete: silently nothing
  EXPECT_FALSE(std::filesystem::exists("Zolt-tmp.bat"));
  EXPECT_EQ(Messages(), "");
}

TEST_F(ExitBatchFile, CommandIsWrittenWithOneLineEnd) {
  for (const std::string command : {"latex diss", "latex diss\r\nxdvi diss"}) {
    PendingCommand = command;
    WriteExitBatchFile();
    EXPECT_EQ(ReadFile("Zolt-tmp.bat"), command + "\r\n");
  }
}

TEST_F(ExitBatchFile, FileIsNeverWritableByOthers) {
  // A left-over file that others may write, and a lax umask.
  WriteFile("Zolt-tmp.bat", "old\r\n");
  chmod("Zolt-tmp.bat", 0666);
  const mode_t oldMask = umask(0);
  PendingCommand = "make";
  WriteExitBatchFile();
  umask(oldMask);
  struct stat info;
  ASSERT_EQ(stat("Zolt-tmp.bat", &info), 0);
  EXPECT_EQ(info.st_mode & 022, 0u);
  EXPECT_EQ(ReadFile("Zolt-tmp.bat"), "make\r\n");
}

TEST_F(ExitBatchFile, LinkInItsPlaceIsReplacedNotFollowed) {
  WriteFile(root_ / "target", "keep");
  std::filesystem::create_symlink(root_ / "target", "Zolt-tmp.bat");
  PendingCommand = "make";
  WriteExitBatchFile();
  EXPECT_EQ(ReadFile(root_ / "target"), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink("Zolt-tmp.bat"));
  EXPECT_EQ(ReadFile("Zolt-tmp.bat"), "make\r\n");
}

TEST_F(ExitBatchFile, FailuresAreSilent) {
  // A directory of that name can be neither deleted nor written.
  std::filesystem::create_directory("Zolt-tmp.bat");
  for (const std::string command : {"", "make"}) {
    PendingCommand = command;
    WriteExitBatchFile();
    EXPECT_TRUE(std::filesystem::is_directory("Zolt-tmp.bat"));
  }
  EXPECT_EQ(Messages(), "");
}

namespace {

// What the read end of a pipe holds once its write end is closed.
std::string Drain(int fd) {
  std::string out;
  char buf[256];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  return out;
}

}  // namespace

// The launcher follows the editor into the directory it ended in; the editor tells it only on
// the launcher's pipe, which the programs it starts do not inherit.
TEST_F(ExitBatchFile, TheLauncherLearnsTheDirectory) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  setenv(kExitDirectoryVariable, std::to_string(ends[1]).c_str(), 1);
  TakeTheLauncherPipe();
  EXPECT_EQ(std::getenv(kExitDirectoryVariable), nullptr);
  EXPECT_NE(fcntl(ends[1], F_GETFD) & FD_CLOEXEC, 0);
  PendingCommand = "make";
  WriteExitBatchFile();
  EXPECT_EQ(fcntl(ends[1], F_GETFD), -1);  // closed, so the launcher reads to the end
  EXPECT_EQ(Drain(ends[0]), std::filesystem::current_path().string());
  close(ends[0]);
  EXPECT_EQ(ReadFile("Zolt-tmp.bat"), "make\r\n");
}

// A number that names no pipe (a file, the terminal, nothing open, no number) is left alone.
TEST_F(ExitBatchFile, OnlyAPipeLearnsTheDirectory) {
  WriteFile("other", "keep");
  const int file = open("other", O_WRONLY);
  ASSERT_GE(file, 0);
  for (const std::string& value : {std::to_string(file), std::string("1"), std::string("999"),
                                   std::string("3x"), std::string("")}) {
    setenv(kExitDirectoryVariable, value.c_str(), 1);
    TakeTheLauncherPipe();
    WriteExitBatchFile();
    EXPECT_EQ(std::getenv(kExitDirectoryVariable), nullptr) << value;
  }
  EXPECT_NE(fcntl(file, F_GETFD), -1);
  close(file);
  EXPECT_EQ(ReadFile("other"), "keep");
}
