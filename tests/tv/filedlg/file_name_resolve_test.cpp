/*
 * Runs typed names through the resolver against a real temporary directory, because the result
 * depends on which files and folders exist there.
 */
#include "tv/filedlg/file_name_resolve.h"

#include <gtest/gtest.h>

#include "tests/tv/filedlg/temp_dir.h"

namespace {

TEST(FileDialogFullName, ResolvesInputAgainstDirectoryAndMask) {
  TTempDir tmp;
  // The upper-case extension makes "diss" prove that an existing file wins over appending the
  // mask's "tex".
  tmp.File("diss.TEX");
  tmp.File("Makefile");
  tmp.Dir("kapitel");
  // The directory is passed with its slash, and empty input returns it unchanged, while ".." comes
  // back without one.
  const std::string d = tmp.Str() + "/";
  struct Case {
    const char* input;
    const char* mask;
    std::string expected;
  } cases[] = {
      {"  diss.TEX ", "*.tex", d + "diss.TEX"},
      {"diss", "*.tex", d + "diss.TEX"},      // existing file in another case
      {"neu", "*.tex", d + "neu.tex"},        // the mask's extension
      {"neu", "*.*", d + "neu"},              // no plain extension
      {"Makefile", "*.tex", d + "Makefile"},  // exists as it is
      {"kapitel", "*.tex", d + "kapitel"},    // a directory
      {"kapitel/../x.sty", "*.tex", d + "x.sty"},
      {"*.sty", "*.tex", d + "*.sty"},
      {"/etc/passwd", "*.tex", "/etc/passwd"},
      {"", "*.tex", d},
      {"..", "*.tex", tmp.Path().parent_path().string()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileDialogFullName(c.input, d, c.mask), c.expected) << c.input;
}

}  // namespace
