// The terminal's input: bracketed pastes split off as text, everything else decoded as keys.
#include "tv/platform/terminal_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tv/platform/key_codes.h"

namespace {

// The reports as a readable line: keys as their code in hex, pastes as P[...].
std::string Describe(TTerminalInput& input) {
  std::string out;
  TRawInput in;
  while (input.Pop(in)) {
    if (!out.empty()) out += ' ';
    if (in.kind == TRawInput::Kind::Paste) {
      out += "P[" + in.Text + "]";
    } else if (in.kind == TRawInput::Kind::Key) {
      char code[8];
      std::snprintf(code, sizeof code, "%04X", in.KeyCode);
      out += code;
    } else {
      out += "other";
    }
  }
  return out;
}

// Pushes the pieces one after the other (the same moment), then lets the ESC delay pass.
std::string Feed(const std::vector<std::string>& pieces) {
  TTerminalInput input;
  for (const std::string& piece : pieces) input.Push(piece, 0);
  input.Timeout(TKeyDecoder::EscDelayMs);
  return Describe(input);
}

TEST(TerminalInput, APasteIsTextWhateverItHolds) {
  struct Case {
    std::string bytes;
    std::string reports;
  };
  const Case cases[] = {
      {"\x1b[200~abc\x1b[201~", "P[abc]"},
      // ESC x n would be Alt+X and "n": inside a paste it is text.
      {"\x1b[200~WICHTIG\x1bxn\x1b[201~", "P[WICHTIG\x1bxn]"},
      {"\x1b[200~  eins\r    zwei\r\x03\x1b[A\x1b[201~", "P[  eins\r    zwei\r\x03\x1b[A]"},
      {"\x1b[200~\x1b[201~", "P[]"},
      // A start marker inside a paste is text; a broken end marker too.
      {"\x1b[200~a\x1b[200~b\x1b[201x\x1b[201~", "P[a\x1b[200~b\x1b[201x]"},
      // Keys around a paste keep their order.
      {"a\x1b[200~b\x1b[201~c", "1E61 P[b] 2E63"},
      {"\x1bx\x1b[200~p\x1b[201~\x1b", "2D00 P[p] 011B"},
      // What only looks like the beginning of a marker is decoded as before.
      {"\x1b[20~", "4300"},  // F9
      {"\x1b[2~", "5200"},   // Ins
      {"\x1b[201~", ""},     // an end marker outside a paste is no key
      {"\x1b", "011B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(Feed({c.bytes}), c.reports);
  }
}

TEST(TerminalInput, MarkersSplitOverReadsAreRecognised) {
  const std::string bytes = "x\x1b[200~in\x1b paste\x1b[201~y";
  const std::string whole = Feed({bytes});
  EXPECT_EQ(whole, "2D78 P[in\x1b paste] 1579");
  for (size_t cut = 1; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(Feed({bytes.substr(0, cut), bytes.substr(cut)}), whole);
  }
  std::vector<std::string> bytewise;
  for (char c : bytes) bytewise.emplace_back(1, c);
  EXPECT_EQ(Feed(bytewise), whole);
}

TEST(TerminalInput, TimeNeverEndsAPasteButEndsAnEsc) {
  TTerminalInput input;
  input.Push("\x1b", 0);
  EXPECT_EQ(input.MsUntilTimeout(0), static_cast<int>(TKeyDecoder::EscDelayMs));
  input.Timeout(TKeyDecoder::EscDelayMs - 1);
  EXPECT_EQ(Describe(input), "");
  input.Timeout(TKeyDecoder::EscDelayMs);
  EXPECT_EQ(Describe(input), "011B");

  input.Push("\x1b[200~slow", 100);
  input.Timeout(100000);
  EXPECT_TRUE(input.InPaste());
  EXPECT_EQ(Describe(input), "");
  EXPECT_EQ(input.MsUntilTimeout(100000), -1);
  input.Push(" paste\x1b[201~", 100001);
  EXPECT_EQ(Describe(input), "P[slow paste]");
  // An input that ends inside a paste gives what came.
  input.Push("\x1b[200~cut off", 200000);
  input.Flush();
  EXPECT_EQ(Describe(input), "P[cut off]");
}

TEST(TerminalInput, ALargePasteArrivesWhole) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "Zeile " + std::to_string(i) + "\r";
  TTerminalInput input;
  const std::string bytes =
      std::string(TTerminalInput::kPasteStart) + text + std::string(TTerminalInput::kPasteEnd);
  for (size_t at = 0; at < bytes.size(); at += 4096) input.Push(bytes.substr(at, 4096), 0);
  TRawInput in;
  ASSERT_TRUE(input.Pop(in));
  EXPECT_EQ(in.kind, TRawInput::Kind::Paste);
  EXPECT_EQ(in.Text, text);
  EXPECT_FALSE(input.Pop(in));
}

}  // namespace
