/*
 * Drives a pocket calculator window in three ways: through its static title table, through keys
 * and mouse clicks in a running program with the results read from screen cells, and through its
 * stream form without a program. The fixture opens one calculator at a fixed place, and its
 * helpers turn button titles into click positions and expected values into full display rows. The
 * screen tests therefore depend on that position and on the button order. Engine state is checked
 * directly where the screen alone would not show it.
 */
#include "tv/windows/calculator.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <vector>

#include "tests/tv/gadgets/gadget_app.h"
#include "tv/dialogs/dialog_registration.h"
#include "tv/platform/key_codes.h"

namespace {

TEST(CalcDisplayKeys, EveryButtonHasItsOwnKey) {
  std::set<char> keys;
  for (std::string_view title : TCalculator::kButtons) {
    char key = TCalcDisplay::KeyOfTitle(title);
    EXPECT_NE(key, 0) << title;
    keys.insert(key);
  }
  // The set drops duplicates, so two titles sharing a key would leave fewer than 20 entries.
  EXPECT_EQ(keys.size(), 20u);
  EXPECT_EQ(TCalcDisplay::KeyOfTitle("OK"), 0);
}

// A calculator at desktop (2, 2): its title row is screen row 3, the display screen row 5 from
// column 5 on (20 cells), button i at screen (5 + 5 (i % 4), 7 + 2 (i / 4)).
class CalculatorTest : public GadgetTest {
 protected:
  void SetUp() override {
    RegisterNavDialogs();
    RegisterCalculator();
    GadgetTest::SetUp();
    Start();
    calc_ = Open(new TCalculator({2, 2}));
  }
  std::string Display() { return Cells(h_, 5, 5, 20); }
  // The display as it should read: the operator sign at column 1, the text right-aligned
  // before the last column.
  static std::string Shown(std::string_view sign, std::string_view text) {
    // The row adds up to 20 cells: a blank, the sign, 17 cells for the text and a closing blank.
    // The sign is left out of the length sum because "×" and "÷" take several bytes but one cell.
    // The text is counted in bytes, so it must be ASCII and at most 17 long.
    std::string line = " " + std::string(sign.empty() ? " " : sign);
    line += std::string(20 - 3 - text.size(), ' ') + std::string(text) + " ";
    return line;
  }
  void ClickButton(std::string_view title) {
    for (int i = 0; i < 20; ++i) {
      if (TCalculator::kButtons[i] == title) {
        // The extra 1 aims at the button's second cell; index 6, for example, is clicked at column
        // 16, row 9.
        h_.Click(5 + 5 * (i % 4) + 1, 7 + 2 * (i / 4));
        return;
      }
    }
    ADD_FAILURE() << "no button " << title;
  }

  TCalculator* calc_ = nullptr;
};

TEST_F(CalculatorTest, OpensWithZeroAndItsButtons) {
  EXPECT_NE(h_.Row(3).find(" Rechner "), std::string::npos) << h_.Row(3);
  EXPECT_EQ(Display(), Shown("", "0"));
  for (int i = 0; i < 20; ++i) {
    std::string cells = Cells(h_, 5 + 5 * (i % 4), 7 + 2 * (i / 4), 4);
    EXPECT_NE(cells.find(TCalculator::kButtons[i]), std::string::npos) << i << ": " << cells;
  }
  EXPECT_EQ(TProgram::Desktop->Current, calc_);
}

TEST_F(CalculatorTest, KeyboardDigitsOperatorsEnterBackspaceAndClear) {
  h_.Type("12+");
  EXPECT_EQ(Display(), Shown("+", "12"));
  h_.Type("7");
  EXPECT_EQ(Display(), Shown("+", "7"));
  h_.Keys({kbEnter});
  EXPECT_EQ(Display(), Shown("", "19"));
  // After a result the first digit begins a new number, so the 19 is replaced and 1.25 * 4 gives
  // 5.
  h_.Type("1.25*4");
  EXPECT_EQ(Display(), Shown("×", "4"));
  h_.Type("=");
  EXPECT_EQ(Display(), Shown("", "5"));
  h_.Type("987");
  h_.Keys({kbBack});
  EXPECT_EQ(Display(), Shown("", "98"));
  h_.Type("/");
  EXPECT_EQ(Display(), Shown("÷", "98"));
  h_.Keys({kbEsc});  // clears, and leaves the calculator open
  EXPECT_EQ(Display(), Shown("", "0"));
  EXPECT_EQ(TProgram::Desktop->Current, calc_);
  // With an operation pending, Del must drop the operator as well as the number, which the engine
  // check confirms.
  h_.Type("5-8");
  h_.Keys({kbDel});
  EXPECT_EQ(Display(), Shown("", "0"));
  EXPECT_EQ(calc_->Display->Engine.Operator(), 0);
}

TEST_F(CalculatorTest, DivisionByZeroShowsFehler) {
  h_.Type("5/0");
  h_.Keys({kbEnter});
  EXPECT_EQ(Display(), Shown("", "Fehler"));
  EXPECT_TRUE(calc_->Display->Engine.Error());
  h_.Type("+%_=");  // operators do nothing on an error
  EXPECT_EQ(Display(), Shown("", "Fehler"));
  h_.Keys({kbEsc});
  EXPECT_EQ(Display(), Shown("", "0"));
  h_.Type("1/0=3");  // a digit starts anew
  EXPECT_EQ(Display(), Shown("", "3"));
}

TEST_F(CalculatorTest, ButtonsDoWhatTheirKeysDo) {
  for (const char* b : {"7", "×", "6", "="}) ClickButton(b);
  EXPECT_EQ(Display(), Shown("", "42"));
  for (const char* b : {"±"}) ClickButton(b);
  EXPECT_EQ(Display(), Shown("", "-42"));
  for (const char* b : {"C", "1", "2", "3", "←"}) ClickButton(b);
  EXPECT_EQ(Display(), Shown("", "12"));
  // Titles must match the button table byte for byte: this is the typographic minus, while the
  // display shows a negative number with the ASCII one.
  for (const char* b : {"−", "0", ".", "5", "="}) ClickButton(b);
  EXPECT_EQ(Display(), Shown("", "11.5"));
  // The percentage is taken of the left operand: 10 % of 200 is 20, so the sum is 220.
  for (const char* b : {"C", "2", "0", "0", "+", "1", "0", "%", "="}) ClickButton(b);
  EXPECT_EQ(Display(), Shown("", "220"));
  for (const char* b : {"8", "÷", "0", "="}) ClickButton(b);
  EXPECT_EQ(Display(), Shown("", "Fehler"));
  ClickButton("C");
  EXPECT_EQ(Display(), Shown("", "0"));
}

TEST_F(CalculatorTest, SeveralCalculatorsCountOnTheirOwn) {
  auto* second = Open(new TCalculator({40, 2}));
  // The keys go to the calculator opened last; the first one must still show 0.
  h_.Type("9*9=");
  EXPECT_EQ(second->Display->Engine.Text(), "81");
  EXPECT_EQ(calc_->Display->Engine.Text(), "0");
  EXPECT_EQ(Display(), Shown("", "0"));
}

TEST_F(CalculatorTest, StreamCopyComesBackEqualWithThePendingOperation) {
  h_.Type("12.5+3");
  std::string before = h_.Text();
  TCalculator* copy = ReplaceByCopy(calc_);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->Display, nullptr);
  calc_ = copy;
  EXPECT_EQ(copy->Title, "Rechner");
  EXPECT_EQ(copy->Display->Engine.Operator(), '+');
  EXPECT_EQ(copy->Display->Engine.Operand(), 12.5);
  EXPECT_EQ(h_.Text(), before);
  // Completing 12.5 + 3 proves that the typed 3 survived the copy along with the operator and
  // first operand.
  h_.Keys({kbEnter});
  EXPECT_EQ(Display(), Shown("", "15.5"));
  ClickButton("±");
  EXPECT_EQ(Display(), Shown("", "-15.5"));
}

// The desktop file is outside input: damaged calculator records give an error or an object,
// never a crash, and a sound record is read back to the same bytes.
TEST(CalculatorStream, DamagedRecordsNeverCrash) {
  RegisterNavDialogs();
  RegisterGadgets();
  RegisterCalculator();
  TCalculator calc;
  for (char k : std::string_view("12.5*3-")) calc.Display->Press(k);
  TMemoryStream stored;
  stored.Put(&calc);
  const std::vector<uint8_t>& record = stored.Data();
  {
    TMemoryStream again(record);
    std::unique_ptr<TStreamable> copy(again.Get());
    ASSERT_TRUE(copy);
    TMemoryStream restored;
    restored.Put(copy.get());
    EXPECT_EQ(restored.Data(), record);
  }
  // The fixed seed gives the same damage on every run, so a failing round can be repeated.
  std::mt19937 random(99);
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> bytes = record;
    if (round % 3 == 0) {
      // Every third round cuts the record to between 0 and size - 1 bytes; the others keep the
      // length and overwrite one to four bytes at random positions.
      bytes.resize(random() % bytes.size());
    } else {
      for (int k = 1 + static_cast<int>(random() % 4); k > 0; --k) {
        bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
      }
    }
    TMemoryStream s(bytes);
    std::unique_ptr<TStreamable> obj(s.Get());
    // A null or non-view result skips this block. Valid's answer is ignored, since a damaged view
    // may refuse but must still survive being asked and drawn.
    if (auto* view = dynamic_cast<TView*>(obj.get())) {
      view->Valid(cmValid);
      view->Draw();
    }
  }
}

}  // namespace
