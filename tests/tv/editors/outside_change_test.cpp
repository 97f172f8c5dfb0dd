// Files changed on disk by another program while their text is open: a save asks before it
// replaces the change, and the focus reads an unmodified text again.
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "tests/tv/editors/editor_fixture.h"
#include "tests/tv/editors/temp_dir.h"

namespace {

// Another program writes the file: new content, new time.
void ChangeOnDisk(const std::string& path, const std::string& bytes) {
  WriteFileBytes(path, bytes);
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec += 2;
  times[1] = times[0];
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

class OutsideChangeTest : public EditorTest {
 protected:
  // A second window in front, so that the first one can lose and get the focus.
  void OpenSecondWindow() {
    h_.Post([this] {
      second_ = new TWindow(TRect(10, 5, 50, 15), "Zweites", 2);
      TRect r = second_->GetExtent();
      r.Grow(-1, -1);
      second_->Insert(new TFileEditor(r, nullptr, nullptr, nullptr, ""));
      TProgram::Desktop->Insert(second_);
    });
  }
  void FocusFirst() {
    h_.Post([this] { win_->Select(); });
  }
  void FocusSecond() {
    h_.Post([this] { second_->Select(); });
  }
  std::string Text() const { return ed_->GetText(0, ed_->BufLen()); }
  TWindow* second_ = nullptr;
};

}  // namespace

TEST_F(OutsideChangeTest, SavingOverAChangedFileAsksAndNoKeepsTheChange) {
  const std::string name = File("diss.tex");
  WriteFileBytes(name, "original\n");
  Open(name);
  Type("mein ");
  ChangeOnDisk(name, "von außen\n");
  DialogScript::Answer(cmNo);
  h_.Post([this] { ed_->Save(); });
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edChangedOnDisk}));
  EXPECT_EQ(DialogScript::Calls[0].FileName, name);
  EXPECT_EQ(ReadFileBytes(name), "von außen\n");
  EXPECT_TRUE(ed_->Modified);
  // That change was asked about: getting the focus back does not ask again.
  OpenSecondWindow();
  FocusFirst();
  Keys({kbRight});
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edChangedOnDisk}));
  // Asked again at the next save; Ja replaces it, and from then on no more questions.
  DialogScript::Reset();
  DialogScript::Answer(cmYes);
  h_.Post([this] { ed_->Save(); });
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edChangedOnDisk}));
  EXPECT_EQ(ReadFileBytes(name), "mein original\n");
  DialogScript::Reset();
  Type("x");
  h_.Post([this] { ed_->Save(); });
  EXPECT_TRUE(DialogScript::Calls.empty());
}

// Saving every text (before a run) must not put an unchanged text's old content back over a
// newer file, written by another window on the same file or by another program.
TEST_F(OutsideChangeTest, AnUnmodifiedTextIsReadAgainInsteadOfWritten) {
  const std::string name = File("diss.tex");
  WriteFileBytes(name, "alt\n");
  Open(name);
  ChangeOnDisk(name, "neuer\n");
  h_.Post([this] { EXPECT_TRUE(ed_->SaveFile()); });
  EXPECT_TRUE(DialogScript::Calls.empty());
  EXPECT_EQ(ReadFileBytes(name), "neuer\n");
  EXPECT_EQ(Text(), "neuer\n");
}

TEST_F(OutsideChangeTest, AFileMadeOrRemovedMeanwhile) {
  // A new text whose file another program made meanwhile is not overwritten unasked.
  const std::string made = File("neu.tex");
  Open(made);
  Type("mein");
  WriteFileBytes(made, "fremd");
  DialogScript::Answer(cmNo);
  h_.Post([this] { ed_->Save(); });
  EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edChangedOnDisk}));
  EXPECT_EQ(ReadFileBytes(made), "fremd");
  // A file that went away is simply made again.
  std::filesystem::remove(made);
  DialogScript::Reset();
  h_.Post([this] { ed_->Save(); });
  EXPECT_TRUE(DialogScript::Calls.empty());
  EXPECT_EQ(ReadFileBytes(made), "mein");
}

TEST_F(OutsideChangeTest, TheFocusReadsAnUnmodifiedTextAgain) {
  const std::string name = File("diss.tex");
  WriteFileBytes(name, "eins\nzwei\ndrei\n");
  Open(name);
  Keys({kbDown, kbRight});
  OpenSecondWindow();
  ChangeOnDisk(name, "EINS\nZWEI\nDREI\nVIER\n");
  FocusFirst();
  EXPECT_EQ(Text(), "EINS\nZWEI\nDREI\nVIER\n");
  EXPECT_FALSE(ed_->Modified);
  EXPECT_EQ(ed_->CurPtr, 6u);  // the cursor stays where it was
  EXPECT_TRUE(DialogScript::Calls.empty());
  // Nothing changed since: nothing happens.
  FocusSecond();
  FocusFirst();
  EXPECT_TRUE(DialogScript::Calls.empty());
}

TEST_F(OutsideChangeTest, AModifiedTextIsAskedAboutBeforeTheNextKey) {
  const std::string name = File("diss.tex");
  WriteFileBytes(name, "alt\n");
  Open(name);
  Type("mein ");
  OpenSecondWindow();
  struct Case {
    uint16_t answer;
    const char* text;
  };
  for (const Case& c : {Case{cmNo, "mein alt\nX"}, Case{cmYes, "neu 2\nX"}}) {
    SCOPED_TRACE(c.answer);
    ChangeOnDisk(name, c.answer == cmNo ? "neu 1\n" : "neu 2\n");
    FocusSecond();
    FocusFirst();
    EXPECT_TRUE(DialogScript::Calls.empty());  // not while the focus moves
    DialogScript::Reset();
    DialogScript::Answer(c.answer);
    if (c.answer == cmNo) Keys({kbCtrlPgDn});
    Type("X");
    EXPECT_EQ(DialogScript::Codes(), (std::vector<int>{edReloadChanged}));
    EXPECT_EQ(Text(), c.text);
    // The same change is not asked about twice.
    DialogScript::Reset();
    FocusSecond();
    FocusFirst();
    Type("");
    Keys({kbRight});
    EXPECT_TRUE(DialogScript::Calls.empty());
  }
}
