// The LaTeX index table, the lookup of a word's help context and the case-blind search over the
// index that the browser uses.
#include "help/latex_index.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "base/help_contexts.h"
#include "help/latex_help_context.h"

namespace {

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

uint16_t ContextOf(std::string_view name) {
  for (const TLatexIndexEntry& e : LatexIndex)
    if (name == e.Name) return e.Context;
  return 0;
}

size_t IndexOf(std::string_view name) {
  for (size_t i = 0; i < LatexIndex.size(); ++i)
    if (name == LatexIndex[i].Name) return i;
  return LatexIndex.size();
}

TEST(LatexIndex, NamesAreDistinctAndInCaseBlindOrder) {
  std::set<std::string> names;
  for (size_t i = 0; i < LatexIndex.size(); ++i) {
    SCOPED_TRACE(LatexIndex[i].Name);
    EXPECT_TRUE(names.insert(LatexIndex[i].Name).second);
    if (i > 0) {
      EXPECT_LE(Upper(LatexIndex[i - 1].Name), Upper(LatexIndex[i].Name));
    }
  }
  EXPECT_EQ(std::string(LatexIndex.front().Name), "AA");
  EXPECT_EQ(std::string(LatexIndex.back().Name), "zeta");
}

TEST(LatexIndex, ContextsAreDistinctAndLeaveTheOtherFixedPagesFree) {
  // Pages of the help file that are not index entries: the ASCII table, the mouse dialog, the
  // contents and the overview pages of the help commands. An index entry on one of them would
  // open the wrong page.
  const std::set<uint16_t> notIndex = {5, 31, 33, 44, 45, 46, 47, 48};
  std::set<uint16_t> contexts;
  for (const TLatexIndexEntry& e : LatexIndex) {
    SCOPED_TRACE(e.Name);
    EXPECT_TRUE(contexts.insert(e.Context).second);
    EXPECT_GE(e.Context, 3);
    EXPECT_LE(e.Context, 652);
    EXPECT_EQ(notIndex.count(e.Context), 0u);
  }
}

TEST(LatexIndex, EntriesThatTheProgramShowsElsewhereKeepTheirContexts) {
  const struct {
    const char* Name;
    uint16_t Context;
  } cases[] = {{"Einzeichenbefehle", 49},
               {"pagestyles", 38},
               {"About", 6},
               {"Calculator", 3},
               {"Calendar", 4}};
  for (const auto& c : cases) EXPECT_EQ(ContextOf(c.Name), c.Context) << c.Name;
}

TEST(LatexHelpContext, ExactNamesSingleCharactersAndNothingElse) {
  const struct {
    std::string Word;
    uint16_t Context;
  } cases[] = {
      {"section*", ContextOf("section*")},
      {"section", ContextOf("section")},
      {"Section", 0},  // letter case counts
      {"SECTION*", 0},
      {"Delta", ContextOf("Delta")},
      {"delta", ContextOf("delta")},
      {"\\", hcSingleCharacterCommands},
      {"3", hcSingleCharacterCommands},
      {"{", hcSingleCharacterCommands},
      {"~", hcSingleCharacterCommands},
      {"'", hcSingleCharacterCommands},
      {"S", ContextOf("S")},  // a one-letter name of the index, not a single-character command
      {"a", 0},
      {"4", 0},
      {"*", 0},
      {"\\\\", 0},
      {"", 0},
      {"sectio", 0},
      {"section**", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LatexHelpContext(c.Word), c.Context) << c.Word;
  EXPECT_NE(ContextOf("section*"), 0);
  EXPECT_NE(ContextOf("section*"), ContextOf("section"));
}

TEST(LatexIndexLowerBound, FindsTheFirstNameNotLessWithoutRegardToCase) {
  const struct {
    std::string Word;
    size_t Prefix;
    std::string Expected;
  } cases[] = {
      {"", std::string_view::npos, "AA"},
      {"a", std::string_view::npos, "AA"},
      {"sec", std::string_view::npos, "sec"},
      {"SECT", std::string_view::npos, "section"},
      {"sectionz", std::string_view::npos, "setcounter"},
      {"zeta", std::string_view::npos, "zeta"},
      {"zz", std::string_view::npos, "zeta"},  // after every name: the last entry
      {"~", std::string_view::npos, "zeta"},
      {"delta", std::string_view::npos, "Delta"},  // equal in upper case: the first of them
      {"ta", 2, "tabbing"},                        // only the first two letters count
      {"TB", 2, "telephone"},
  };
  for (const auto& c : cases) {
    const size_t found = LatexIndexLowerBound(c.Word, c.Prefix);
    ASSERT_LT(found, LatexIndex.size());
    EXPECT_EQ(std::string(LatexIndex[found].Name), c.Expected) << c.Word;
  }
  EXPECT_EQ(LatexIndexLowerBound("sec"), IndexOf("sec"));
}

}  // namespace
