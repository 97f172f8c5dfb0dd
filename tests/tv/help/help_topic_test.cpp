/*
 * Checks how THelpTopic breaks its paragraphs into lines for a given width and where its
 * cross-references land on them. References are added by byte offset into the text of all
 * paragraphs together, while widths and the resulting columns and lengths count characters, so the
 * umlauts in the samples tell the two apart. The width is passed with each call, which lets one
 * topic be laid out at several widths in turn.
 */
#include "tv/help/help_topic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const THelpTopic& topic, int width) {
  std::vector<std::string> out;
  for (int i = 0; i < topic.NumLines(width); ++i) out.push_back(topic.GetLine(i, width));
  return out;
}

using Strings = std::vector<std::string>;

TEST(HelpTopicTest, WrappingParagraphBreaksAtBlanksAndCountsCharacters) {
  THelpTopic topic;
  topic.AddParagraph("Das ist ein kurzer Satz mit Wörtern", true);
  struct Case {
    int width;
    Strings lines;
  };
  // The blank at a break is dropped, so no line starts with it. "ein kurzer" fills width 10
  // exactly and stays whole. Width 0 still takes one character per line, so the layout comes to an
  // end.
  const Case cases[] = {
      {100, {"Das ist ein kurzer Satz mit Wörtern"}},
      {10, {"Das ist", "ein kurzer", "Satz mit", "Wörtern"}},
      // "Wörtern" is 7 characters (8 bytes) and still fits.
      {7, {"Das ist", "ein", "kurzer", "Satz", "mit", "Wörtern"}},
      // Words wider than the line are cut at the width.
      {3, {"Das", "ist", "ein", "kur", "zer", "Sat", "z", "mit", "Wör", "ter", "n"}},
      {0, {"D", "a", "s", "i", "s", "t", "e", "i", "n", "k", "u", "r", "z", "e", "r",
           "S", "a", "t", "z", "m", "i", "t", "W", "ö", "r", "t", "e", "r", "n"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(topic, c.width), c.lines) << "width " << c.width;
    EXPECT_EQ(topic.NumLines(c.width), static_cast<int>(c.lines.size()));
  }
}

TEST(HelpTopicTest, KeptParagraphShowsLinesAsWrittenAndCutsThem) {
  THelpTopic topic;
  topic.AddParagraph(" F1   Hilfe\n F10  Menü öffnen", false);
  topic.AddParagraph("", false);
  topic.AddParagraph("Danach folgt Text.", true);
  EXPECT_EQ(Lines(topic, 40),
            (Strings{" F1   Hilfe", " F10  Menü öffnen", "", "Danach folgt Text."}));
  // Kept lines lose what goes past column 9 instead of continuing on a new line; only the wrapping
  // paragraph gets more lines.
  EXPECT_EQ(Lines(topic, 9), (Strings{" F1   Hil", " F10  Men", "", "Danach", "folgt", "Text."}));
  // At width 40 the lines are 0 to 3, so -1 and 4 lie just outside and give an empty string.
  EXPECT_EQ(topic.GetLine(-1, 40), "");
  EXPECT_EQ(topic.GetLine(4, 40), "");
}

TEST(HelpTopicTest, CrossReferencePlacesFollowTheWrapping) {
  THelpTopic topic;
  const std::string text = "Siehe auch Neue Datei und Über Öffnen.";
  topic.AddParagraph(text, true);
  topic.AddCrossRef(static_cast<uint32_t>(text.find("Neue")), 10, 30);
  topic.AddCrossRef(static_cast<uint32_t>(text.find("Öffnen")), 7, 31);  // 7 bytes, 6 columns
  ASSERT_TRUE(topic.IsValid());
  ASSERT_EQ(topic.NumCrossRefs(), 2);

  struct Case {
    int width;
    Strings lines;
    THelpRefPlace first, second;
  };
  // Places are line, column, length and target. On the 80-column line "Öffnen" starts at byte 32
  // but column 31, because the "Ü" before it takes two bytes. At width 6 "Öffnen." is one column
  // too wide, so the full stop moves to its own line.
  const Case cases[] = {
      {80, {text}, {0, 11, 10, 30}, {0, 31, 6, 31}},
      // The blank inside "Neue Datei" is no place to break.
      {14, {"Siehe auch", "Neue Datei und", "Über Öffnen."}, {1, 0, 10, 30}, {2, 5, 6, 31}},
      {12, {"Siehe auch", "Neue Datei", "und Über", "Öffnen."}, {1, 0, 10, 30}, {3, 0, 6, 31}},
      // A reference wider than the line is cut like a word; only its first part is marked.
      {6,
       {"Siehe", "auch", "Neue D", "atei", "und", "Über", "Öffnen", "."},
       {2, 0, 6, 30},
       {6, 0, 6, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(Lines(topic, c.width), c.lines);
    for (int i = 0; i < 2; ++i) {
      const THelpRefPlace want = i == 0 ? c.first : c.second;
      const THelpRefPlace got = topic.GetCrossRef(i, c.width);
      EXPECT_EQ(got.Line, want.Line) << "ref " << i;
      EXPECT_EQ(got.Column, want.Column) << "ref " << i;
      EXPECT_EQ(got.Length, want.Length) << "ref " << i;
      EXPECT_EQ(got.Target, want.Target) << "ref " << i;
    }
  }
  // An index past the last reference gives a place without length.
  EXPECT_EQ(topic.GetCrossRef(2, 80).Length, 0);
}

TEST(HelpTopicTest, CrossReferencesInKeptLinesAndAfterEmptyLines) {
  THelpTopic topic;
  topic.AddParagraph("Oben.", true);
  topic.AddParagraph("", false);
  // Taken before the paragraph is added, so it is the offset at which that paragraph will start.
  const size_t base = topic.TextLength();
  topic.AddParagraph("  Taste F1 drücken\n  Menü F10", false);
  topic.AddCrossRef(static_cast<uint32_t>(base + 8), 2, 9);    // "F1" in line 0
  // The first line has 19 bytes, its newline 1 and "  Menü " 8, which makes 28; the column is 7,
  // since "ü" counts once.
  topic.AddCrossRef(static_cast<uint32_t>(base + 28), 3, 10);  // "F10" in line 1, after "ü"
  ASSERT_TRUE(topic.IsValid());

  THelpRefPlace a = topic.GetCrossRef(0, 40), b = topic.GetCrossRef(1, 40);
  EXPECT_EQ((std::vector<int>{a.Line, a.Column, a.Length}), (std::vector<int>{2, 8, 2}));
  EXPECT_EQ((std::vector<int>{b.Line, b.Column, b.Length}), (std::vector<int>{3, 7, 3}));
  // Cut off at width 8, "F1" is not visible: it has no width on its line.
  a = topic.GetCrossRef(0, 8);
  EXPECT_EQ((std::vector<int>{a.Line, a.Column, a.Length}), (std::vector<int>{2, 8, 0}));
  b = topic.GetCrossRef(1, 8);
  // "F10" starts in column 7, the last one at width 8, so one of its three characters is left.
  EXPECT_EQ((std::vector<int>{b.Line, b.Column, b.Length}), (std::vector<int>{3, 7, 1}));
}

TEST(HelpTopicTest, ValidityOfCrossReferences) {
  auto make = [](uint32_t offset, uint16_t length) {
    THelpTopic topic;
    topic.AddParagraph("eins zwei", true);    // 0..9
    topic.AddParagraph("drei\nvier", false);  // 9..18
    // Takes any place here; whether it makes sense is asked of IsValid afterwards.
    topic.AddCrossRef(offset, length, 1);
    return topic;
  };
  EXPECT_TRUE(make(0, 9).IsValid());
  EXPECT_TRUE(make(9, 4).IsValid());
  EXPECT_TRUE(make(14, 4).IsValid());
  EXPECT_FALSE(make(0, 0).IsValid());   // no length
  EXPECT_FALSE(make(5, 6).IsValid());   // spans two paragraphs
  // The newline has an offset of its own, 13, between "drei" at 9 and "vier" at 14, and bytes 10
  // up to 15 run across it.
  EXPECT_FALSE(make(10, 5).IsValid());  // spans a line of a kept paragraph
  // Begins inside the text, but ends at 19 while the text ends at 18.
  EXPECT_FALSE(make(17, 2).IsValid());  // past the text
  // Above 2^31, so it would turn negative in a signed 32-bit integer and could slip under an upper
  // limit.
  EXPECT_FALSE(make(4000000000u, 1).IsValid());
}

}  // namespace
