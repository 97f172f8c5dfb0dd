// "FindDialog" and "ReplaceDialog" of the built resource file: they load back as the editor's
// find and replace dialogs, stored exactly as the editor's builders make them, with their data
// records and a help page.
#include "editor/find_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/register_program.h"
#include "tv/editors/editor_dialog.h"
#include "tv/help/help_file.h"
#include "tv/nav/check_boxes.h"
#include "tv/objects/buf_stream.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/resource_file.h"

namespace {

// Loads the find and replace dialogs from ZOLT.TVR and holds them against freshly built ones. Both
// sides are written to memory streams and their bytes compared, so a change to a builder shows up
// until the resource file is built again. A record is then passed through each dialog to check
// that its option word survives the conversion to check boxes and back.
const std::string kProgramDir = ZOLT_PROGRAM_DIR;

// Returns the bytes an object writes to a stream, which makes two dialogs comparable without
// looking at their fields.
std::vector<uint8_t> Stored(const TStreamable* object) {
  TMemoryStream s;
  s.Put(object);
  EXPECT_EQ(s.Status, stOk);
  return s.Data();
}

class FindDialogResources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterProgramTypes(); }
  void SetUp() override {
    file_ = std::make_unique<TResourceFile>(
        std::make_unique<TBufStream>(kProgramDir + "/ZOLT.TVR", stOpenRead, 4096));
    ASSERT_EQ(file_->Stream().Status, stOk);
  }
  // Null means absent or of another class; otherwise ownership passes to the caller.
  template <class T>
  std::unique_ptr<T> Load(const char* name) {
    std::unique_ptr<TStreamable> obj(file_->Get(name));
    EXPECT_EQ(file_->Stream().Status, stOk) << name;
    T* typed = dynamic_cast<T*>(obj.get());
    if (typed) obj.release();
    return std::unique_ptr<T>(typed);
  }
  std::unique_ptr<TResourceFile> file_;
};

// The loaded dialog is the built one, and it converts its record's option word.
template <class T, class Rec>
void CheckLoaded(T* dialog, const T& built, uint16_t type) {
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->StreamType(), type);
  // Compared before SetData, while the loaded dialog is still as it was stored.
  EXPECT_EQ(Stored(dialog), Stored(&built)) << "stored as the builder makes it";
  EXPECT_EQ(dialog->Options & ofCentered, ofCentered);
  THelpFile help(kProgramDir + "/ZOLT.HLP");
  ASSERT_EQ(help.Status, hfOk);
  EXPECT_TRUE(help.HasContext(dialog->HelpCtx)) << dialog->HelpCtx;

  // Fatal on a mismatch, because SetData and GetData below work directly on a Rec.
  ASSERT_EQ(dialog->DataSize(), sizeof(Rec));
  Rec rec;
  rec.Find.Set("\\begin");
  rec.Options = efFromStart | efWholeWordsOnly | efBackupFiles;
  dialog->SetData(&rec);
  const TNavCheckBoxes* boxes = nullptr;
  for (TView* v : dialog->Subviews())
    if (auto* b = dynamic_cast<TNavCheckBoxes*>(v)) boxes = b;
  ASSERT_NE(boxes, nullptr);
  // The from-start option has its own box bit, kFromStartBox, in place of efFromStart; the other
  // two keep their values.
  EXPECT_EQ(boxes->Value, efWholeWordsOnly | efBackupFiles | T::kFromStartBox);
  Rec back;
  dialog->GetData(&back);
  // GetData must turn the box bit back into efFromStart and restore every byte of the record.
  EXPECT_EQ(std::memcmp(&back, &rec, sizeof rec), 0);
}

TEST_F(FindDialogResources, LoadBackAsTheEditorsDialogs) {
  auto find = Load<TFindDialog>("FindDialog");
  CheckLoaded<TFindDialog, TFindDialogRec>(find.get(), *MakeFindDialog(), 6075);
  auto replace = Load<TReplaceDialog>("ReplaceDialog");
  CheckLoaded<TReplaceDialog, TReplaceDialogRec>(replace.get(), *MakeReplaceDialog(), 6076);
}

}  // namespace
