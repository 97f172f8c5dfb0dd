// The dialogs of the built resource file: their classes, their data records byte by byte, and
// the way a user fills them in the running program.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/register_program.h"
#include "base/help_contexts.h"
#include "settings/record_fields.h"
#include "settings/settings.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/colordlg/color_dialog.h"
#include "tv/controls/button.h"
#include "tv/controls/label.h"
#include "tv/dialogs/nav_dialog.h"
#include "tv/filedlg/ch_dir_dialog.h"
#include "tv/help/help_file.h"
#include "tv/menus/menu.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/input_line.h"
#include "tv/nav/optional_range_validator.h"
#include "tv/nav/radio_buttons.h"
#include "tv/objects/buf_stream.h"
#include "tv/objects/resource_file.h"
#include "tv/platform/key_codes.h"
#include "ui/nav_file_dialog.h"
#include "ui/resource_dialogs.h"

namespace {

// Checks the dialogs stored in ZOLT.TVR in two ways. The first fixture opens the resource file
// directly, loads a dialog as an object and compares its controls and raw record bytes. The second
// starts the whole program, runs a dialog modally on a record, drives it with keys and then reads
// the closing command and the record. Both need the order in which controls were inserted to match
// the order of the record's fields, so reordering a dialog breaks the byte comparisons as well as
// the Tab sequences.
const std::string kProgramDir = ZOLT_PROGRAM_DIR;

// The data record of "EditorOptsDialog".
struct TEditorOptsRecord {
  // Stored low byte first: 0x2A51 becomes the bytes 0x51, 0x2A.
  LE16 Options;  // bit i: editor option i
  // One length byte and three characters, four bytes in all, whatever the length of the text.
  PString<3> RightMargin;
};
// 2 + 4 bytes with no padding; the dialog copies its data straight into this layout, so a gap
// would shift the margin.
static_assert(sizeof(TEditorOptsRecord) == 6);

// Collects the subviews of class T, or of a class derived from it, so that index 0 is the control
// inserted first. The pointers still belong to the group and are valid only while the dialog
// lives.
template <class T>
std::vector<T*> Controls(TGroup& group) {
  std::vector<T*> found;
  for (TView* v : group.Subviews())
    if (auto* t = dynamic_cast<T*>(v)) found.push_back(t);
  // Subviews() yields the last inserted view first. Without the reversal, lines[0] of
  // "PrintDialog" would be the copies field and not the start page.
  std::reverse(found.begin(), found.end());  // insertion order
  return found;
}

// Copies a record into a vector, so that one comparison covers every byte and a failure prints
// them.
std::vector<uint8_t> Bytes(const void* p, size_t n) {
  auto* b = static_cast<const uint8_t*>(p);
  return std::vector<uint8_t>(b, b + n);
}

// Opens the resource file afresh for each test, while the stream types are registered once for the
// suite.
class DialogResources : public ::testing::Test {
 protected:
  // Must run before the first Get, because the stream can only rebuild objects whose types are
  // registered.
  static void SetUpTestSuite() { RegisterProgramTypes(); }
  void SetUp() override {
    file_ = std::make_unique<TResourceFile>(
        std::make_unique<TBufStream>(kProgramDir + "/ZOLT.TVR", stOpenRead, 4096));
    // A fatal failure in SetUp keeps the test body from running on an unusable file.
    ASSERT_EQ(file_->Stream().Status, stOk);
  }
  // Returns the named resource as a T, or null when it is absent or of another class; callers
  // check for null. The caller owns the result.
  template <class T>
  std::unique_ptr<T> Load(const std::string& name) {
    std::unique_ptr<TStreamable> obj(file_->Get(name));
    EXPECT_EQ(file_->Stream().Status, stOk) << name;
    T* typed = dynamic_cast<T*>(obj.get());
    // Gives up ownership only after the cast succeeded; an object of the wrong class stays with
    // obj and is deleted here.
    if (typed) obj.release();
    return std::unique_ptr<T>(typed);
  }
  std::unique_ptr<TResourceFile> file_;
};

TEST_F(DialogResources, EachDialogIsOfItsKindCentredWithAHelpPage) {
  struct Case {
    const char* name;
    // For example, "PrintDialog" has four 4-byte strings and a 2-byte selection: 4 * 4 + 2 = 18.
    uint32_t dataSize;
    const char* mask;  // file dialogs: the mask they start with
  };
  const Case cases[] = {
      {"EditorOptsDialog", 6, nullptr},   {"PrintDialog", 18, nullptr},
      {"FileOpenDialog", 80, "*.*"},      {"FileOpenDialogTeX", 80, "*.TeX"},
      {"FileOpenDialogSty", 80, "*.Sty"}, {"FileOpenDialogSub", 80, "*.sub"},
      {"SaveAsDialog", 80, "*.*"},        {"ChDirDialog", 0, nullptr},
      {"ColorSelectDialog", 1, nullptr},  // a length byte; the palette comes with SetData
  };
  THelpFile help(kProgramDir + "/ZOLT.HLP");
  ASSERT_EQ(help.Status, hfOk);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dialog = Load<TNavDialog>(c.name);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->DataSize(), c.dataSize);
    // ofCentered combines the horizontal and the vertical bit, so the masked value is compared
    // with the whole constant; a nonzero test would accept a dialog centred one way only.
    EXPECT_EQ(dialog->Options & ofCentered, ofCentered);
    EXPECT_TRUE(help.HasContext(dialog->HelpCtx)) << dialog->HelpCtx;
    if (c.mask) {
      auto* files = dynamic_cast<TNavFileDialog*>(dialog.get());
      ASSERT_NE(files, nullptr);
      EXPECT_EQ(files->InitMask, c.mask);
    }
  }
  // The loop asked only for TNavDialog; these two loads check the more specific classes.
  EXPECT_NE(Load<TChDirDialog>("ChDirDialog"), nullptr);
  auto colors = Load<TColorDialog>("ColorSelectDialog");
  ASSERT_NE(colors, nullptr);
  std::string palette(135, '\x17');
  std::vector<uint8_t> rec(1 + palette.size());
  // The record is a length byte followed by that many palette bytes, here 1 + 135 = 136.
  rec[0] = 135;
  std::memcpy(rec.data() + 1, palette.data(), palette.size());
  colors->SetData(rec.data());
  // The size follows the palette now held: 1 before SetData, 136 after it.
  EXPECT_EQ(colors->DataSize(), 136u);
}

// Alt+letter reaches one control: within each dialog no hot letter is used twice.
TEST_F(DialogResources, HotLettersAreDistinctWithinEachDialog) {
  for (const char* name : {"EditorOptsDialog", "PrintDialog"}) {
    auto dialog = Load<TNavDialog>(name);
    ASSERT_NE(dialog, nullptr) << name;
    // Gathers every text that can carry a hot letter: labels, button titles and the rows of check
    // boxes and radio buttons.
    std::vector<std::string> texts;
    for (TView* v : dialog->Subviews()) {
      if (auto* label = dynamic_cast<TLabel*>(v)) texts.push_back(label->Text);
      if (auto* button = dynamic_cast<TButton*>(v)) texts.push_back(button->Title);
      if (auto* cluster = dynamic_cast<TCluster*>(v))
        texts.insert(texts.end(), cluster->Strings.begin(), cluster->Strings.end());
    }
    std::map<char32_t, std::string> owner;
    for (const std::string& text : texts) {
      char32_t c = HotLetter(text);
      if (c == 0) continue;
      // Folds ASCII capitals, so that "~D~" and "~d~" count as the same key.
      if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
      auto [it, fresh] = owner.emplace(c, text);
      // When the letter is already taken, emplace leaves the map alone and returns the earlier
      // entry, so the message can name both texts.
      EXPECT_TRUE(fresh) << name << ": \"" << text << "\" and \"" << it->second << "\"";
    }
    // Each text with its own letter adds one entry, so 12 texts need at least 11 entries.
    EXPECT_GE(owner.size(), texts.size() - 1) << name;  // only "Abbruch" goes without
  }
}

TEST_F(DialogResources, EditorOptionsRecordIsTheBitSetThenTheMargin) {
  auto dialog = Load<TNavDialog>("EditorOptsDialog");
  ASSERT_NE(dialog, nullptr);
  auto boxes = Controls<TNavCheckBoxes>(*dialog);
  auto lines = Controls<TNavInputLine>(*dialog);
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_EQ(lines.size(), 1u);
  // Bit i is the option of row i; each box names its option.
  const char* const keywords[14] = {"Rückgängig", "einrücken",    "Log-Fenster", "speichern",
                                    "Befehle",    "Umgebungen",   "Entf",        "Umlaute",
                                    "Overfull",   "Underfull",    "Klammer",     "Tabulator",
                                    "Spalte",     "Zeilenumbruch"};
  ASSERT_EQ(boxes[0]->Strings.size(), 14u);
  for (int i = 0; i < 14; ++i) {
    std::string text = boxes[0]->Strings[i];
    // The tildes around a hot letter can split a word, which would hide the keyword from find.
    std::erase(text, '~');
    EXPECT_NE(text.find(keywords[i]), std::string::npos) << i;
  }
  EXPECT_EQ(lines[0]->MaxLen, 3);
  auto* validator = dynamic_cast<OptionalRangeValidator*>(lines[0]->Validator.get());
  ASSERT_NE(validator, nullptr);
  // An empty margin is allowed; otherwise the value must be at least 10, and three characters
  // cannot exceed 999.
  for (const char* ok : {"", "10", "78", "999"}) EXPECT_TRUE(validator->IsValid(ok)) << ok;
  for (const char* bad : {"9", "0"}) EXPECT_FALSE(validator->IsValid(bad)) << bad;

  TEditorOptsRecord in{};
  // Sets bits 0, 4, 6, 9, 11 and 13, a mix across both bytes that shows up swapped bytes or
  // shifted rows.
  in.Options = 0x2A51;
  in.RightMargin = "78";
  dialog->SetData(&in);
  EXPECT_EQ(boxes[0]->Value, 0x2A51u);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(boxes[0]->Mark(i), ((0x2A51 >> i) & 1) != 0) << i;
  EXPECT_EQ(lines[0]->Data, "78");
  TEditorOptsRecord out;
  // Fills the record with a value that is not expected in the result, so a byte GetData leaves
  // unwritten is noticed.
  std::memset(&out, 0xEE, sizeof out);
  dialog->GetData(&out);
  // Options low byte first, then length 2, "78" and the unused third character, which must be
  // cleared to 0.
  EXPECT_EQ(Bytes(&out, sizeof out), (std::vector<uint8_t>{0x51, 0x2A, 2, '7', '8', 0}));
}

TEST_F(DialogResources, PrintRecordIsFourFieldsThenThePageSelection) {
  auto dialog = Load<TNavDialog>("PrintDialog");
  ASSERT_NE(dialog, nullptr);
  auto lines = Controls<TNavInputLine>(*dialog);
  auto radios = Controls<TNavRadioButtons>(*dialog);
  ASSERT_EQ(lines.size(), 4u);
  ASSERT_EQ(radios.size(), 1u);
  for (TNavInputLine* line : lines) {
    EXPECT_EQ(line->MaxLen, 3);
    EXPECT_NE(dynamic_cast<OptionalRangeValidator*>(line->Validator.get()), nullptr);
  }
  EXPECT_EQ(radios[0]->Strings.size(), 3u);
  EXPECT_EQ(dialog->DataSize(), sizeof(TPrintRequest));

  TPrintRequest in{};
  in.StartPage = "3";
  in.EndPage = "12";
  in.Repetitions = "1";
  in.Copies = "200";
  // Counts from 0, so 2 is the last of the three buttons.
  in.PageSelection = 2;
  dialog->SetData(&in);
  EXPECT_EQ(lines[0]->Data, "3");
  EXPECT_EQ(lines[1]->Data, "12");
  EXPECT_EQ(lines[2]->Data, "1");
  EXPECT_EQ(lines[3]->Data, "200");
  EXPECT_TRUE(radios[0]->Mark(2));  // odd pages only
  TPrintRequest out;
  std::memset(&out, 0xEE, sizeof out);
  dialog->GetData(&out);
  // Each string takes four bytes with its unused characters zeroed, for example 1, '3', 0, 0; the
  // selection follows as 2, 0.
  EXPECT_EQ(Bytes(&out, sizeof out), (std::vector<uint8_t>{1, '3', 0, 0, 2, '1', '2', 0, 1, '1', 0,
                                                           0, 3, '2', '0', '0', 2, 0}));
}

// The dialogs as the user meets them in the running program.
class DialogResourcesInTheProgram : public ::testing::Test {
 protected:
  void SetUp() override { z_.Start(); }
  // Runs the resource dialog modally on data; returns when it waits for input.
  void Run(const char* name, void* data) {
    // Clears the command of an earlier run, since one test may run several dialogs.
    result_ = 0;
    // The lambda keeps only the pointers, so the record must outlive the dialog. result_ is set
    // once the modal dialog has ended, which is why tests check PostedDone before reading it.
    z_.H().Post([this, name, data] { result_ = ExecuteResourceDialog(name, data); });
    ASSERT_NE(dynamic_cast<TNavDialog*>(TProgram::Desktop->Current), nullptr) << name;
  }
  TZoltApp z_;
  uint16_t result_ = 0;
};

TEST_F(DialogResourcesInTheProgram, EditorOptionsBoxesWalkInBitOrderThenTheMargin) {
  TEditorOptsRecord rec{};
  rec.Options = 0x3FFF;
  rec.RightMargin = "78";
  Run("EditorOptsDialog", &rec);
  // Untick the first option, walk down to the third and untick it, then the last one.
  z_.H().Keys({kbSpace, kbDown, kbDown, kbSpace});
  // Eleven steps, from row 2 to row 13, the last box.
  for (int i = 2; i < 13; ++i) z_.H().Keys({kbDown});
  z_.H().Keys({kbSpace, kbTab});
  z_.H().Type("72");  // the margin field selects its text when it gets the focus
  z_.H().Keys({kbEnter});
  ASSERT_TRUE(z_.H().PostedDone());
  EXPECT_EQ(result_, cmOK);
  // Bits 0, 2 and 13 are gone: 0x3FFF becomes 0x1FFA.
  EXPECT_EQ(rec.Options.Get(), 0x3FFF & ~0x0001 & ~0x0004 & ~0x2000);
  EXPECT_EQ(rec.RightMargin.Get(), "72");
}

TEST_F(DialogResourcesInTheProgram, EditorOptionsRefuseATooSmallMargin) {
  TEditorOptsRecord rec{};
  rec.RightMargin = "78";
  Run("EditorOptsDialog", &rec);
  z_.H().Keys({kbTab});
  z_.H().Type("5");
  // Enter would accept the dialog, but 5 is below the minimum of 10.
  z_.H().Keys({kbEnter});
  // The validator's error box is up; the dialog goes on after it.
  EXPECT_NE(z_.H().Text().find("10 bis 999"), std::string::npos) << z_.H().Text();
  // The first Esc closes only the error box, so the dialog must still be running; the second one
  // cancels the dialog itself.
  z_.H().Keys({kbEsc});
  EXPECT_FALSE(z_.H().PostedDone());
  EXPECT_NE(dynamic_cast<TNavDialog*>(TProgram::Desktop->Current), nullptr);
  z_.H().Keys({kbEsc});
  ASSERT_TRUE(z_.H().PostedDone());
  EXPECT_EQ(result_, cmCancel);
  // Cancelling does not write back, so the typed 5 never reaches the record.
  EXPECT_EQ(rec.RightMargin.Get(), "78");
}

TEST_F(DialogResourcesInTheProgram, PrintFieldsInRecordOrderAndThePageSelection) {
  TPrintRequest rec{};
  rec.Repetitions = "1";
  rec.Copies = "1";
  rec.PageSelection = 3;
  Run("PrintDialog", &rec);
  // The start page has the focus when the dialog opens, so typing needs no Tab first.
  z_.H().Type("3");
  z_.H().Keys({kbTab});
  z_.H().Type("5");
  // The three Tabs pass repetitions and copies, which keep their "1", and reach the page
  // selection.
  z_.H().Keys({kbTab, kbTab, kbTab, kbDown, kbDown, kbSpace, kbEnter});
  ASSERT_TRUE(z_.H().PostedDone());
  EXPECT_EQ(result_, cmOK);
  EXPECT_EQ(rec.StartPage.Get(), "3");
  EXPECT_EQ(rec.EndPage.Get(), "5");
  EXPECT_EQ(rec.Repetitions.Get(), "1");
  EXPECT_EQ(rec.Copies.Get(), "1");
  EXPECT_EQ(rec.PageSelection.Get(), 2);  // odd pages only
}

TEST_F(DialogResourcesInTheProgram, CancelledPrintDialogKeepsTheRecord) {
  TPrintRequest rec{};
  rec.StartPage = "7";
  rec.PageSelection = 1;
  Run("PrintDialog", &rec);
  // Changes the field on screen only; after Esc the record must still hold "7".
  z_.H().Type("9");
  z_.H().Keys({kbEsc});
  ASSERT_TRUE(z_.H().PostedDone());
  EXPECT_EQ(result_, cmCancel);
  EXPECT_EQ(rec.StartPage.Get(), "7");
  EXPECT_EQ(rec.PageSelection.Get(), 1);
}

// Each file dialog, loaded from the resource file, lists the current directory and gives the
// chosen file's full path.
TEST_F(DialogResourcesInTheProgram, FileDialogsGiveTheChosenFullPath) {
  TZoltApp::WriteFile(z_.WorkDir() / "kapitel.tex", "Text");
  const std::string expected = (z_.WorkDir() / "kapitel.tex").string();
  for (const char* name : {"FileOpenDialog", "FileOpenDialogTeX", "FileOpenDialogSty",
                           "FileOpenDialogSub", "SaveAsDialog"}) {
    SCOPED_TRACE(name);
    TFileNameRec rec;
    // The record goes in with a bare name and comes back with the full path. It is built anew for
    // each dialog, so no path is left over from the one before.
    ASSERT_TRUE(PutFileNameRec(rec, "kapitel.tex"));
    Run(name, &rec);
    auto* dialog = dynamic_cast<TFileDialog*>(TProgram::Desktop->Current);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Directory, z_.WorkDir().string() + "/");
    z_.H().Keys({kbEnter});
    ASSERT_TRUE(z_.H().PostedDone());
    // Only cancel is ruled out, so any accepting command will do.
    EXPECT_NE(result_, cmCancel);
    // The name given is taken even where it does not match the dialog's mask, such as "*.sub".
    EXPECT_EQ(FileNameRecText(rec), expected);
  }
}

}  // namespace
