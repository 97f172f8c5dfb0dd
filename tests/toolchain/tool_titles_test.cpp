/*
 * Checks how tool titles are padded to a common width and trimmed back. Each test puts a main file
 * name and titles into the global Settings, calls PadToolTitles, which rewrites the titles in
 * place, and reads them back from Settings. The first test compares widths in characters, the
 * second one the size of the stored field.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/settings.h"
#include "toolchain/tool_titles.h"

namespace {

class ToolTitles : public ::testing::Test {
 protected:
  // Settings is global, so it is reset on both sides of a test to keep titles from leaking into
  // others.
  void SetUp() override { Settings = TSettings{}; }
  void TearDown() override { Settings = TSettings{}; }
};

TEST_F(ToolTitles, PaddedToTheLongestTitleTheMainFilePlus12Or31) {
  struct Case {
    const char* what;
    std::string mainFile;
    std::string titles[3];
    size_t width;  // of every non-empty title after padding
  };
  // The width is the largest of 31, the longest title and the main file name plus 12: a path of 30
  // characters gives 42, which beats both 31 and the 6 of "BibTeX".
  const Case cases[] = {
      {"short titles", "", {"BibTeX", "MakeIndex", ""}, 31},
      {"a long main file", "/home/u/texte/dissertation.tex", {"BibTeX", "", ""}, 30 + 12},
      {"a long title", "a.tex", {std::string(40, 't'), "x", ""}, 40},
      {"trailing blanks are not a title's length",
       "",
       {"BibTeX" + std::string(50, ' '), "", ""},
       31},
      {"a title of umlauts counts characters",
       "",
       {"Überprüfung" + std::string(25, 'x'), "", ""},
       36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings.MainTexFile.Set(c.mainFile);
    for (int i = 0; i < 3; ++i) Settings.ToolTitle[i].Set(c.titles[i]);
    PadToolTitles();
    for (int i = 0; i < 3; ++i) {
      const std::string title = Settings.ToolTitle[i].Get();
      if (c.titles[i].empty()) {
        EXPECT_EQ(title, "");  // an empty title stays empty
        continue;
      }
      const std::string trimmed = c.titles[i].substr(0, c.titles[i].find_last_not_of(' ') + 1);
      EXPECT_EQ(title.substr(0, trimmed.size()), trimmed);
      EXPECT_EQ(title.find_last_not_of(' ') + 1, trimmed.size());
    }
    // The width in characters (continuation bytes of UTF-8 characters do not count).
    const std::string first = Settings.ToolTitle[0].Get();
    size_t characters = 0;
    // "Ü" is stored as C3 9C; 9C masked with C0 gives 80, so only its first byte counts.
    for (unsigned char ch : first) characters += (ch & 0xC0) != 0x80;
    EXPECT_EQ(characters, c.width);
  }
}

TEST_F(ToolTitles, ATitleIsCutToItsFieldAndTrimmedAgain) {
  Settings.MainTexFile.Set("/" + std::string(200, 'm'));  // width 213, beyond the field
  Settings.ToolTitle[0].Set("Werkzeug");
  PadToolTitles();
  EXPECT_EQ(Settings.ToolTitle[0].View().size(), 77u);
  TrimToolTitles();
  EXPECT_EQ(Settings.ToolTitle[0].Get(), "Werkzeug");
}

}  // namespace
