/*
 * Checks how the program finds its own path and derives the names of its companion files from it.
 * The path is program-wide state: SetProgramFile, SetProgramPath and SetProgramPathFrom set it,
 * and ProgramFile, ProgramDirectory and OwnFileName read it, so a setter has to run first.
 * TempWorkspace supplies the directories and collects the messages.
 */
#include "base/own_file_name.h"

#include <sys/stat.h>

#include <cstdlib>

#include "tests/support/temp_workspace.h"

using OwnFile = TempWorkspace;

TEST_F(OwnFile, CompanionNamesShareDirectoryAndBaseName) {
  struct Case {
    std::string program, ext, expected;
  } cases[] = {
      {"/opt/zolt/ZOLT", ".INI", "/opt/zolt/ZOLT.INI"},
      {"/opt/zolt/ZOLT", ".DSK", "/opt/zolt/ZOLT.DSK"},
      {"/opt/zolt/OTHER", ".INI", "/opt/zolt/OTHER.INI"},
      {"/opt/zolt.d/ZOLT", ".TVR", "/opt/zolt.d/ZOLT.TVR"},  // a point in the directory stays
      {"/opt/zolt/zolt.bin", ".SYN", "/opt/zolt/zolt.SYN"},
      {"/ZOLT", ".HLP", "/ZOLT.HLP"},
      {"", ".INI", ".INI"},  // unknown program file: a name in the current directory
  };
  for (const Case& c : cases) {
    SetProgramFile(c.program);
    EXPECT_EQ(OwnFileName(c.ext), c.expected) << c.program;
  }
  SetProgramFile("/opt/zolt/ZOLT");
  EXPECT_EQ(ProgramDirectory(), "/opt/zolt");
  SetProgramFile("/ZOLT");
  EXPECT_EQ(ProgramDirectory(), "/");
}

TEST_F(OwnFile, SystemPathWinsOverArgv0) {
  EXPECT_TRUE(SetProgramPathFrom("/usr/lib/zolt/ZOLT", "elsewhere/ZOLT"));
  EXPECT_EQ(ProgramFile(), "/usr/lib/zolt/ZOLT");
#if defined(__linux__)
  // On Linux the link /proc/self/exe names the running program, so a meaningless argv[0] does not
  // matter.
  EXPECT_TRUE(SetProgramPath("nonsense"));
  EXPECT_EQ(ProgramFile(), std::filesystem::canonical("/proc/self/exe").string());
#endif
  EXPECT_EQ(Messages(), "");
}

TEST_F(OwnFile, Argv0WithDirectoryIsMadeAbsolute) {
  // With no system path, argv[0] counts from the current directory, and "bin/.." cancels out.
  EXPECT_TRUE(SetProgramPathFrom("", "./bin/../ZOLT"));
  EXPECT_EQ(ProgramFile(), (workDir_ / "ZOLT").string());
}

TEST_F(OwnFile, BareArgv0IsSearchedAlongPath) {
  const auto makeProgram = [](const std::filesystem::path& path, int mode) {
    WriteFile(path, "#!/bin/sh\n");
    chmod(path.c_str(), mode);
  };
  std::filesystem::create_directory(root_ / "a");
  std::filesystem::create_directory(root_ / "b");
  std::filesystem::create_directory(root_ / "b" / "ZOLT");  // a directory is no program
  makeProgram(root_ / "a" / "ZOLT", 0644);                  // not executable
  makeProgram(root_ / "c" / "ZOLT", 0755);                  // directory c is missing
  std::filesystem::create_directory(root_ / "d");
  makeProgram(root_ / "d" / "ZOLT", 0755);
  const std::string list =
      (root_ / "a").string() + ":" + (root_ / "b").string() + "::" + (root_ / "d").string();
  // The search passes over the file without execute permission in a, the directory in b and the
  // empty entry, then hits d. The empty entry means the current directory, so ZOLT may be created
  // there only after this check.
  EXPECT_EQ(SearchAlongPath("ZOLT", list), (root_ / "d" / "ZOLT").string());
  EXPECT_EQ(SearchAlongPath("ZOLT", (root_ / "a").string()), "");
  // An empty entry is the current directory.
  makeProgram(workDir_ / "ZOLT", 0755);
  EXPECT_EQ(SearchAlongPath("ZOLT", (root_ / "a").string() + ":"), (workDir_ / "ZOLT").string());
}

TEST_F(OwnFile, ProgramNotFoundAlongPathIsReported) {
  const char* oldPath = std::getenv("PATH");
  // Copied before setenv, which may invalidate the pointer from getenv.
  const std::string saved = oldPath ? oldPath : "";
  setenv("PATH", (root_ / "nowhere").c_str(), 1);
  EXPECT_FALSE(SetProgramPathFrom("", "ZOLT"));
  setenv("PATH", saved.c_str(), 1);
  // A failed search leaves the program file empty, so OwnFileName below returns the extension
  // alone.
  EXPECT_EQ(ProgramFile(), "");
  EXPECT_EQ(Messages(), "Kann ZOLT.EXE nicht finden.\r\n");
  EXPECT_EQ(OwnFileName(".INI"), ".INI");
}
