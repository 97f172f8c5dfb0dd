#include "lognav/log_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The word-at-a-time searches agree with a byte-by-byte search for every range of a text with
// the searched bytes at every offset within a word, next to bytes that differ by one bit.
TEST(LogBytes, AgreeWithByteByByteSearch) {
  const std::string text =
      "ab(\n*)+x\x80\xff\t\x0b\n'))(((z...........\x0a\x01" + std::string(20, 'q') + "(";
  for (size_t from = 0; from <= text.size(); ++from) {
    for (size_t to = from; to <= text.size(); ++to) {
      size_t firstBelow = log_bytes::kNone, lastParen = log_bytes::kNone,
             lastFeed = log_bytes::kNone;
      for (size_t i = from; i < to; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 11 && firstBelow == log_bytes::kNone) firstBelow = i;
        if (byte == '(' || byte == ')') lastParen = i;
        if (byte == '\n') lastFeed = i;
      }
      ASSERT_EQ(log_bytes::FirstBelow(text, from, to, 11), firstBelow) << from << " " << to;
      ASSERT_EQ(log_bytes::LastParenthesis(text, from, to), lastParen) << from << " " << to;
      ASSERT_EQ(log_bytes::LastByte(text, from, to, '\n'), lastFeed) << from << " " << to;
    }
  }
}

}  // namespace
