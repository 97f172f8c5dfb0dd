// Reading text-block files from disk: the size limits, large files, and files that cannot be
// read; the program's list replaced by every load.
#include "textblocks/text_block_file.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/textblocks/text_block_printing.h"
#include "textblocks/text_blocks.h"

namespace {

// Gives each test a temporary directory of its own, removed with its contents afterwards. The
// tests write raw bytes there and hand the path to one of two readers: ReadTextBlockFile fills a
// list the caller owns, ReadTextBlocks the global TextBlocks. That global outlives a test, so
// teardown frees it too.
class TextBlockFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so this must be a writable array, not a pointer to a
    // literal.
    char pattern[] = "/tmp/zolt-textblocks-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    FreeTextBlocks();
    std::filesystem::remove_all(dir_);
  }
  // The unnamed stream is destroyed at the end of its statement, so the bytes are flushed before
  // the path is returned. An existing file is truncated.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(TextBlockFileTest, ShortFilesHoldNoBlocksAndAreNoFailure) {
  struct Case {
    std::string bytes;
    TextBlockList expected;
  };
  const Case cases[] = {
      {"", {}},
      {"\"a\"\"b\"", {}},  // 6 bytes: too short to be read at all
      {"\"a\" \"b\"", {{"a", "b"}}},
      {"\"a\" \"bc\"", {{"a", "bc"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    TextBlockList blocks;
    EXPECT_TRUE(ReadTextBlockFile(Write("short.tbs", c.bytes), blocks));
    EXPECT_EQ(blocks, c.expected);
  }
}

TEST_F(TextBlockFileTest, AFileOverSixtyFourKilobytesIsReadWhole) {
  // With the line break and "Ende" the text has 70006 bytes, past 65536; the second pair shows
  // that reading goes on behind it.
  std::string text(70000, 'x');
  text += "\r\nEnde";
  TextBlockList blocks;
  ASSERT_TRUE(
      ReadTextBlockFile(Write("big.tbs", "\"a\" \"" + text + "\" \"z\" \"letzter\""), blocks));
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].Text, text);
  EXPECT_EQ(blocks[1], (TextBlockEntry{"z", "letzter"}));
}

TEST_F(TextBlockFileTest, WhatCannotBeReadIsAFailureAndLeavesTheListAsItWas) {
  std::filesystem::create_directory(dir_ / "ordner.tbs");
  const std::string fifo = (dir_ / "pipe.tbs").string();
  // No writer ever opens this pipe, so a plain blocking open for reading would wait forever.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path :
       {(dir_ / "fehlt.tbs").string(), (dir_ / "ordner.tbs").string(), fifo}) {
    SCOPED_TRACE(path);
    TextBlockList blocks = {{"alt", "bleibt"}};
    EXPECT_FALSE(ReadTextBlockFile(path, blocks));  // a pipe neither hangs nor counts as read
    EXPECT_EQ(blocks, (TextBlockList{{"alt", "bleibt"}}));
  }
}

TEST_F(TextBlockFileTest, EveryReadReplacesTheProgramsBlocks) {
  const std::string path = Write("ZOLT.TBS", "\"a\" \"1\" \"b\" \"2\"");
  ASSERT_TRUE(ReadTextBlocks(path));
  ASSERT_EQ(TextBlocks.size(), 2u);
  Write("ZOLT.TBS", "\"c\" \"3\"");
  ASSERT_TRUE(ReadTextBlocks(path));
  EXPECT_EQ(TextBlocks, (TextBlockList{{"c", "3"}}));
  // Unlike ReadTextBlockFile, a failed ReadTextBlocks empties its list.
  std::filesystem::remove(path);
  EXPECT_FALSE(ReadTextBlocks(path));
  EXPECT_TRUE(TextBlocks.empty());
}

}  // namespace
