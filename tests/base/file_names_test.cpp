/*
 * Checks how file names are taken apart, made absolute, compared with masks and padded to a column
 * width. It works on strings alone: no file is created, and the current directory matters just to
 * the relative paths given to ExpandPath. The tests share no state, and the tables put the failing
 * input into the message.
 */
#include "base/file_names.h"

#include <filesystem>

#include <gtest/gtest.h>

TEST(FileNames, PartsOfAPath) {
  struct Case {
    // The directory comes without its closing slash, so it is empty both for "brief.tex" and for
    // "/brief.tex" in the root. The extension is looked for in the last part alone:
    // "/tex.d/Makefile" has none.
    std::string path, withExt, withoutExt, directory;
  } cases[] = {
      {"/tex/brief.tex", "brief.tex", "brief", "/tex"},
      {"brief.tex", "brief.tex", "brief", ""},
      {"/brief.tex", "brief.tex", "brief", ""},
      {"a.b.tex", "a.b.tex", "a.b", ""},
      {".tex", ".tex", "", ""},
      {"/tex/Makefile", "Makefile", "Makefile", "/tex"},
      {"/tex.d/Makefile", "Makefile", "Makefile", "/tex.d"},
      {"C:brief.tex", "C:brief.tex", "C:brief", ""},  // a colon is no separator here
      {"rel/dir/", "", "", "rel/dir"},
      {"/home/u/mein text.tex", "mein text.tex", "mein text", "/home/u"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(NameWithExt(c.path), c.withExt);
    EXPECT_EQ(NameWithoutExt(c.path), c.withoutExt);
    EXPECT_EQ(DirectoryPart(c.path), c.directory);
  }
}

TEST(FileNames, LastPosCountsFromOne) {
  // The slashes of "/tex/brief.tex" stand at indexes 0 and 4, so the last is position 5; counting
  // from one leaves 0 free for "not found".
  EXPECT_EQ(LastPos('/', "/tex/brief.tex"), 5u);
  EXPECT_EQ(LastPos('/', "/brief.tex"), 1u);
  EXPECT_EQ(LastPos('/', "brief.tex"), 0u);
  EXPECT_EQ(LastPos('.', "a.b.tex"), 4u);
  EXPECT_EQ(LastPos('/', ""), 0u);
}

TEST(FileNames, ExpandPathIsAbsoluteAndLexicallyNormal) {
  const std::string cwd = std::filesystem::current_path().string();
  // ".." is resolved in the text, so the directories need not exist, and one that would climb
  // above the root is dropped.
  struct Case {
    std::string path, expected;
  } cases[] = {
      {"/a/b/c.tex", "/a/b/c.tex"},
      {"/a//b/./c.tex", "/a/b/c.tex"},
      {"/a/b/../c.tex", "/a/c.tex"},
      {"/../../c.tex", "/c.tex"},
      {"/a/b/", "/a/b"},
      {"/", "/"},
      {"/a/..", "/"},
      {"/a/.../b", "/a/.../b"},
      {"x.tex", cwd + "/x.tex"},
      {"./x.tex", cwd + "/x.tex"},
      {"", cwd},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandPath(c.path), c.expected) << c.path;
  EXPECT_EQ(ExpandPath("../x"),
            std::filesystem::current_path().parent_path().lexically_normal().string() + "/x");
}

TEST(FileNames, MasksFollowDosHabits) {
  // A mask has to cover the whole name, and case is ignored. A closing ".*" also accepts a name
  // without a point: "ZOLT.*" takes "ZOLT" but not "ZOLTX".
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  } cases[] = {
      {"diss.tex", "*.*", true},
      {"Makefile", "*.*", true},
      {".latexmkrc", "*.*", true},
      {"diss.tex", "*.tex", true},
      {"diss.tex", "*.TeX", true},
      {"DISS.TEX", "*.tex", true},
      {"diss.texx", "*.tex", false},
      {"diss.tex.bak", "*.tex", false},
      {"a.b.tex", "*.tex", true},
      {"diss.tex", "d?ss.*", true},
      {"dss.tex", "d?ss.*", false},
      {"ZOLT", "ZOLT.*", true},
      {"ZOLT.INI", "zolt.*", true},
      {"ZOLTX", "ZOLT.*", false},
      {"kap1.tex", "kap?.tex", true},
      {"kap10.tex", "kap?.tex", false},
      {"kap10.tex", "kap*.tex", true},
      {"\xC3\xBC"
       "bung.tex",
       "?bung.tex", true},  // one character, two bytes
      {"\x81"
       "bung.tex",
       "?bung.tex", true},  // code page 437 byte
      {"abc", "*", true},
      {"", "*", true},
      {"abc", "", false},
      {"a*c", "a*c", true},
      {"aXbXc", "*X*X*", true},
      {"aXb", "*X*X*", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

TEST(FileNames, PaddingCountsCharactersAndTrimsFromTheEnd) {
  EXPECT_EQ(PadRight("a.tex", 8), "a.tex   ");
  EXPECT_EQ(PadRight("long-name.tex", 5), "long-name.tex");
  EXPECT_EQ(PadRight("", 3), "   ");
  EXPECT_EQ(PadRight("\xC3\xBC.tex", 7), "\xC3\xBC.tex  ");  // ü counts as one column
  // A lone 0x81 is not valid UTF-8 but still counts as one character, so five characters get two
  // blanks.
  EXPECT_EQ(PadRight("\x81.tex", 7), "\x81.tex  ");

  EXPECT_EQ(TrimPaddingRight("a.tex   "), "a.tex");
  EXPECT_EQ(TrimPaddingRight("/home/u/mein text.tex    "), "/home/u/mein text.tex");
  EXPECT_EQ(TrimPaddingRight("   "), "");
  EXPECT_EQ(TrimPaddingRight(""), "");
  EXPECT_EQ(TrimPaddingRight(" x"), " x");
  EXPECT_EQ(TrimPaddingRight(PadRight("x y", 33)), "x y");
}
