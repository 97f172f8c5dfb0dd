#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/file_names.h"
#include "desktop/command_line.h"

namespace {

using Kind = TCommandLineAction::Kind;

struct Case {
  const char* argument;
  Kind what;
  const char* name;  // relative names are expanded against the current directory
};

TEST(CommandLineAction, ChoosesFileOrDialog) {
  // The files that exist for this table.
  const std::set<std::string> existing = {"DISS", "V1.2BETA/README", "./notes", "a b"};
  auto exists = [&](const std::string& n) { return existing.count(n) > 0; };
  const std::set<std::string> directories = {"texte", "V1.2BETA", "kapitel.d"};
  auto isDirectory = [&](const std::string& n) { return directories.count(n) > 0; };
  const Case cases[] = {
      {"DISS", Kind::OpenFile, "DISS"},          // exists as named
      {"diss", Kind::OpenFile, "diss.tex"},      // does not: the TeX file
      {"diss.tex", Kind::OpenFile, "diss.tex"},  // has an extension
      {"diss.sty", Kind::OpenFile, "diss.sty"},
      {"diss.backup", Kind::OpenFile, "diss.backup.tex"},      // 6 characters: no extension
      {"diss.", Kind::OpenFile, "diss."},                      // an empty extension is one
      {"V1.2BETA/README", Kind::OpenFile, "V1.2BETA/README"},  // the point is the directory's
      {"V1.2BETA/LIESMICH", Kind::OpenFile, "V1.2BETA/LIESMICH.tex"},
      {"../kapitel.tex", Kind::OpenFile, "../kapitel.tex"},  // ".." is no extension
      {"./notes", Kind::OpenFile, "notes"},
      {"a b", Kind::OpenFile, "a b"},
      {"dir/", Kind::FileDialog, "dir/*.*"},  // trailing '/': the mask *.*
      {"/", Kind::FileDialog, "/*.*"},
      {"*.tex", Kind::FileDialog, "*.tex"},
      {"kap?.tex", Kind::FileDialog, "kap?.tex"},
      {"texte/*", Kind::FileDialog, "texte/*"},
      {"texte", Kind::FileDialog, "texte/*.*"},  // a directory: the file dialog there
      {"kapitel.d", Kind::OpenFile, "kapitel.d"},  // with an extension: the read error
      {"", Kind::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    const TCommandLineAction action = CommandLineAction(c.argument, exists, isDirectory);
    EXPECT_EQ(action.What, c.what);
    const std::string want = c.what == Kind::OpenFile ? ExpandPath(c.name) : c.name;
    EXPECT_EQ(action.Name, want);
  }
}

TEST(CommandLineAction, LongNamesStayWhole) {
  const std::string longName(300, 'x');
  const TCommandLineAction action =
      CommandLineAction(longName + ".tex", [](const std::string&) { return false; });
  EXPECT_EQ(action.Name, ExpandPath(longName + ".tex"));
}

TEST(FileCanBeRead, RegularFilesOnly) {
  EXPECT_FALSE(FileCanBeRead("/nonexistent/zolt/file"));
  EXPECT_FALSE(FileCanBeRead("/"));  // a directory opens for reading but is no text
  EXPECT_TRUE(FileCanBeRead("/proc/self/status"));
}

}  // namespace
