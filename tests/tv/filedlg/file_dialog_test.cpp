/*
 * Runs a TFileDialog on the harness over a small directory and checks how its name field, file
 * list, mask and buttons work together. A TFileNameRec carries the initial name or mask in and the
 * full path of the chosen file out. Input that names a directory or holds a mask makes the dialog
 * list again and stay open; a plain file name ends it with the command of the button used. Other
 * tests build dialogs without running them, to check the buttons and the stream format.
 */
#include "tv/filedlg/file_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/tv/filedlg/dialog_test_support.h"
#include "tv/controls/button.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/filedlg/file_input_line.h"
#include "tv/filedlg/file_list.h"
#include "tv/objects/memory_stream.h"
#include "tv/platform/key_codes.h"

namespace {

namespace fs = std::filesystem;

// The framework's dialog (64 × 21) lands at screen column 8, row 2.
class FileDialogTest : public StdDialogTest {
 protected:
  static constexpr int kX = 8, kY = 2;
  void SetUp() override {
    StdDialogTest::SetUp();
    // The dialog reports its Directory with a trailing slash, so dir_ has one too and file names
    // can simply be appended.
    dir_ = fs::current_path().string() + "/";
    std::ofstream(dir_ + "diss.tex") << "x";
    std::ofstream(dir_ + "brief.txt") << "xy";
    fs::create_directory(dir_ + "kapitel");
    std::ofstream(dir_ + "kapitel/eins.tex") << "x";
  }
  TFileDialog* Dialog() { return static_cast<TFileDialog*>(dialog_); }
  void RunFile(uint16_t options, const std::string& initial) {
    // rec_ is a member because the dialog runs in a posted call that outlives this function and
    // writes its result there.
    PutFileNameRec(rec_, initial);
    Run(new TFileDialog("*.*", "Datei öffnen", "~N~ame", options, 1), &rec_);
  }
  std::string dir_;
  TFileNameRec rec_;
};

TEST_F(FileDialogTest, ButtonsFollowTheOptionBits) {
  const struct {
    uint16_t options;
    std::vector<std::string> titles;
  } cases[] = {
      {fdOKButton, {"O~K~", "Ab~b~ruch"}},
      {fdOpenButton | fdHelpButton, {"Ö~f~fnen", "Ab~b~ruch", "Hilfe"}},
      {fdOpenButton | fdReplaceButton | fdClearButton,
       {"Ö~f~fnen", "~E~rsetzen", "~L~öschen", "Ab~b~ruch"}},
  };
  for (const auto& c : cases) {
    TFileDialog dialog("*.*", "Datei", "~N~ame", c.options | fdNoLoadDir, 1);
    std::vector<std::string> titles;
    bool firstDefault = false;
    // Walking the subviews backwards yields the buttons in the order expected in the titles above.
    for (auto it = dialog.Subviews().rbegin(); it != dialog.Subviews().rend(); ++it)
      if (auto* b = dynamic_cast<TButton*>(*it)) {
        // Only the first button is checked for the default flag, whichever option bit produced it.
        if (titles.empty()) firstDefault = (b->Flags & bfDefault) != 0;
        titles.push_back(b->Title);
      }
    EXPECT_EQ(titles, c.titles);
    EXPECT_TRUE(firstDefault);
  }
}

TEST_F(FileDialogTest, SetDataMaskListsAndTheNameFieldFollowsTheList) {
  RunFile(fdOpenButton, "*.tex");
  // The mask from the record replaces the "*.*" given to the constructor.
  EXPECT_EQ(Dialog()->WildCard, "*.tex");
  const TFileCollection* list = Dialog()->FileList->FileCollection();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 3);  // "..", "kapitel", "diss.tex"
  EXPECT_EQ(Dialog()->FileList->GetText(1, 20), "kapitel/");
  h_.Keys({kbTab, kbDown});  // into the list, onto "kapitel"
  // A focused directory appears with the current mask appended, so accepting the field changes
  // into it and keeps the filter.
  EXPECT_EQ(Dialog()->FileName->Data, "kapitel/*.tex");
  h_.Keys({kbDown});
  EXPECT_EQ(Dialog()->FileName->Data, "diss.tex");
  // The framework's information line for it.
  EXPECT_EQ(Cells(kX + 1, kY + 19, 27), " diss.tex" + std::string(15, ' ') + "1  ")
      << h_.Row(kY + 19);
  // Space chooses the focused entry (a double click does the same).
  h_.Key(kbSpace, U' ');
  ASSERT_TRUE(Ended());
  EXPECT_EQ(result_, cmOK);
  // The list shows bare names, but the record receives the directory as well.
  EXPECT_EQ(FileNameRecText(rec_), dir_ + "diss.tex");
}

TEST_F(FileDialogTest, ChoosingADirectoryChangesIntoIt) {
  RunFile(fdOpenButton, "*.tex");
  h_.Keys({kbTab, kbDown});
  h_.Key(kbSpace, U' ');  // "kapitel/*.tex"
  EXPECT_FALSE(Ended());
  EXPECT_EQ(Dialog()->Directory, dir_ + "kapitel/");
  // "kapitel" has no subdirectories, so its only file follows directly after "..".
  EXPECT_EQ(Dialog()->FileList->GetText(1, 20), "eins.tex");
  h_.Key(kbSpace, U' ');  // the focus is on "..": back up
  EXPECT_EQ(Dialog()->Directory, dir_);
  EXPECT_EQ(Dialog()->WildCard, "*.tex");
  h_.Keys({kbEsc});
}

TEST_F(FileDialogTest, ReplaceAndClearEndWithTheirCommands) {
  // Text without wildcards is taken as a file name, ready to be returned by whichever button is
  // pressed.
  RunFile(fdOpenButton | fdReplaceButton | fdClearButton, "diss.tex");
  h_.Keys({kbAltE});
  ASSERT_TRUE(Ended());
  EXPECT_EQ(result_, cmFileReplace);
  EXPECT_EQ(FileNameRecText(rec_), dir_ + "diss.tex");
  // A second dialog on the same running application; RunFile fills rec_ anew, so nothing of the
  // first result is left.
  RunFile(fdOpenButton | fdClearButton, "diss.tex");
  h_.Keys({kbAltL});
  ASSERT_TRUE(Ended());
  EXPECT_EQ(result_, cmFileClear);
}

TEST_F(FileDialogTest, AMaskInAnotherDirectoryAndAMissingOne) {
  RunFile(fdOKButton, "*.*");
  // The typed text is split at the last slash into a directory and a mask, and the mask keeps the
  // case it was typed in.
  h_.Type(dir_ + "kapitel/*.TEX");
  h_.Keys({kbEnter});
  EXPECT_EQ(Dialog()->Directory, dir_ + "kapitel/");
  EXPECT_EQ(Dialog()->WildCard, "*.TEX");
  // Brings the focus back to the name field before the next path is typed.
  h_.Keys({kbShiftTab});
  h_.Type("/gibt-es-nicht/*.tex");
  h_.Keys({kbEnter});
  EXPECT_NE(h_.Text().find("Ungültiges Verzeichnis."), std::string::npos) << h_.Text();
  // The first key closes the error box, the second the dialog, which the missing directory has
  // left open.
  h_.Keys({kbEnter, kbEsc});
  EXPECT_TRUE(Ended());
}

TEST_F(FileDialogTest, StreamRoundTrip) {
  // Here the directory comes in with the constructor's mask and has to be split off without any
  // data record.
  TFileDialog dialog(dir_ + "*.tex", "Datei", "~N~ame", fdOKButton, 7);
  TMemoryStream s;
  s.Put(&dialog);
  s.Seek(0);
  auto back = s.GetAs<TFileDialog>();
  ASSERT_TRUE(back) << s.Status;
  EXPECT_EQ(s.GetPos(), s.GetSize());
  EXPECT_EQ(back->Directory, dir_);
  EXPECT_EQ(back->WildCard, "*.tex");
  ASSERT_NE(back->FileName, nullptr);
  ASSERT_NE(back->FileList, nullptr);
  EXPECT_EQ(back->FileName->MaxLen, 255);
  ASSERT_NE(back->FileList->FileCollection(), nullptr);
  // "..", "kapitel" and "diss.tex": the loaded dialog has a filled list without having been run.
  EXPECT_EQ(back->FileList->FileCollection()->Count(), 3);
  EXPECT_EQ(back->DataSize(), 80u);
}

}  // namespace
