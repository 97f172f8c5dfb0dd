#include "ui/nav_file_dialog.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>

#include "tests/support/headless_app.h"
#include "tests/tv/filedlg/dialog_test_support.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/filedlg/file_input_line.h"
#include "tv/nav/button.h"
#include "tv/objects/history_list.h"
#include "tv/objects/memory_stream.h"
#include "tv/platform/key_codes.h"
#include "ui/nav_file_info_line.h"

// The program's file dialog is the framework's, with navigating parts.
static_assert(std::is_base_of_v<TFileDialog, TNavFileDialog>);
static_assert(std::is_base_of_v<TFileList, TNavFileList>);
static_assert(std::is_base_of_v<TFileInfoPane, TNavFileInfoPane>);

namespace {

namespace fs = std::filesystem;

// Local time of a date, as the file's stamp is taken in local time.
time_t LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  return mktime(&tm);
}

void MakeFile(const fs::path& p, size_t size, time_t mtime = 0) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << std::string(size, 'x');
  if (mtime != 0) {
    const timeval times[2] = {{mtime, 0}, {mtime, 0}};
    utimes(p.c_str(), times);
  }
}

// The dialog runs in an application on the harness; its top left corner lands at screen
// column 4, row 1 (71 × 23 centred on the 80 × 23 desktop below the menu row).
class NavFileDialogTest : public ::testing::Test {
 protected:
  static constexpr int kX = 4, kY = 1;

  void SetUp() override {
    RegisterAllDialogs();
    RegisterNavFileDialogs();
    app_ = new TApplication;
    app_->InitViews();
    h_.Start(app_);
    dir_ = fs::current_path().string() + "/";
  }

  // Runs dialog modally with a file-name record holding initial; the result lands in result_
  // and rec_ when it ends.
  void Run(TFileDialog* dialog, const std::string& initial) {
    dialog_ = dialog;
    PutFileNameRec(rec_, initial);
    h_.Post([this] { result_ = TProgram::Application->ExecuteDialog(dialog_, &rec_); });
  }
  bool Ended() { return h_.PostedDone(); }
  // n screen cells from column x of row y, as UTF-8.
  std::string Cells(int x, int y, int n) { return CellsOf(h_.Row(y), x, n); }
  std::string PaneRow(int row) { return Cells(kX + 1, kY + 20 + row, 69); }
  // Clicks the list entry at index (12 rows a column, columns 14 wide: 55 / 4 + 1).
  void ClickEntry(int index) { h_.Click(kX + 2 + (index / 12) * 14 + 1, kY + 6 + index % 12); }

  THarness h_{80, 25};
  TApplication* app_ = nullptr;
  TFileDialog* dialog_ = nullptr;
  TFileNameRec rec_;
  uint16_t result_ = 0;
  std::string dir_;
};

TEST_F(NavFileDialogTest, OptionOneGivesOkAsDefaultAndAbbruch) {
  auto* dialog = new TNavFileDialog("*.*", "Makro laden", "~N~ame", fdOKButton, 1);
  std::vector<std::pair<std::string, bool>> buttons;
  for (auto it = dialog->Subviews().rbegin(); it != dialog->Subviews().rend(); ++it)
    if (auto* b = dynamic_cast<TNavButton*>(*it))
      buttons.emplace_back(b->Title, (b->Flags & bfDefault) != 0);
  EXPECT_EQ(buttons,
            (std::vector<std::pair<std::string, bool>>{{"O~K~", true}, {"Ab~b~ruch", false}}));
  Run(dialog, "*.*");
  EXPECT_NE(h_.Row(kY + 3).find("OK"), std::string::npos) << h_.Row(kY + 3);
  EXPECT_NE(h_.Row(kY + 6).find("Abbruch"), std::string::npos) << h_.Row(kY + 6);
  EXPECT_NE(h_.Row(kY).find("Makro laden"), std::string::npos);
  EXPECT_NE(h_.Row(kY + 5).find(" Dateien "), std::string::npos) << h_.Row(kY + 5);
  h_.Keys({kbEsc});
  EXPECT_TRUE(Ended());
  EXPECT_EQ(result_, cmCancel);
}

TEST_F(NavFileDialogTest, InfoLineOfTheClickedFileAndJuly) {
  MakeFile(fs::path(dir_) / "diss.tex", 1234, LocalTime(1994, 3, 5, 14, 7));
  MakeFile(fs::path(dir_) / "juli.tex", 3, LocalTime(1999, 7, 14, 9, 30));
  Run(new TNavFileDialog("*.*", "Datei", "~N~ame", fdOpenButton, 1), "*.*");
  // Before the click the pane shows the first entry, the parent directory.
  EXPECT_EQ(PaneRow(1).rfind(" ..           Verzeichnis       ", 0), 0u) << PaneRow(1);
  EXPECT_EQ(PaneRow(0).rfind(" " + dir_ + "*.*   ", 0), 0u) << PaneRow(0);
  ClickEntry(1);
  EXPECT_EQ(PaneRow(1).rfind(" diss.tex          1234 Byte     5. März 1994 ─ 14:07 Uhr   ", 0), 0u)
      << PaneRow(1);
  ClickEntry(2);
  EXPECT_NE(PaneRow(1).find("14. July 1999 ─  9:30 Uhr"), std::string::npos) << PaneRow(1);
  h_.Keys({kbEsc});
}

TEST_F(NavFileDialogTest, NothingFocusedYetLeavesTheEntryRowBlank) {
  Run(new TNavFileDialog("*.*", "Datei", "~N~ame", fdOKButton | fdNoLoadDir, 1), "");
  EXPECT_EQ(PaneRow(1), std::string(69, ' '));
  h_.Keys({kbEsc});
}

TEST_F(NavFileDialogTest, TheMaskAndTheNameFieldTakeWholePaths) {
  const std::string mask = "/" + std::string(300, 'a') + "/*.tex";
  auto dialog = std::make_unique<TNavFileDialog>(mask, "Datei", "~N~ame", fdOKButton, 1);
  EXPECT_EQ(dialog->InitMask, mask);
  EXPECT_EQ(dialog->FileName->Data, mask);
  EXPECT_EQ(dialog->FileName->MaxLen, TFileInputLine::kMaxPathLength);
  // Stored and read back, the field still takes whole paths.
  TMemoryStream s;
  s.Put(dialog.get());
  s.Seek(0);
  std::unique_ptr<TStreamable> back(s.Get());
  auto* loaded = dynamic_cast<TNavFileDialog*>(back.get());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->FileName->MaxLen, TFileInputLine::kMaxPathLength);
}

TEST_F(NavFileDialogTest, ANameCutByItsColumnEndsInAMark) {
  MakeFile(fs::path(dir_) / "einleitung-und-ueberblick.tex", 1);
  MakeFile(fs::path(dir_) / "genau12zeich", 1);
  Run(new TNavFileDialog("*.*", "Datei", "~N~ame", fdOKButton, 1), "*.*");
  auto cell = [&](int index) { return Cells(kX + 3 + (index / 12) * 14, kY + 6 + index % 12, 12); };
  EXPECT_EQ(cell(1), "einleitung-…");
  EXPECT_EQ(cell(2), "genau12zeich");  // one that fits is shown whole
}

TEST_F(NavFileDialogTest, ListsDirectoriesFirstAndMatchesMasksIgnoringCase) {
  MakeFile(fs::path(dir_) / "diss.tex", 1);
  MakeFile(fs::path(dir_) / "Anhang.sty", 1);
  MakeFile(fs::path(dir_) / "notiz", 1);
  fs::create_directory(fs::path(dir_) / "kapitel");
  Run(new TNavFileDialog("*.*", "Datei", "~N~ame", fdOKButton, 1), "*.*");
  // Each column is 14 cells: a blank, 12 for the text, the divider.
  auto cell = [&](int index) { return Cells(kX + 3 + (index / 12) * 14, kY + 6 + index % 12, 12); };
  EXPECT_EQ(cell(0), "../         ");
  EXPECT_EQ(cell(1), "kapitel/    ");
  EXPECT_EQ(cell(2), "Anhang.sty  ");
  EXPECT_EQ(cell(3), "diss.tex    ");
  EXPECT_EQ(cell(4), "notiz       ");
  // The second column begins with the thirteenth entry.
  EXPECT_EQ(Cells(kX + 2 + 13, kY + 6, 1), "│");
  // A mask typed into the name field lists with it.
  h_.Type("*.TeX");
  h_.Keys({kbEnter});
  EXPECT_FALSE(Ended());
  EXPECT_EQ(dialog_->WildCard, "*.TeX");
  EXPECT_EQ(cell(1), "kapitel/    ");
  EXPECT_EQ(cell(2), "diss.tex    ");
  EXPECT_EQ(cell(3), "            ");
  h_.Keys({kbEsc});
}

TEST_F(NavFileDialogTest, ChoosingAFileGivesItsFullPath) {
  MakeFile(fs::path(dir_) / "kapitel" / "eins.tex", 1);
  MakeFile(fs::path(dir_) / "diss.tex", 1);
  Run(new TNavFileDialog("*.tex", "Datei", "~N~ame", fdOpenButton, 1), "*.tex");
  // Into the subdirectory by typing its name, then a double click on the file there.
  h_.Type("kapitel");
  h_.Keys({kbEnter});
  ASSERT_FALSE(Ended());
  EXPECT_EQ(dialog_->Directory, dir_ + "kapitel/");
  ClickEntry(1);
  h_.Mouse(THeadlessTerminal::TMouseAction::Press, kX + 3, kY + 7);
  h_.Mouse(THeadlessTerminal::TMouseAction::Release, kX + 3, kY + 7);
  ASSERT_TRUE(Ended());
  EXPECT_NE(result_, cmCancel);
  EXPECT_EQ(FileNameRecText(rec_), dir_ + "kapitel/eins.tex");
}

TEST_F(NavFileDialogTest, TypedNameEndsWithEnterThroughTheDefaultButton) {
  MakeFile(fs::path(dir_) / "diss.tex", 1);
  Run(new TNavFileDialog("*.tex", "Datei", "~N~ame", fdOKButton, 1), "*.tex");
  h_.Type("diss");
  h_.Keys({kbEnter});
  ASSERT_TRUE(Ended());
  EXPECT_EQ(result_, cmFileOpen);
  EXPECT_EQ(FileNameRecText(rec_), dir_ + "diss.tex");
  // What was typed went into the name field's history list.
  ASSERT_GT(HistoryCount(1), 0);
  EXPECT_EQ(HistoryStr(1, HistoryCount(1) - 1), "diss");
}

TEST_F(NavFileDialogTest, FullPathLongerThanTheRecordIsRefusedNotCut) {
  const std::string sub(60, 'v');
  MakeFile(fs::path(dir_) / sub / "datei.tex", 1);
  ASSERT_GT((dir_ + sub + "/datei.tex").size(), 79u);
  Run(new TNavFileDialog("*.*", "Datei", "~N~ame", fdOKButton, 1), "*.*");
  h_.Type(sub);  // into the deep directory
  h_.Keys({kbEnter});
  ASSERT_EQ(dialog_->Directory, dir_ + sub + "/");
  h_.Keys({kbShiftTab});
  h_.Type("datei.tex");
  h_.Keys({kbEnter});
  EXPECT_FALSE(Ended());
  EXPECT_NE(h_.Text().find("länger als 79 Zeichen"), std::string::npos) << h_.Text();
  h_.Keys({kbEnter});  // closes the error box
  EXPECT_FALSE(Ended());
  EXPECT_EQ(h_.Text().find("länger als 79 Zeichen"), std::string::npos);
  h_.Keys({kbEsc});
  EXPECT_TRUE(Ended());
  EXPECT_EQ(result_, cmCancel);
}

TEST_F(NavFileDialogTest, InvalidNameGivesGermanErrorBox) {
  Run(new TNavFileDialog("*.*", "Datei", "~N~ame", fdOKButton, 1), "*.*");
  h_.Type("fehlt/x.tex");
  h_.Keys({kbEnter});
  EXPECT_NE(h_.Text().find("Ungültiger Dateiname."), std::string::npos) << h_.Text();
  h_.Keys({kbEnter, kbEsc});
  EXPECT_TRUE(Ended());
}

TEST(NavFileDialogStream, RoundTripKeepsLayoutAndLinks) {
  THarness h(80, 25);  // a temporary current directory to list
  RegisterAllDialogs();
  RegisterNavFileDialogs();
  TNavFileDialog dialog("*.tex", "Haupt-TeX-Datei", "~N~ame", fdOpenButton | fdHelpButton, 100);
  TMemoryStream s;
  s.Put(&dialog);
  s.Seek(0);
  auto back = s.GetAs<TNavFileDialog>();
  ASSERT_TRUE(back) << s.Status;
  EXPECT_EQ(s.GetPos(), s.GetSize());
  EXPECT_EQ(back->Title, "Haupt-TeX-Datei");
  EXPECT_EQ(back->GetBounds(), dialog.GetBounds());
  EXPECT_EQ(back->Subviews().size(), dialog.Subviews().size());
  EXPECT_EQ(back->InitMask, "*.tex");
  EXPECT_EQ(back->WildCard, "*.tex");
  ASSERT_NE(back->FileName, nullptr);
  ASSERT_NE(back->FileList, nullptr);
  EXPECT_NE(dynamic_cast<TNavFileList*>(back->FileList), nullptr);
  EXPECT_EQ(back->FileList->NumCols, 4);
  EXPECT_EQ(back->FileName->MaxLen, TFileInputLine::kMaxPathLength);
  bool pane = false;
  for (TView* p : back->Subviews()) pane = pane || dynamic_cast<TNavFileInfoPane*>(p);
  EXPECT_TRUE(pane);
}

}  // namespace
