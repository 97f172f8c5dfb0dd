/*
 * Compiles help source text and checks both outcomes: bytes that THelpFile can read, or a list of
 * messages. Good source goes through Open, and Lines lays out a topic at a chosen width, so that
 * text, wrapping and reference places can be compared. Bad source must give messages that start
 * with file name and line number, in line order, and no bytes.
 */
#include "tv/help/help_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tv/help/help_file.h"
#include "tv/objects/memory_stream.h"

namespace {

std::unique_ptr<THelpFile> Open(const THelpCompileResult& result) {
  return std::make_unique<THelpFile>(std::make_unique<TMemoryStream>(result.Bytes));
}

std::vector<std::string> Lines(const THelpTopic& topic, int width) {
  std::vector<std::string> out;
  for (int i = 0; i < topic.NumLines(width); ++i) out.push_back(topic.GetLine(i, width));
  return out;
}

using Strings = std::vector<std::string>;

TEST(HelpSourceTest, CompiledSourceReadsBackAsWritten) {
  // Mixes both line endings, trailing blanks, a tab and references to a topic defined further
  // down. Empty lines at the start and end of a topic vanish, while the two in the middle stay.
  const char* source =
      "; the help of a small program\r\n"
      "\n"
      ".topic Index = 33\r\n"
      ".title Übersicht\n"
      "\n"
      "Die Hilfe zu {Dateien:Datei} und\n"
      "zu {Datei}.   \n"
      "\n"
      "\n"
      " F3\tÖffnen\n"
      " F2   {Speichern:Datei}\n"
      "Literale {{Klammern} bleiben.\n"
      "\n"
      ".topic Datei = 100, Dateidialog = 101\n"
      "Zurück zum {Index}.\n"
      "\n";
  THelpCompileResult result = CompileHelpSource(source, "test.txt");
  ASSERT_TRUE(result.Ok()) << result.Errors[0];
  EXPECT_EQ(result.TopicCount, 2);
  auto file = Open(result);
  ASSERT_EQ(file->Status, hfOk);
  EXPECT_EQ(file->Contexts(), (std::vector<uint16_t>{33, 100, 101}));

  auto index = file->GetTopic(33);
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->Title(), "Übersicht");
  // Source lines of a wrapping paragraph are joined by one blank; lines that start with a blank
  // are kept. The tab runs to column 8, so " F3" is followed by 5 blanks, and "{{" gives a single
  // brace.
  EXPECT_EQ(Lines(*index, 80),
            (Strings{"Die Hilfe zu Dateien und zu Datei.", "", "", " F3     Öffnen",
                     " F2   Speichern", "Literale {Klammern} bleiben."}));
  EXPECT_EQ(Lines(*index, 16),
            (Strings{"Die Hilfe zu", "Dateien und zu", "Datei.", "", "", " F3     Öffnen",
                     " F2   Speichern", "Literale", "{Klammern}", "bleiben."}));
  ASSERT_EQ(index->NumCrossRefs(), 3);
  const THelpRefPlace expected[] = {{1, 0, 7, 100}, {2, 0, 5, 100}, {6, 6, 9, 100}};
  for (int i = 0; i < 3; ++i) {
    const THelpRefPlace got = index->GetCrossRef(i, 16);
    EXPECT_EQ((std::vector<int>{got.Line, got.Column, got.Length, got.Target}),
              (std::vector<int>{expected[i].Line, expected[i].Column, expected[i].Length,
                                expected[i].Target}))
        << "ref " << i;
  }

  // Both contexts of the second topic show it; its title is its first name.
  for (uint16_t context : {100, 101}) {
    auto topic = file->GetTopic(context);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->Title(), "Datei");
    EXPECT_EQ(Lines(*topic, 80), (Strings{"Zurück zum Index."}));
    EXPECT_EQ(topic->GetCrossRef(0, 80).Target, 33);
  }
}

TEST(HelpSourceTest, ErrorsNameFileAndLine) {
  struct Case {
    const char* source;
    const char* error;  // expected start of the first message
  };
  const Case cases[] = {
      {".topic A = 1\nSiehe {B}.\n", "h.txt:2: cross-reference to unknown topic 'B'"},
      {".topic A = 1\n.topic B = 2\n\n{Text:C}\n", "h.txt:4: cross-reference to unknown topic 'C'"},
      {".topic A = 1\ntext\n.topic B = 1\n",
       "h.txt:3: duplicate context number 1 (first defined at line 1)"},
      {".topic A = 1, B = 1\n", "h.txt:1: duplicate context number 1"},
      {".topic A = 1\n.topic A = 2\n",
       "h.txt:2: duplicate topic name 'A' (first defined at line 1)"},
      {".topic A\n", "h.txt:1: malformed topic header"},
      {".topic\n", "h.txt:1: malformed topic header"},
      {".topic A = x1\n", "h.txt:1: malformed topic header: 'x1' is not a context number"},
      {".topic A = 0\n", "h.txt:1: malformed topic header: context number 0"},
      {".topic A = 65536\n", "h.txt:1: malformed topic header: context number 65536"},
      {".topic A B = 3\n", "h.txt:1: malformed topic header: invalid topic name 'A B'"},
      {".topicA = 3\n", "h.txt:1: malformed topic header"},
      {"\nfrüher Text\n.topic A = 1\n", "h.txt:2: text before the first topic header"},
      {".topic A = 1\nein {offener Verweis\n", "h.txt:2: unterminated cross-reference"},
      {".topic A = 1\n{:A}\n", "h.txt:2: empty cross-reference"},
      {".topic A = 1\nText\n.title Zu spät\n", "h.txt:3: '.title' must directly follow"},
      {"; nur ein Kommentar\n", "h.txt:1: no topics"},
  };
  for (const Case& c : cases) {
    THelpCompileResult result = CompileHelpSource(c.source, "h.txt");
    // Must stop the test here, as the next check reads the first message.
    ASSERT_FALSE(result.Ok()) << c.source;
    // rfind with position 0 can match only at the very start, so this compares a prefix and the
    // message may go on.
    EXPECT_EQ(result.Errors[0].rfind(c.error, 0), 0u) << result.Errors[0];
    EXPECT_TRUE(result.Bytes.empty());
  }
}

TEST(HelpSourceTest, AllErrorsAreReportedInLineOrder) {
  THelpCompileResult result =
      CompileHelpSource(".topic A = 1\n{X}\n.topic B = 1\n{Y}\n.topic A = 3\n", "h.txt");
  ASSERT_EQ(result.Errors.size(), 4u);
  EXPECT_EQ(result.Errors[0].rfind("h.txt:2:", 0), 0u);
  EXPECT_EQ(result.Errors[1].rfind("h.txt:3:", 0), 0u);
  EXPECT_EQ(result.Errors[2].rfind("h.txt:4:", 0), 0u);
  EXPECT_EQ(result.Errors[3].rfind("h.txt:5:", 0), 0u);
}

}  // namespace
