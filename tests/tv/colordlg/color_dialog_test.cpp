/*
 * Drives the color dialog through keys and mouse clicks and checks the sample on the screen, the
 * palette record and the remembered list positions. The fixture builds a record from the color
 * palette and hands its buffer to the dialog, which edits its own copy, Pal, and writes the record
 * only when confirmed. The application palette and the remembered positions are global, so both
 * are reset around each test. The last test needs no running dialog: it writes one to a stream and
 * examines the object read back.
 */
#include "tv/colordlg/color_dialog.h"

#include <gtest/gtest.h>

#include "tests/tv/filedlg/dialog_test_support.h"
#include "tv/app/app_palette.h"
#include "tv/app/program.h"
#include "tv/colordlg/color_display.h"
#include "tv/colordlg/color_lists.h"
#include "tv/colordlg/color_selector.h"
#include "tv/colordlg/mono_selector.h"
#include "tv/objects/memory_stream.h"
#include "tv/platform/key_codes.h"

namespace {

// The palette as the dialog's data record: a length byte, then the attributes.
std::string PaletteRecord(const std::string& palette) {
  // The length must fit into one byte; 135 entries do, and the record is then 136 bytes long.
  return std::string(1, static_cast<char>(palette.size())) + palette;
}

// The dialog (68 × 19) lands at screen column 6, row 3.
class ColorDialogTest : public StdDialogTest {
 protected:
  static constexpr int kX = 6, kY = 3;
  void SetUp() override {
    StdDialogTest::SetUp();
    // Without this the dialog would open at the group and item left by an earlier test.
    ForgetColorIndexes();
    TProgram::AppPalette = apColor;
    rec_ = PaletteRecord(DefaultAppPalette(apColor));
  }
  void TearDown() override {
    ForgetColorIndexes();
    TProgram::AppPalette = apColor;
  }
  TColorDialog* Dialog() { return static_cast<TColorDialog*>(dialog_); }
  // The dialog writes its result into this buffer, so rec_ must not be resized or reassigned while
  // it runs.
  void RunColors() { Run(new TColorDialog("", AppColorGroups()), rec_.data()); }
  // The length byte takes offset 0, so entry 3 is rec_[3] here but Pal[2] in the dialog.
  uint8_t Entry(int index) const { return static_cast<uint8_t>(rec_[index]); }  // 1-based

  std::string rec_;
};

TEST_F(ColorDialogTest, KeysChangeTheChosenEntryAndOkGivesThePalette) {
  RunColors();
  EXPECT_NE(h_.Row(kY + 3).find("Desktop"), std::string::npos) << h_.Row(kY + 3);
  h_.Keys({kbDown});  // group "Menüs"
  EXPECT_NE(h_.Row(kY + 3).find("Normal"), std::string::npos) << h_.Row(kY + 3);
  h_.Keys({kbTab, kbDown});                    // item "Gesperrt", entry 3 (0x78)
  EXPECT_EQ(h_.Attr(kX + 49, kY + 12), 0x78);  // the sample shows it
  // The low four bits of an attribute are the foreground and the high four the background, so
  // going from 8 to 9 turns 0x78 into 0x79 and leaves the 7.
  h_.Keys({kbTab, kbRight});                   // foreground 8 -> 9
  EXPECT_EQ(h_.Attr(kX + 49, kY + 12), 0x79);
  h_.Keys({kbEnter});
  ASSERT_TRUE(Ended());
  EXPECT_EQ(result_, cmOK);
  ASSERT_EQ(rec_.size(), 136u);
  EXPECT_EQ(Entry(3), 0x79);
  EXPECT_EQ(Entry(2), 0x70);  // the others stay
  // The dialog remembered where the user was.
  const TColorIndexes* remembered = RememberedColorIndexes();
  ASSERT_NE(remembered, nullptr);
  // Positions count from 0: group 1 is the second group, and ColorIndex holds one item position
  // for each of the nine groups, so ColorIndex[1] = 1 is its second item.
  EXPECT_EQ(remembered->GroupIndex, 1);
  ASSERT_EQ(remembered->ColorIndex.size(), 9u);
  EXPECT_EQ(remembered->ColorIndex[1], 1);
}

TEST_F(ColorDialogTest, MouseChoosesTheBackgroundAndCancelKeepsThePalette) {
  RunColors();
  // Cells are three columns wide and four to a row, so cell 5 is one to the right and one down. It
  // replaces the high half of entry 1: 0x71 becomes 0x51.
  h_.Click(kX + 49 + 3, kY + 10);  // background cell 5 (row 1, column 1)
  EXPECT_EQ(Dialog()->Pal[0], static_cast<char>(0x51));
  h_.Keys({kbEsc});
  ASSERT_TRUE(Ended());
  EXPECT_EQ(result_, cmCancel);
  EXPECT_EQ(Entry(1), 0x71);
  // Cancelling leaves the positions unrecorded, just as it leaves the record untouched.
  EXPECT_EQ(RememberedColorIndexes(), nullptr);
}

TEST_F(ColorDialogTest, RemembersGroupAndItemsAcrossRunsAndTheDesktopFile) {
  RememberColorIndexes({2, {0, 0, 5, 0, 0, 0, 0, 0, 0}});
  // Through the stored form, as the desktop file carries it.
  TMemoryStream s;
  StoreIndexes(s);
  // Forgotten between storing and loading, so that what the dialog finds can only come from the
  // stream.
  ForgetColorIndexes();
  s.Seek(0);
  LoadIndexes(s);
  RunColors();
  EXPECT_EQ(Dialog()->Groups->Focused, 2);
  EXPECT_EQ(Dialog()->Items->Focused, 5);  // "Text normal" of the blue window, entry 13
  EXPECT_EQ(h_.Attr(kX + 49, kY + 12), Entry(13));
  h_.Keys({kbEsc});
}

TEST_F(ColorDialogTest, MonochromeScreensGetTheAttributeChoice) {
  // Set before the dialog is made, since the choice of selectors depends on it. The record still
  // holds the color palette from SetUp.
  TProgram::AppPalette = apMonochrome;
  RunColors();
  EXPECT_TRUE(Dialog()->MonoSel->GetState(sfVisible));
  EXPECT_FALSE(Dialog()->ForSel->GetState(sfVisible));
  EXPECT_NE(h_.Row(kY + 4).find("Hervorgehoben"), std::string::npos) << h_.Row(kY + 4);
  h_.Click(kX + 49, kY + 6);  // "Invers"
  EXPECT_EQ(Dialog()->Pal[0], static_cast<char>(0x70));
  h_.Keys({kbEsc});
}

TEST(ColorDialogStream, RoundTripKeepsGroupsAndLinks) {
  THarness h(80, 25);
  // Stream types have to be registered before objects can be written or read by type.
  RegisterAllDialogs();
  TColorDialog dialog(DefaultAppPalette(apColor), AppColorGroups());
  TMemoryStream s;
  s.Put(&dialog);
  s.Seek(0);
  auto back = s.GetAs<TColorDialog>();
  ASSERT_TRUE(back) << s.Status;
  // Reading ends exactly where writing did, so no field is left over or read twice.
  EXPECT_EQ(s.GetPos(), s.GetSize());
  ASSERT_NE(back->Groups, nullptr);
  ASSERT_NE(back->Items, nullptr);
  ASSERT_NE(back->Display, nullptr);
  ASSERT_NE(back->ForSel, nullptr);
  ASSERT_NE(back->BakSel, nullptr);
  ASSERT_NE(back->MonoSel, nullptr);
  EXPECT_EQ(back->ForSel->SelType, TColorSelector::TSelType::Foreground);
  EXPECT_EQ(back->Groups->Groups.size(), 9u);
  EXPECT_EQ(back->Groups->Groups[5].Items.size(), 31u);
  EXPECT_EQ(back->Title, "Farben");
  // Given a palette, the loaded dialog edits it like a new one.
  const std::string rec = PaletteRecord(DefaultAppPalette(apColor));
  // SetData expects the form with the length byte. The first group and item are in force, so the
  // display then points at entry 1, which is 0x71.
  back->SetData(rec.data());
  ASSERT_NE(back->Display->Color, nullptr);
  EXPECT_EQ(*back->Display->Color, 0x71);
}

}  // namespace
