/*
 * Runs a TChDirDialog on the harness, feeds it keys and compares its input field, its directory
 * tree and the process's current directory. Typing or choosing in the tree only changes what the
 * dialog shows; the process moves when OK succeeds, and a failed change leaves the dialog open
 * behind an error box. The fixture creates a small tree below the current directory, from which
 * the expected paths are built. One test sends the dialog through a stream instead of running it.
 */
#include "tv/filedlg/ch_dir_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tv/filedlg/dialog_test_support.h"
#include "tv/controls/input_line.h"
#include "tv/filedlg/dir_list_box.h"
#include "tv/objects/memory_stream.h"
#include "tv/platform/host_path.h"
#include "tv/platform/key_codes.h"

namespace {

namespace fs = std::filesystem;

class ChDirDialogTest : public StdDialogTest {
 protected:
  void SetUp() override {
    StdDialogTest::SetUp();
    start_ = fs::current_path();
    fs::create_directories(start_ / "alpha");
    fs::create_directories(start_ / "beta" / "gamma");
  }
  // The cast holds because each test here that calls it has passed a TChDirDialog to Run.
  TChDirDialog* Dialog() { return static_cast<TChDirDialog*>(dialog_); }
  // Kept because a successful OK moves the process, after which fs::current_path() no longer names
  // the starting point.
  fs::path start_;
};

TEST_F(ChDirDialogTest, ShowsTheTreeOfTheCurrentDirectory) {
  Run(new TChDirDialog(cdNormal, 5), nullptr);
  EXPECT_EQ(Dialog()->DirInput->Data, start_.string() + "/");
  const TDirCollection* tree = Dialog()->DirList->DirCollection();
  ASSERT_NE(tree, nullptr);
  // The components of the path above come first and their number depends on where the test runs,
  // so the two subdirectories are looked up from the end.
  const int n = tree->Count();
  ASSERT_GE(n, 3);
  EXPECT_EQ(tree->EntryAt(n - 2)->Directory, start_.string() + "/alpha/");
  EXPECT_EQ(tree->EntryAt(n - 1)->Directory, start_.string() + "/beta/");
  EXPECT_NE(h_.Text().find("├──alpha"), std::string::npos) << h_.Text();
  EXPECT_NE(h_.Text().find("└──beta"), std::string::npos);
  h_.Keys({kbEsc});
  EXPECT_TRUE(Ended());
}

TEST_F(ChDirDialogTest, OkChangesIntoTheTypedDirectory) {
  Run(new TChDirDialog(cdNormal, 5), nullptr);
  // A relative path, which has to be resolved against the directory the dialog started in.
  h_.Type("beta/gamma");
  h_.Keys({kbEnter});
  ASSERT_TRUE(Ended());
  EXPECT_EQ(result_, cmOK);
  EXPECT_EQ(fs::current_path(), start_ / "beta" / "gamma");
}

TEST_F(ChDirDialogTest, ChoosingInTheTreeThenOk) {
  Run(new TChDirDialog(cdNormal, 5), nullptr);
  h_.Keys({kbTab, kbDown});  // the tree, from the current directory to "alpha"
  h_.Key(kbSpace, U' ');     // choose it: the field and the tree follow
  EXPECT_EQ(Dialog()->DirInput->Data, start_.string() + "/alpha/");
  EXPECT_EQ(Dialog()->DirList->Dir, start_.string() + "/alpha/");
  // Choosing has already moved the field and the tree to "alpha", so this separates what the
  // dialog shows from what the process uses.
  EXPECT_EQ(fs::current_path(), start_);  // nothing changed before OK
  h_.Keys({kbAltK});
  ASSERT_TRUE(Ended());
  EXPECT_EQ(fs::current_path(), start_ / "alpha");
}

TEST_F(ChDirDialogTest, RevertAndAFailingChangeWithErrorBox) {
  Run(new TChDirDialog(cdNormal, 5), nullptr);
  h_.Type("/gibt/es/nicht");
  h_.Keys({kbEnter});
  EXPECT_FALSE(Ended());
  EXPECT_NE(h_.Text().find("Ungültiges Verzeichnis:"), std::string::npos) << h_.Text();
  h_.Keys({kbEnter});  // closes the box
  h_.Keys({kbAltZ});   // "Zurück": the field shows the start directory again
  EXPECT_EQ(Dialog()->DirInput->Data, start_.string() + "/");
  h_.Keys({kbEsc});
  ASSERT_TRUE(Ended());
  EXPECT_EQ(result_, cmCancel);
  EXPECT_EQ(fs::current_path(), start_);
}

TEST_F(ChDirDialogTest, StreamRoundTripRereadsTheCurrentDirectory) {
  TChDirDialog dialog(cdHelpButton, 5);
  TMemoryStream s;
  s.Put(&dialog);
  s.Seek(0);
  auto back = s.GetAs<TChDirDialog>();
  ASSERT_TRUE(back) << s.Status;
  // Reading must consume exactly what was written; otherwise the next object in a stream would
  // start at the wrong byte.
  EXPECT_EQ(s.GetPos(), s.GetSize());
  // The members that point to subviews must be set again after loading, not just the list of
  // subviews.
  ASSERT_NE(back->DirInput, nullptr);
  ASSERT_NE(back->DirList, nullptr);
  ASSERT_NE(back->ChDirButton, nullptr);
  EXPECT_EQ(back->DirInput->Data, start_.string() + "/");
  EXPECT_EQ(back->DirList->Dir, start_.string() + "/");
  EXPECT_EQ(back->Subviews().size(), dialog.Subviews().size());
}

}  // namespace
