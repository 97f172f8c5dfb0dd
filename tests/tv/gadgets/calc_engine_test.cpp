#include "tv/gadgets/calc_engine.h"

#include <gtest/gtest.h>

namespace {

// Feeds a key sequence to a fresh engine.
TCalcEngine Feed(std::string_view keys) {
  TCalcEngine calc;
  for (char k : keys) EXPECT_TRUE(calc.Press(k)) << k;
  return calc;
}

TEST(CalcEngine, KeySequencesGiveTheShownText) {
  struct Case {
    const char* keys;
    const char* text;
  } cases[] = {
      {"", "0"},
      {"007", "7"},
      {"12+34=", "46"},
      {"2+3*4=", "20"},  // left to right
      {"10-15=", "-5"},
      {"7/2=", "3.5"},
      {"1/3=", "0.333333333333333"},
      {"0.1+0.2=", "0.3"},
      {"3,5*2=", "7"},  // comma is the point too
      {"1..5", "1.5"},  // a second point is ignored
      {".5", "0.5"},
      {"5+", "5"},  // the operand stays until the next digit
      {"5+3", "3"},
      {"5+3+", "8"},   // chaining shows the running result
      {"5+-3=", "2"},  // the later operator wins
      {"9=", "9"},
      {"9=5", "5"},     // a digit after a result starts a new number
      {"9=+1=", "10"},  // an operator after a result goes on with it
      {"123\b", "12"},
      {"1\b\b", "0"},
      {"12+3=\b", "15"},  // a result is not edited
      {"5_", "-5"},
      {"5__", "5"},
      {"0_", "0"},
      {"5_\b", "0"},
      {"3_*2=", "-6"},
      {"50%", "0.5"},
      {"200+10%=", "220"},  // + and - take percent of the operand
      {"200-10%=", "180"},
      {"200*10%=", "20"},  // * and / take x / 100
      {"12+7C", "0"},
      {"1234567890123456789", "123456789012345"},        // at most 15 digits
      {"99999999*99999999=", "9.9999998e+15"},           // 16 digits: shown in exponent form
      {"99999999*99999999*99999999=", "9.9999997e+23"},  // chains on what is shown
      {"x", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Feed(c.keys).Text(), c.text) << c.keys;
}

TEST(CalcEngine, DivisionByZeroIsAnErrorUntilCleared) {
  TCalcEngine calc = Feed("5/0=");
  EXPECT_TRUE(calc.Error());
  EXPECT_EQ(calc.Text(), "Fehler");
  for (char k : std::string_view("+-*/%=_")) {
    calc.Press(k);
    EXPECT_EQ(calc.Text(), "Fehler") << k;
  }
  calc.Press('C');
  EXPECT_FALSE(calc.Error());
  EXPECT_EQ(calc.Text(), "0");
  // A digit, a point or a backspace after the error start anew.
  EXPECT_EQ(Feed("1/0=7").Text(), "7");
  EXPECT_EQ(Feed("1/0=.").Text(), "0.");
  EXPECT_EQ(Feed("1/0=\b").Text(), "0");
  // Division by zero in a chain is the same error.
  EXPECT_TRUE(Feed("8/0+").Error());
  // So is an overflow.
  TCalcEngine big = Feed("9");
  for (int i = 0; i < 40 && !big.Error(); ++i) {
    for (char k : std::string_view("*99999999=")) big.Press(k);
  }
  EXPECT_TRUE(big.Error());
}

TEST(CalcEngine, PendingOperatorAndOperandAndStateRestore) {
  TCalcEngine calc = Feed("12*3");
  EXPECT_EQ(calc.Operator(), '*');
  EXPECT_EQ(calc.Operand(), 12);
  TCalcEngine copy;
  copy.SetState(calc.State());
  copy.Press('=');
  EXPECT_EQ(copy.Text(), "36");
  // A damaged state is made sound.
  TCalcEngine::TState bad;
  bad.Text = "";
  bad.Operator = '?';
  copy.SetState(bad);
  EXPECT_EQ(copy.Text(), "0");
  EXPECT_EQ(copy.Operator(), 0);
  bad.Error = true;
  copy.SetState(bad);
  EXPECT_EQ(copy.Text(), "Fehler");
}

TEST(CalcEngine, FormatKeepsResultsShort) {
  EXPECT_EQ(TCalcEngine::Format(-0.0), "0");
  EXPECT_EQ(TCalcEngine::Format(1e20), "1e+20");
  EXPECT_EQ(TCalcEngine::Format(-1234.5), "-1234.5");
  EXPECT_LE(TCalcEngine::Format(-1.0 / 7e-300).size(), size_t{TCalcEngine::kMaxText});
  EXPECT_EQ(TCalcEngine::Parse("-12.25"), -12.25);
}

}  // namespace
