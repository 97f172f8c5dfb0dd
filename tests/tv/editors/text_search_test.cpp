#include "tv/editors/text_search.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
std::vector<size_t> AllMatches(const TextBuffer& text, const TextSearch& search) {
  std::vector<size_t> found;
  for (auto pos = search.FindNext(text, 0); pos; pos = search.FindNext(text, *pos + 1)) {
    found.push_back(*pos);
  }
  return found;
}
}  // namespace

TEST(TextSearch, CaseAndWholeWordRules) {
  struct Case {
    std::string text;
    bool cp437;
    std::string pattern;  // UTF-8
    bool case_sensitive, whole_words;
    std::vector<size_t> matches;
  };
  const Case cases[] = {
      {"Abc abc aBC", false, "abc", true, false, {4}},
      {"Abc abc aBC", false, "abc", false, false, {0, 4, 8}},
      {"Maße MASSE", false, "maße", false, false, {0}},
      {"\xC3\x9C"
       "bel \xC3\xBC"
       "bel",
       false,
       "übel",
       false,
       false,
       {0, 6}},
      {"\xC3\x9C"
       "bel \xC3\xBC"
       "bel",
       false,
       "übel",
       true,
       false,
       {6}},
      {"\x9A"
       "bel \x81"
       "bel",
       true,
       "übel",
       false,
       false,
       {0, 5}},
      {"\x9A"
       "bel \x81"
       "bel",
       true,
       "Übel",
       true,
       false,
       {0}},
      {"cat concat cat_x cat.", false, "cat", true, true, {0, 17}},
      {"Kätzchen kätz Kätz", false, "kätz", false, true, {10, 16}},
      // Umlauts are word characters: "ab" inside "äab" is no whole word.
      {"\xC3\xA4"
       "ab ab",
       false,
       "ab",
       true,
       true,
       {5}},
      {"\x84"
       "ab ab",
       true,
       "ab",
       true,
       true,
       {4}},
      {"aaa", false, "aa", true, false, {0, 1}},
      {"x", false, "", true, false, {}},
      {"price 5 \x80", true, "€", true, false, {}},  // not representable in code page 437
      {"a\r\nb a\r\nb", false, "a\r\nb", true, false, {0, 5}},
  };
  for (const Case& c : cases) {
    for (size_t gap : {1u, 4u, 64u}) {
      TextBuffer text(gap);
      text.Load(c.text);
      if (c.cp437) text.SetEncoding(TextEncoding::Cp437);
      // Put the gap in the middle so matches straddle it.
      text.Insert(text.Length() / 2, "");
      text.Contiguous(0, text.Length() / 2);
      TextSearch search(text, c.pattern, c.case_sensitive, c.whole_words);
      EXPECT_EQ(AllMatches(text, search), c.matches)
          << "'" << c.text << "' / '" << c.pattern << "' gap " << gap;
    }
  }
}

TEST(TextSearch, MatchAcrossTheGapAndFromAnOffset) {
  TextBuffer text(1);
  text.Load("one two three two");
  text.Insert(6, "o");  // gap inside the first "two" -> "one twoo three two"
  TextSearch search(text, "TWO", false, false);
  EXPECT_EQ(search.FindNext(text, 0), std::optional<size_t>(4));
  EXPECT_EQ(search.FindNext(text, 5), std::optional<size_t>(15));
  EXPECT_EQ(search.FindNext(text, 16), std::nullopt);
  EXPECT_EQ(search.Length(), 3u);
  TextSearch whole(text, "two", true, true);
  EXPECT_EQ(whole.FindNext(text, 0), std::optional<size_t>(15));
}

// The scan looks for one byte of the pattern (the rarest, not always the first) and compares the
// rest on either side of the gap: matches at the text's ends and with the gap at every position
// in and around them are all found, and none more.
TEST(TextSearch, SameMatchesWhereverTheGapIs) {
  struct Case {
    std::string text;
    std::string pattern;  // UTF-8
    bool case_sensitive, whole_words;
    std::vector<size_t> matches;
  };
  const Case cases[] = {
      {"Textex", "ex", false, false, {1, 4}},    // anchor 'x' second: a match at the end
      {"xe text", "XE", false, false, {0}},      // at the start, other case
      {"the end", "the end", true, false, {0}},  // the whole text
      {"Ende ENDE ende", "ende", false, true, {0, 5, 10}},
      {"Ende ENDE ende", "Ende", true, false, {0}},
      {"\xC3\x84rger \xC3\xA4rger", "ärger", false, false, {0, 7}},  // umlaut as first letter
      {"Stra\xC3\x9F"
       "e STRASSE",
       "STRAßE",
       false,
       false,
       {0}},                                 // ß has no capital of its size
      {"a{b} {b}", "{b}", true, true, {5}},  // braces are no word characters
      {"zz zzz", "zz", true, true, {0}},
      {"zzz", "zz", false, false, {0, 1}},
      {"ab", "abc", false, false, {}},  // longer than the text
  };
  for (const Case& c : cases) {
    for (size_t gap = 0; gap <= c.text.size(); ++gap) {
      TextBuffer text(1);
      text.Load(c.text);
      text.Insert(gap, "x");  // an edit at gap leaves the gap there
      text.Erase(gap, 1);
      ASSERT_EQ(text.FrontPart().size(), gap);
      TextSearch search(text, c.pattern, c.case_sensitive, c.whole_words);
      EXPECT_EQ(AllMatches(text, search), c.matches)
          << "'" << c.text << "' / '" << c.pattern << "' gap at " << text.FrontPart().size();
    }
  }
}
