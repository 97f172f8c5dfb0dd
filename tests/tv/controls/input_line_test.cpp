// The framework's input line in a running dialog: editing keys, selection with Shift through
// the shift-state query, overwrite mode, the maximum length in bytes, the validator, the
// mouse, scrolling and the data record.
#include <gtest/gtest.h>

#include "tests/tv/dialogs/dialog_fixture.h"
#include "tv/controls/input_line.h"
#include "tv/dialogs/dialog.h"
#include "tv/platform/key_codes.h"

namespace {

using dialogs_test::DialogFixture;

// Drives an input line inside a modal dialog with simulated keys and mouse, then reads its public
// fields. Open has to come first in a test: it builds the dialog, inserts the line and starts the
// modal run that receives the input. SelStart and SelEnd are byte offsets into Data, the end
// exclusive, and equal offsets mean no selection. The fixture owns the dialog, so line_ is only a
// borrowed pointer.
class InputLineTest : public DialogFixture {
 protected:
  TInputLine* Open(int maxLen, std::unique_ptr<TValidator> validator = nullptr, int width = 22) {
    auto* d = new TDialog(TRect(5, 2, 50, 10), "Eingabe");
    line_ = new TInputLine(TRect(2, 2, 2 + width, 3), maxLen, std::move(validator));
    d->Insert(line_);
    Run(d);
    return line_;
  }
  void ShiftKey(uint16_t code) { h_.Key(code, 0, kb::LeftShift); }
  std::string Selected() {
    return line_->Data.substr(static_cast<size_t>(line_->SelStart),
                              static_cast<size_t>(line_->SelEnd - line_->SelStart));
  }
  TInputLine* line_ = nullptr;
};

TEST_F(InputLineTest, TypingMovingAndDeleting) {
  Open(20);
  h_.Type("Hallo Welt");
  EXPECT_EQ(line_->Data, "Hallo Welt");
  EXPECT_EQ(line_->CurPos, 10);
  // Del at the start leaves "allo Welt", two steps right reach position 2, and Backspace removes
  // the 'l' before it.
  h_.Keys({kbHome, kbDel, kbRight, kbRight, kbBack});
  EXPECT_EQ(line_->Data, "alo Welt");
  EXPECT_EQ(line_->CurPos, 1);
  h_.Keys({kbEnd});
  h_.Type("!");
  EXPECT_EQ(line_->Data, "alo Welt!");
  h_.Keys({kbCtrlY});
  EXPECT_EQ(line_->Data, "");
  EXPECT_EQ(line_->CurPos, 0);
}

TEST_F(InputLineTest, ShiftArrowsSelectAndTypingReplacesTheSelection) {
  Open(20);
  h_.Type("abcdef");
  h_.Keys({kbHome, kbRight});
  ShiftKey(kbRight);
  ShiftKey(kbRight);
  EXPECT_EQ(Selected(), "bc");
  // The selection stays anchored at 1: End extends it to 6, and Shift+Left takes it back to 5. The
  // typed X then replaces bytes 1 to 4.
  ShiftKey(kbEnd);
  EXPECT_EQ(Selected(), "bcdef");
  ShiftKey(kbLeft);
  EXPECT_EQ(Selected(), "bcde");
  h_.Type("X");
  EXPECT_EQ(line_->Data, "aXf");
  EXPECT_EQ(line_->SelStart, line_->SelEnd) << "nothing selected after typing";
  // Backwards from the cursor, and a plain arrow ends the selection.
  h_.Keys({kbEnd});
  // The anchor is now the end, 3, and the cursor goes to 0. SelStart must still be the smaller
  // offset, or Selected would compute a negative length.
  ShiftKey(kbHome);
  EXPECT_EQ(Selected(), "aXf");
  h_.Keys({kbLeft});
  EXPECT_EQ(Selected(), "");
}

TEST_F(InputLineTest, InsertKeySwitchesToOverwrite) {
  Open(20);
  h_.Type("abcd");
  h_.Keys({kbHome, kbIns});
  EXPECT_TRUE(line_->State & sfCursorIns);
  // X and Y replace a and b and leave the cursor at 2, where Z is inserted once the mode is
  // switched back.
  h_.Type("XY");
  EXPECT_EQ(line_->Data, "XYcd");
  h_.Keys({kbIns});
  h_.Type("Z");
  EXPECT_EQ(line_->Data, "XYZcd");
}

TEST_F(InputLineTest, MaximumLengthCountsBytesAndKeepsCharactersWhole) {
  Open(5);
  h_.Type("abcü");  // 3 + 2 bytes
  EXPECT_EQ(line_->Data, "abcü");
  h_.Type("x");
  EXPECT_EQ(line_->Data, "abcü");
  h_.Keys({kbBack});
  EXPECT_EQ(line_->Data, "abc") << "Backspace removes the whole character";
  h_.Keys({kbLeft});
  // The cursor stands before 'c', and the two bytes of 'ö' fill the line to exactly 5.
  h_.Type("ö");
  EXPECT_EQ(line_->Data, "aböc");
  h_.Type("ß");  // would make 7 bytes
  EXPECT_EQ(line_->Data, "aböc");
}

TEST_F(InputLineTest, ValidatorRefusesCharactersWhileTyping) {
  Open(6, std::make_unique<TRangeValidator>(1, 500));
  // A refused character leaves the text as it is and typing goes on, so the digits add up to 1, 12
  // and 123.
  h_.Type("1a2-3");
  EXPECT_EQ(line_->Data, "123");
}

TEST_F(InputLineTest, DataRecordIsLengthByteAndZeroFilledText) {
  Open(8);
  uint8_t rec[9] = {6, 'a', 'b', 'c', 'd', 'e', 'f'};
  h_.Post([this, &rec] { line_->SetData(rec); });
  EXPECT_EQ(line_->SelEnd - line_->SelStart, 6) << "set data is selected";
  h_.Type("xy");
  // The filler makes a byte that GetData fails to write visible, so the zeros after "xy" are
  // proven to be written.
  std::fill(std::begin(rec), std::end(rec), 0xEE);
  line_->GetData(rec);
  const uint8_t expected[9] = {2, 'x', 'y', 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(rec, rec + 9), std::vector<uint8_t>(expected, expected + 9));
  EXPECT_EQ(line_->DataSize(), 9u);
}

TEST_F(InputLineTest, ScrollsWithArrowsAtTheEdges) {
  // Of the 8 columns the first and last are kept for the arrows, so six show text: positions 7 to
  // 12 after typing, 0 to 5 after Home.
  Open(40, nullptr, 8);
  h_.Type("0123456789abc");
  EXPECT_EQ(RowOf(line_), "◄789abc ") << "the end is shown with the cursor";
  h_.Keys({kbHome});
  EXPECT_EQ(RowOf(line_), " 012345►");
  EXPECT_EQ(h_.Terminal().CursorPos(), line_->MakeGlobal({1, 0}));
}

TEST_F(InputLineTest, MouseSetsCursorDragsSelectionAndDoubleClickSelectsAll) {
  Open(20);
  h_.Type("abcdefgh");
  ClickIn(line_, 3);  // column 3 shows the character at position 2
  EXPECT_EQ(line_->CurPos, 2);
  // Column 2 is position 1 and column 6 is position 5, so the drag selects bytes 1 to 4.
  TPoint from = line_->MakeGlobal({2, 0}), to = line_->MakeGlobal({6, 0});
  h_.Mouse(THeadlessTerminal::TMouseAction::Press, from.x, from.y);
  h_.Mouse(THeadlessTerminal::TMouseAction::Move, to.x, to.y);
  h_.Mouse(THeadlessTerminal::TMouseAction::Release, to.x, to.y);
  EXPECT_EQ(Selected(), "bcde");
  // The pause keeps the drag's press from counting as part of the double click that follows.
  h_.Wait(1000);
  ClickIn(line_, 4);
  ClickIn(line_, 4);
  EXPECT_EQ(Selected(), "abcdefgh");
}

}  // namespace
