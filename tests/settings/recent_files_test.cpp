/*
 * Checks the list of recently opened files kept in the global settings record. Names go in through
 * EnterRecentFile and are read back in two ways: through RecentFileName, which gives them without
 * padding, and straight from the record, where the padding shows. The fixture resets the whole
 * record around each test, so no names carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/recent_files.h"
#include "settings/settings.h"

namespace {

class RecentFiles : public ::testing::Test {
 protected:
  void SetUp() override { Settings = TSettings{}; }
  void TearDown() override { Settings = TSettings{}; }

  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (size_t i = 0; i < kRecentFileCount; ++i) names.push_back(RecentFileName(i));
    return names;
  }
  static std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    for (const auto& e : Settings.RecentFile) entries.push_back(e.Get());
    return entries;
  }
};

using NameList = std::vector<std::string>;

TEST_F(RecentFiles, NewestFirstAndTheOldestDropsOut) {
  // Five names fill the list exactly, so the sixth below pushes out "/t/1.tex".
  for (const char* name : {"/t/1.tex", "/t/2.tex", "/t/3.tex", "/t/4.tex", "/t/5.tex"})
    EnterRecentFile(name);
  EXPECT_EQ(Names(), (NameList{"/t/5.tex", "/t/4.tex", "/t/3.tex", "/t/2.tex", "/t/1.tex"}));
  EnterRecentFile("/t/6.tex");
  EXPECT_EQ(Names(), (NameList{"/t/6.tex", "/t/5.tex", "/t/4.tex", "/t/3.tex", "/t/2.tex"}));
  // A name already in the list moves to the top; the others keep their order.
  EnterRecentFile("/t/3.tex");
  EXPECT_EQ(Names(), (NameList{"/t/3.tex", "/t/6.tex", "/t/5.tex", "/t/4.tex", "/t/2.tex"}));
  // Reopening entry 1 changes nothing.
  const auto before = Entries();
  EnterRecentFile("/t/3.tex");
  EXPECT_EQ(Entries(), before);
}

TEST_F(RecentFiles, PaddedToACommonWidth) {
  EnterRecentFile("A.TEX");
  EnterRecentFile("B.TEX");
  // Five characters and 28 blanks make 33, the width while all names are short.
  EXPECT_EQ(Entries()[0], "B.TEX" + std::string(28, ' '));
  EXPECT_EQ(Entries()[1], "A.TEX" + std::string(28, ' '));
  EXPECT_EQ(Entries()[2], "");
  const std::string longName = "/home/user/texte/dissertation/kapitel-1.tex";  // 43 characters
  EnterRecentFile(longName);
  EXPECT_EQ(Entries()[0], longName);
  // The 43-character name widens the older entries too: 5 + 38 = 43.
  EXPECT_EQ(Entries()[1], "B.TEX" + std::string(38, ' '));
  EXPECT_EQ(Entries()[2], "A.TEX" + std::string(38, ' '));
}

TEST_F(RecentFiles, NamesWithBlanksKeepThem) {
  EnterRecentFile("/t/mein text.tex");
  EnterRecentFile("/t/mein");
  // "/t/mein" equals this name up to its blank, so cutting at the first blank would confuse the
  // two. The padded entry must still be recognised as a duplicate.
  EnterRecentFile("/t/mein text.tex");
  EXPECT_EQ(Names(), (NameList{"/t/mein text.tex", "/t/mein", "", "", ""}));
}

TEST_F(RecentFiles, ClipboardUntitledAndOverlongNamesAreNotEntered) {
  EnterRecentFile("/t/a.tex");
  const auto before = Entries();
  EnterRecentFile("Clipboard");
  EnterRecentFile("OhneName");
  // 129 characters with the slash, one more than an entry takes.
  EnterRecentFile("/" + std::string(128, 'x'));
  EnterRecentFile("");
  EXPECT_EQ(Entries(), before);
  EnterRecentFile("/" + std::string(127, 'x'));  // exactly fits
  EXPECT_EQ(RecentFileName(0), "/" + std::string(127, 'x'));
}

}  // namespace
