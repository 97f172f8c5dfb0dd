// The partner scan against the plain definition (count the brackets of the same kind, one byte
// after the other), on generated texts whose stored runs are split at every place, so that
// both directions cross the gap and the 16-byte steps at every offset.
#include "editor/bracket_match.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

std::optional<size_t> PlainPartner(const std::string& text, size_t at) {
  const std::string_view pairs(kBracketPairs);
  const size_t k = pairs.find(text[at]);
  if (k == std::string_view::npos) return std::nullopt;
  const bool opening = k % 2 == 0;
  const char c = text[at], partner = pairs[opening ? k + 1 : k - 1];
  long depth = 1;
  for (size_t p = at; opening ? p + 1 < text.size() : p > 0;) {
    p = opening ? p + 1 : p - 1;
    if (text[p] == partner && --depth == 0) return p;
    if (text[p] == c) ++depth;
  }
  return std::nullopt;
}

TEST(FindPartnerBracket, AgreesWithThePlainCountWhereverTheTextIsSplit) {
  std::mt19937 random(4711);
  const std::string alphabet = "{}{}()[]<>ab \n";
  for (int round = 0; round < 60; ++round) {
    std::string text(random() % 90, 'x');
    for (char& ch : text) ch = alphabet[random() % alphabet.size()];
    for (size_t split = 0; split <= text.size(); split += 1 + random() % 7) {
      TextBuffer buffer(1);
      buffer.Load(text);
      buffer.Insert(split, "!");  // the runs now meet at split
      buffer.Erase(split, 1);
      ASSERT_EQ(buffer.Text(), text);
      for (size_t at = 0; at < text.size(); ++at) {
        EXPECT_EQ(FindPartnerBracket(buffer, at), PlainPartner(text, at))
            << "text [" << text << "] at " << at << " split " << split;
      }
    }
  }
}

}  // namespace
