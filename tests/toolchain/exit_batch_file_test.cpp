#include "toolchain/exit_batch_file.h"

#include <sys/stat.h>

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

// The launcher follows the editor into the directory it ended in; the editor writes it only
// into the launcher's own file.
TEST_F(ExitBatchFile, TheLauncherLearnsTheDirectory) {
  const std::filesystem::path told = root_ / "told";
  WriteFile(told, "stale");
  setenv(kExitDirectoryVariable, told.c_str(), 1);
  PendingCommand = "make";
  WriteExitBatchFile();
  EXPECT_EQ(ReadFile(told), std::filesystem::current_path().string());

  const std::filesystem::path missing = root_ / "missing";
  setenv(kExitDirectoryVariable, missing.c_str(), 1);
  WriteExitBatchFile();
  EXPECT_FALSE(std::filesystem::exists(missing));
  unsetenv(kExitDirectoryVariable);
  EXPECT_EQ(ReadFile("Zolt-tmp.bat"), "make\r\n");
}
