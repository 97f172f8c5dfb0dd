/*
 * Tests what TStream offers on top of raw bytes, using a memory stream so that the output can be
 * compared directly. Numbers and strings have a fixed byte form, and objects are written as a type
 * id followed by their own data, with children nested inside. The first error sticks in Status and
 * ErrorInfo and blocks further work until Reset. The fixture registers the test classes first,
 * since Put and Get need them, and checks for leaked nodes at the end.
 */
#include "tv/objects/stream.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/tv/objects/test_objects.h"
#include "tv/objects/memory_stream.h"

using objects_test::TTestNode;
using objects_test::TUnregistered;

namespace {

class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override { objects_test::RegisterTestTypes(); }
  void TearDown() override { EXPECT_EQ(TTestNode::live, 0); }
};

TEST_F(StreamTest, NumbersAndStringsAreLittleEndianAndLengthPrefixed) {
  TMemoryStream s;
  s.WriteU8(0x12);
  s.WriteU16(0x3456);
  s.WriteI16(-2);
  s.WriteU32(0x789ABCDE);
  s.WriteI32(-5);
  s.WriteStr("abc");
  s.WriteStr("");
  // Low bytes come first and negative numbers are in two's complement, so -2 is FE FF. The empty
  // string is a single zero length byte.
  const std::vector<uint8_t> expected = {0x12, 0x56, 0x34, 0xFE, 0xFF, 0xDE, 0xBC, 0x9A, 0x78,
                                         0xFB, 0xFF, 0xFF, 0xFF, 3,    'a',  'b',  'c',  0};
  EXPECT_EQ(s.Data(), expected);

  s.Seek(0);
  EXPECT_EQ(s.ReadU8(), 0x12);
  EXPECT_EQ(s.ReadU16(), 0x3456);
  EXPECT_EQ(s.ReadI16(), -2);
  EXPECT_EQ(s.ReadU32(), 0x789ABCDEu);
  EXPECT_EQ(s.ReadI32(), -5);
  EXPECT_EQ(s.ReadStr(), "abc");
  EXPECT_EQ(s.ReadStr(), "");
  EXPECT_EQ(s.Status, stOk);
  EXPECT_EQ(s.Remaining(), 0);
}

TEST_F(StreamTest, LongStringsAreCutWithoutSplittingUtf8) {
  struct Case {
    std::string text;
    size_t written;
  };
  // The length is one byte, so at most 255 bytes of text are stored. After 254 letters only one
  // byte is left, which puts the start of the next character right at the limit.
  const std::string a254(254, 'a');
  const Case cases[] = {
      {std::string(300, 'x'), 255},
      {std::string(255, 'x'), 255},
      {a254 + "\xC3\xBC"
              "rest",
       254},                                      // ü would straddle byte 255
      {std::string(253, 'a') + "\xC3\xBC", 255},  // ü ends exactly at 255
      {a254 + "\xE2\x82\xAC", 254},               // € would straddle
      {a254 + "\x81\x81\x81", 255},               // code page 437 bytes are kept
      {a254 + "\xC3"
              "x",
       255},  // a lone lead byte is just a byte
  };
  for (const Case& c : cases) {
    TMemoryStream s;
    s.WriteStr(c.text);
    ASSERT_EQ(s.Data().size(), 1 + c.written) << c.text.size();
    EXPECT_EQ(s.Data()[0], c.written);
    s.Seek(0);
    EXPECT_EQ(s.ReadStr(), c.text.substr(0, c.written));
  }
}

TEST_F(StreamTest, ReadPastEndGivesZerosAndKeepsTheFirstError) {
  TMemoryStream s(objects_test::Bytes("\x01\x02\x03"));
  EXPECT_EQ(s.ReadU32(), 0x030201u);  // the missing fourth byte reads as zero
  EXPECT_EQ(s.Status, stReadError);
  EXPECT_EQ(s.Remaining(), 0);
  // A later error must not replace the first one, so neither stWriteError nor 7 is kept.
  s.Error(stWriteError, 7);
  EXPECT_EQ(s.Status, stReadError);
  EXPECT_EQ(s.ErrorInfo, 0);
  EXPECT_EQ(s.ReadStr(), "");
  EXPECT_EQ(s.ReadU16(), 0);

  // Reset has to come before Seek, because a stream in error ignores seeks.
  s.Reset();
  s.Seek(0);
  EXPECT_EQ(s.ReadU16(), 0x0201);
  EXPECT_EQ(s.Status, stOk);
}

TEST_F(StreamTest, ShortReadKeepsTheBytesThatWereThere) {
  TMemoryStream s(objects_test::Bytes("\x01\x02\x03"));
  // The nines show that the missing bytes are set to zero and not left as they were.
  uint8_t buf[5] = {9, 9, 9, 9, 9};
  s.Read(buf, 5);
  EXPECT_EQ(s.Status, stReadError);
  const uint8_t expected[5] = {1, 2, 3, 0, 0};
  EXPECT_TRUE(std::equal(buf, buf + 5, expected));
}

TEST_F(StreamTest, WritesAndReadsAfterAnErrorDoNothing) {
  TMemoryStream s;
  s.WriteU16(0x1111);
  s.Error(stWriteError, 5);
  s.WriteU16(0x2222);
  // The seek is ignored too: the position stays at 2, behind the one number written before the
  // error.
  s.Seek(0);
  EXPECT_EQ(s.GetPos(), 2);
  EXPECT_EQ(s.Data().size(), 2u);
  EXPECT_EQ(s.ErrorInfo, 5);
}

TEST_F(StreamTest, PutAndGetRoundTripNestedObjects) {
  TMemoryStream s;
  {
    TTestNode tree(1, "root", std::make_unique<TTestNode>(2, "child"));
    s.Put(&tree);
    // A null object can be stored as well; it follows the tree and is read back as null below.
    s.Put(nullptr);
  }
  // 0x31 0x75 is the type id 0x7531, or 30001. Then come the value in four bytes, the name, and
  // straight after it the child's own type id.
  const std::vector<uint8_t> head = {0x31, 0x75, 1, 0, 0, 0, 4, 'r', 'o', 'o', 't', 0x31, 0x75};
  // Must stop the test when the data is too short, as the comparison below would run past its end.
  ASSERT_GE(s.Data().size(), head.size());
  EXPECT_TRUE(std::equal(head.begin(), head.end(), s.Data().begin()));

  s.Seek(0);
  auto root = s.GetAs<TTestNode>();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->value, 1);
  EXPECT_EQ(root->name, "root");
  auto* child = dynamic_cast<TTestNode*>(root->child.get());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->name, "child");
  EXPECT_EQ(child->child, nullptr);
  EXPECT_EQ(s.Get(), nullptr);  // the stored nil
  EXPECT_EQ(s.Status, stOk);
  // The nesting counter has to return to zero, or later reads would start with part of the depth
  // used up.
  EXPECT_EQ(s.GetDepth, 0);
}

TEST_F(StreamTest, PutOfAnUnregisteredTypeIsAPutError) {
  TMemoryStream s;
  TUnregistered obj;
  s.Put(&obj);
  EXPECT_EQ(s.Status, stPutError);
  EXPECT_EQ(s.ErrorInfo, 30002);
  // The type is checked before anything is written, so a refused object leaves no stray id in the
  // stream.
  EXPECT_TRUE(s.Data().empty());
}

TEST_F(StreamTest, GetOfAnUnknownTypeIsAGetErrorWithTheId) {
  TMemoryStream s(objects_test::Bytes("\x34\x12xyz"));
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(s.Status, stGetError);
  EXPECT_EQ(s.ErrorInfo, 0x1234);
}

// A stream that records every error reported to it.
class TRecordingStream : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;
  std::vector<std::pair<int, int>> Errors;
  void Error(int code, int info) override {
    // Recorded before the base class handles it, so errors that come after the first are listed
    // too.
    Errors.emplace_back(code, info);
    TMemoryStream::Error(code, info);
  }
};

TEST_F(StreamTest, EveryErrorReachesTheOverriddenErrorMethod) {
  using Errors = std::vector<std::pair<int, int>>;
  TRecordingStream unknown(objects_test::Bytes("\x34\x12"));
  EXPECT_EQ(unknown.Get(), nullptr);
  EXPECT_EQ(unknown.Errors, (Errors{{stGetError, 0x1234}}));

  TRecordingStream put;
  TUnregistered obj;
  put.Put(&obj);
  EXPECT_EQ(put.Errors, (Errors{{stPutError, 30002}}));

  TRecordingStream past(objects_test::Bytes("a"));
  past.ReadU16();
  // Only the first report is compared, so the test does not depend on how many follow. The check
  // protects the access to element 0.
  ASSERT_FALSE(past.Errors.empty());
  EXPECT_EQ(past.Errors[0].first, stReadError);
  EXPECT_EQ(past.Status, stReadError);
  past.Reset();
  EXPECT_EQ(past.Status, stOk);
  EXPECT_EQ(past.ErrorInfo, 0);
}

TEST_F(StreamTest, HalfReadObjectsAreDeleted) {
  TMemoryStream full;
  TTestNode tree(1, "root", std::make_unique<TTestNode>(2, "child"));
  full.Put(&tree);
  // The tree takes 25 bytes: 11 for the root up to its child, 12 for the child and 2 for the
  // closing null. Cutting at 1 to 24 stops the read inside every field in turn, and each partly
  // built node must be deleted.
  for (size_t cut = 1; cut < full.Data().size(); ++cut) {
    TMemoryStream s(std::span(full.Data().data(), cut));
    EXPECT_EQ(s.Get(), nullptr) << cut;
    EXPECT_EQ(s.Status, stReadError) << cut;
    EXPECT_EQ(TTestNode::live, 2) << cut;  // only the two of tree
    EXPECT_EQ(s.GetDepth, 0);
  }
}

TEST_F(StreamTest, DeepNestingIsRefused) {
  // Each node: type id, value, empty name, then its child.
  std::vector<uint8_t> bytes;
  // Each node announces another one inside it, and the data ends without a closing null. Getting
  // stGetError and not stReadError shows that the depth limit stops the read before the bytes run
  // out.
  for (int i = 0; i < 10000; ++i) bytes.insert(bytes.end(), {0x31, 0x75, 0, 0, 0, 0, 0});
  TMemoryStream s(bytes);
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(s.Status, stGetError);
  EXPECT_EQ(s.GetDepth, 0);

  // A tree of reasonable depth still reads.
  std::unique_ptr<TStreamable> tree;
  // Each step wraps the tree built so far, giving 40 levels that must stay below the limit.
  for (int i = 0; i < 40; ++i) tree = std::make_unique<TTestNode>(i, "n", std::move(tree));
  TMemoryStream ok;
  ok.Put(tree.get());
  ok.Seek(0);
  std::unique_ptr<TStreamable> copy(ok.Get());
  EXPECT_NE(copy, nullptr);
  EXPECT_EQ(ok.Status, stOk);
}

TEST_F(StreamTest, GetAsRefusesAnotherClass) {
  TMemoryStream s;
  TTestNode node(1, "x");
  s.Put(&node);
  s.Seek(0);
  // The node is read before its class is found to be wrong, so GetAs has to delete it; otherwise
  // TearDown would count it.
  EXPECT_EQ(s.GetAs<TUnregistered>(), nullptr);
  EXPECT_EQ(s.Status, stGetError);
}

}  // namespace
