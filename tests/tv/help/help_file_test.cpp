/*
 * Writes help files in memory with THelpFileWriter and opens them with THelpFile, which hands out
 * topics by context number. OpenBytes opens any byte string, so a test can take a good file, often
 * that of SampleFile, change bytes in it and open the result. Status ties the tests together: it
 * is hfOk after a good open, an error if the start or the index is broken, and hfBadTopic once a
 * bad record is read. The generated inputs go through Exercise, which lays out the topics it can
 * get.
 */
#include "tv/help/help_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tv/objects/memory_stream.h"

namespace {

std::unique_ptr<THelpFile> OpenBytes(const std::string& bytes) {
  return std::make_unique<THelpFile>(std::make_unique<TMemoryStream>(bytes));
}

THelpTopic MakeTopic(const std::string& title, const std::string& body, uint16_t target) {
  THelpTopic topic(title);
  topic.AddParagraph(body, true);
  topic.AddParagraph(" kept line\n another", false);
  // Marks the first 4 bytes of the body, or all of a shorter one, so the reference ends inside the
  // first paragraph; the writer refuses one that spans two.
  topic.AddCrossRef(0, static_cast<uint16_t>(std::min<size_t>(body.size(), 4)), target);
  return topic;
}

// A small help file: "Start" under 5 and 7, "Mitte" under 100, "Ende" under 40000.
std::string SampleFile() {
  THelpFileWriter w;
  const uint16_t start[] = {7, 5};
  const uint16_t middle[] = {100};
  const uint16_t end[] = {40000};
  // Contexts go in as 100, 7, 5, 40000, so reading them back sorted shows that the order of adding
  // does not matter. The target 40000 is not in the file yet, and the writer takes it all the
  // same.
  EXPECT_TRUE(w.AddTopic(middle, MakeTopic("Mitte", "Mitte des Textes", 40000)));
  EXPECT_TRUE(w.AddTopic(start, MakeTopic("Start", "Beginn der Hilfe", 100)));
  EXPECT_TRUE(w.AddTopic(end, MakeTopic("Ende", "Ende ohne Wörter", 5)));
  return w.Bytes();
}

void ExpectNoHelpPage(const THelpTopic* topic) {
  // A null topic ends only this helper, not the test that called it.
  ASSERT_NE(topic, nullptr);
  EXPECT_EQ(topic->Title(), kNoHelpTitle);
  EXPECT_EQ(topic->GetLine(0, 80), kNoHelpText);
  EXPECT_EQ(topic->NumCrossRefs(), 0);
}

TEST(HelpFileTest, WrittenTopicsAreReadBackByContext) {
  auto file = OpenBytes(SampleFile());
  ASSERT_EQ(file->Status, hfOk);
  EXPECT_EQ(file->Contexts(), (std::vector<uint16_t>{5, 7, 100, 40000}));

  for (uint16_t context : {5, 7}) {
    auto topic = file->GetTopic(context);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->Title(), "Start");
    EXPECT_EQ(topic->NumParagraphs(), 2u);
    EXPECT_TRUE(topic->ParagraphWraps(0));
    EXPECT_FALSE(topic->ParagraphWraps(1));
    EXPECT_EQ(topic->GetLine(0, 80), "Beginn der Hilfe");
    EXPECT_EQ(topic->GetLine(2, 80), " another");
    ASSERT_EQ(topic->NumCrossRefs(), 1);
    EXPECT_EQ(topic->GetCrossRef(0, 80).Target, 100);
    EXPECT_EQ(topic->GetCrossRef(0, 80).Length, 4);
  }
  auto last = file->GetTopic(40000);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Title(), "Ende");
  // "Ende ohne" needs 9 columns and "ohne Wörter" 11, so at width 8 each word gets its own line.
  EXPECT_EQ(last->GetLine(0, 8), "Ende");
  EXPECT_EQ(last->GetLine(1, 8), "ohne");
  EXPECT_EQ(last->GetLine(2, 8), "Wörter");
  EXPECT_EQ(file->Status, hfOk);
}

TEST(HelpFileTest, ContextZeroAndUnknownContextsGiveTheNoHelpPage) {
  auto file = OpenBytes(SampleFile());
  ASSERT_EQ(file->Status, hfOk);
  // Besides 0, the values lie before, between, right beside and after the stored 5, 7, 100 and
  // 40000, so a lookup that settles for the nearest entry would be caught.
  for (uint16_t context : {0, 1, 6, 99, 101, 39999, 65535}) {
    SCOPED_TRACE(context);
    ExpectNoHelpPage(file->GetTopic(context).get());
  }
  // An unknown context is an answer, not an error, and the file stays usable.
  EXPECT_EQ(file->Status, hfOk);
  EXPECT_TRUE(file->HasContext(100));
  EXPECT_FALSE(file->HasContext(0));
}

TEST(HelpFileTest, IndexLookupFindsEveryTopicOfALargeFile) {
  std::mt19937 random(7);
  std::vector<uint16_t> contexts;
  THelpFileWriter w;
  while (contexts.size() < 700) {
    // The remainder is 0 to 65534, so adding 1 gives 1 to 65535 and leaves out context 0, which
    // the writer refuses.
    const auto c = static_cast<uint16_t>(random() % 65535 + 1);
    const uint16_t one[] = {c};
    // A number drawn twice is refused and another is drawn, so the loop ends with 700 different
    // contexts. Each title carries its own context, which makes a wrong hit visible.
    if (w.AddTopic(one, MakeTopic("T" + std::to_string(c), "Seite " + std::to_string(c), c))) {
      contexts.push_back(c);
    }
  }
  auto file = OpenBytes(w.Bytes());
  ASSERT_EQ(file->Status, hfOk);
  for (uint16_t c : contexts) {
    auto topic = file->GetTopic(c);
    ASSERT_NE(topic, nullptr);
    ASSERT_EQ(topic->Title(), "T" + std::to_string(c));
  }
}

TEST(HelpFileTest, WriterRefusesWhatTheFormatCannotHold) {
  THelpFileWriter w;
  THelpTopic good = MakeTopic("A", "Text", 1);
  const uint16_t one[] = {1}, zero[] = {0}, twice[] = {2, 2}, none[] = {3};
  EXPECT_TRUE(w.AddTopic(one, good));
  EXPECT_FALSE(w.AddTopic(one, good));                                 // context taken
  EXPECT_FALSE(w.AddTopic(zero, good));                                // context 0
  EXPECT_FALSE(w.AddTopic(twice, good));                               // same context twice
  EXPECT_FALSE(w.AddTopic(std::span<const uint16_t>(none, 0), good));  // no context
  THelpTopic bad("B");
  bad.AddParagraph("eins", true);
  bad.AddParagraph("zwei", true);
  // Covers bytes 2 up to 6, but "eins" ends at 4; paragraphs follow each other without a gap in
  // the offsets.
  bad.AddCrossRef(2, 4, 1);  // spans two paragraphs
  // The array now passes its context 3, which is still free, so only the topic itself can be the
  // reason for the refusal.
  EXPECT_FALSE(w.AddTopic(none, bad));
  EXPECT_FALSE(w.AddTopic(none, THelpTopic(std::string(70000, 'x'))));  // title too long
  // None of the refused calls left anything behind in the writer.
  auto file = OpenBytes(w.Bytes());
  EXPECT_EQ(file->Contexts(), (std::vector<uint16_t>{1}));
}

TEST(HelpFileTest, FilesOnDiskAndOpenErrors) {
  // The process id keeps test runs that go on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("zolt_help_file_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "ZOLT.HLP").string();

  THelpFileWriter w;
  const uint16_t one[] = {42};
  ASSERT_TRUE(w.AddTopic(one, MakeTopic("Datei", "Von der Platte", 42)));
  ASSERT_TRUE(w.WriteFile(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  {
    THelpFile file(path);
    ASSERT_EQ(file.Status, hfOk);
    auto topic = file.GetTopic(42);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->Title(), "Datei");
  }
  EXPECT_EQ(THelpFile((dir / "missing.hlp").string()).Status, hfOpenError);
  EXPECT_EQ(THelpFile(std::unique_ptr<TStream>()).Status, hfOpenError);
  auto failed = std::make_unique<TMemoryStream>(w.Bytes());
  // The bytes are good and only the stream is in error, so the expected hfOpenError does not
  // depend on the contents.
  failed->Error(stReadError, 0);
  EXPECT_EQ(THelpFile(std::move(failed)).Status, hfOpenError);
  // Missing parent directories are not created; the write fails.
  EXPECT_FALSE(w.WriteFile((dir / "no" / "such" / "dir.hlp").string()));

  struct Case {
    const char* name;
    std::string bytes;
    int status;
  };
  std::string wrongVersion = w.Bytes();
  // The version follows the 8 bytes of the signature.
  wrongVersion[8] = 2;
  std::string hugeCount = w.Bytes();
  // The index count becomes 4294967295, far more entries than the file has bytes for.
  hugeCount[12] = hugeCount[13] = hugeCount[14] = hugeCount[15] = '\xFF';
  const Case cases[] = {
      {"empty", "", hfBadSignature},
      {"short", "ZOLTHLP", hfBadSignature},
      {"other file", std::string(64, 'A'), hfBadSignature},
      {"wrong version", wrongVersion, hfBadSignature},
      {"huge index count", hugeCount, hfBadIndex},
      {"cut record", w.Bytes().substr(0, w.Bytes().size() - 1), hfBadIndex},
  };
  for (const Case& c : cases) {
    auto file = OpenBytes(c.bytes);
    EXPECT_EQ(file->Status, c.status) << c.name;
    EXPECT_EQ(file->GetTopic(42), nullptr) << c.name;
    // Even context 0 gives null here: the no-help page comes only from a file that opened well.
    EXPECT_EQ(file->GetTopic(0), nullptr) << c.name;
  }
  std::filesystem::remove_all(dir);
}

TEST(HelpFileTest, DamagedTopicRecordIsAnErrorNotAPage) {
  std::string bytes = SampleFile();
  // The record of the first index entry (context 5): its paragraph count is made huge.
  const size_t offset =
      static_cast<unsigned char>(bytes[20]) | static_cast<unsigned char>(bytes[21]) << 8;
  // The low byte is enough, since the title "Start" is only 5 bytes long.
  const size_t titleLength = static_cast<unsigned char>(bytes[offset]);
  // The title has a two-byte length in front, so with 5 bytes of title the count begins at offset
  // + 7.
  bytes[offset + 2 + titleLength] = '\xFF';
  bytes[offset + 3 + titleLength] = '\xFF';
  auto file = OpenBytes(bytes);
  // Opening does not notice the damage; it shows only when the record is read.
  ASSERT_EQ(file->Status, hfOk);
  EXPECT_EQ(file->GetTopic(5), nullptr);
  EXPECT_EQ(file->Status, hfBadTopic);
  EXPECT_EQ(file->GetTopic(100), nullptr);  // a file in error gives no more topics
}

// Reads everything a viewer would read from a file; must never crash, hang or read past data.
void Exercise(const std::string& bytes, std::mt19937& random) {
  auto file = OpenBytes(bytes);
  if (file->Status != hfOk) {
    EXPECT_EQ(file->GetTopic(1), nullptr);
    return;
  }
  std::vector<uint16_t> contexts = file->Contexts();
  // Context 0 and a random number, which is mostly not in the index, also take the path to the
  // no-help page.
  contexts.push_back(0);
  contexts.push_back(static_cast<uint16_t>(random()));
  for (uint16_t c : contexts) {
    auto topic = file->GetTopic(c);
    if (!topic) {
      // Null must come with an error status, because a context that is merely unknown gives a
      // page.
      EXPECT_NE(file->Status, hfOk);
      return;
    }
    for (int width : {1, 7, 60}) {
      const int lines = topic->NumLines(width);
      // The text is dropped; what counts is that the call stays inside the data at each width.
      for (int i = 0; i < lines; ++i) topic->GetLine(i, width);
      for (int i = 0; i < topic->NumCrossRefs(); ++i) {
        const THelpRefPlace place = topic->GetCrossRef(i, width);
        EXPECT_LT(place.Line, lines);
        EXPECT_LE(place.Column + place.Length, width);
      }
    }
  }
}

TEST(HelpFileTest, GeneratedInputsGiveAnErrorStatusNeverACrash) {
  const std::string good = SampleFile();
  // The fixed seed makes each run the same. Exercise draws from the same generator, so a failing
  // round can be repeated only by running the loop from its start.
  std::mt19937 random(12345);

  // Every proper prefix is refused when the file is opened.
  for (size_t length = 0; length < good.size(); ++length) {
    auto file = OpenBytes(good.substr(0, length));
    EXPECT_NE(file->Status, hfOk) << "prefix " << length;
  }
  // Bytes changed at random places, and 16/32-bit fields set to huge or odd values.
  for (int round = 0; round < 3000; ++round) {
    // Each round starts from the good file, so damage does not pile up and many fields stay
    // plausible enough to get past the first checks.
    std::string bytes = good;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int k = 0; k < changes; ++k) {
      const size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0:
          bytes[at] = static_cast<char>(random());
          break;
        case 1:
          bytes[at] = '\xFF';
          if (at + 1 < bytes.size()) bytes[at + 1] = '\xFF';
          break;
        case 2:
          for (size_t j = at; j < std::min(bytes.size(), at + 4); ++j) bytes[j] = '\xFF';
          break;
        default:
          // Moves a count, length or offset by just one, which is harder to notice than a huge
          // value; 0xFF wraps to 0.
          bytes[at] = static_cast<char>(bytes[at] + 1);
          break;
      }
    }
    // The new length can be anything from 0 to the full size, so some rounds cut nothing.
    if (random() % 5 == 0) bytes.resize(random() % (bytes.size() + 1));
    if (random() % 7 == 0) bytes += std::string(random() % 40, static_cast<char>(random()));
    Exercise(bytes, random);
  }
  // Random bytes behind a valid signature and version.
  for (int round = 0; round < 1000; ++round) {
    // Keeping these 10 bytes gets the random rest past the signature check and into the code that
    // reads the index.
    std::string bytes = good.substr(0, 10);
    const size_t length = random() % 200;
    for (size_t j = 0; j < length; ++j) bytes.push_back(static_cast<char>(random()));
    Exercise(bytes, random);
  }
}

}  // namespace
