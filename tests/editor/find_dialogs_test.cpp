// The find and replace dialogs: the from-the-start option converted between EditorFlags and
// the dialogs' box words, their German layout, their streams, and runs through the editor's
// Find and Replace with keys.
#include "editor/find_dialogs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/tex_edit_window.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/dialogs/dialog_registration.h"
#include "tv/editors/editor_dialog.h"
#include "tv/editors/editor_keys.h"
#include "tv/nav/button.h"
#include "tv/nav/check_boxes.h"
#include "tv/nav/history.h"
#include "tv/nav/input_line.h"
#include "tv/nav/label.h"
#include "tv/nav/registration.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/register_objects.h"
#include "tv/platform/key_codes.h"

namespace {

constexpr uint16_t kFindBox = TFindDialog::kFromStartBox;
constexpr uint16_t kReplaceBox = TReplaceDialog::kFromStartBox;

template <class T>
std::vector<T*> Children(const TGroup& g) {
  std::vector<T*> found;
  // Subviews() lists front to back; insertion order is the reverse.
  const auto& views = g.Subviews();
  for (auto it = views.rbegin(); it != views.rend(); ++it)
    if (auto* v = dynamic_cast<T*>(*it)) found.push_back(v);
  return found;
}

TNavCheckBoxes* Boxes(const TGroup& g) {
  std::vector<TNavCheckBoxes*> boxes = Children<TNavCheckBoxes>(g);
  return boxes.size() == 1 ? boxes[0] : nullptr;
}

// The hot letter of a control text, lower case; empty when it has none.
std::string HotLetter(const std::string& text) {
  const size_t open = text.find('~');
  const size_t close = open == std::string::npos ? open : text.find('~', open + 1);
  if (close == std::string::npos) return {};
  std::string letter = text.substr(open + 1, close - open - 1);
  for (char& c : letter) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return letter;
}

std::vector<std::string> HotLetters(const TGroup& dialog) {
  std::vector<std::string> letters;
  auto add = [&](const std::string& text) {
    std::string l = HotLetter(text);
    if (!l.empty()) letters.push_back(l);
  };
  for (TNavLabel* l : Children<TNavLabel>(dialog)) add(l->Text);
  for (TNavCheckBoxes* b : Children<TNavCheckBoxes>(dialog))
    for (const std::string& s : b->Strings) add(s);
  for (TNavButton* b : Children<TNavButton>(dialog)) add(b->Title);
  return letters;
}

// Keeps the editors' shared search state of other tests out of this one and puts it back.
class SearchStateGuard {
 public:
  SearchStateGuard() : flags_(EditorFlags), find_(FindStr), replace_(ReplaceStr) {}
  ~SearchStateGuard() {
    EditorFlags = flags_;
    FindStr = find_;
    ReplaceStr = replace_;
  }

 private:
  uint16_t flags_;
  std::string find_, replace_;
};

TEST(FindDialogOptions, EditorFlagsToTheDialogsBoxWords) {
  struct Case {
    uint16_t flags;    // EditorFlags form
    uint16_t find;     // the find dialog's word
    uint16_t replace;  // the replace dialog's word
  };
  const Case cases[] = {
      {0x0000, 0x0000, 0x0000},
      {efFromStart, 0x0004, 0x0010},
      // The box bit shows only efFromStart: the prompt (0x04) and efDoReplace (0x10) that
      // share it with the boxes do not tick them.
      {efBackupFiles | efPromptOnReplace, 0x0100, 0x0104},
      {efBackupFiles | efPromptOnReplace | efFromStart, 0x0104, 0x0114},
      {efCaseSensitive | efWholeWordsOnly | efDoReplace, 0x0013, 0x0003},
      {efCaseSensitive | efReplaceAll | efDoReplace | efFromStart, 0x001D, 0x0019},
      {0x003F, 0x001F, 0x001F},
      {0xFFFF, 0xFFDF, 0xFFDF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.flags);
    EXPECT_EQ(FromStartToBox(c.flags, kFindBox), c.find);
    EXPECT_EQ(FromStartToBox(c.flags, kReplaceBox), c.replace);
  }
}

TEST(FindDialogOptions, TheDialogsBoxWordsToEditorFlags) {
  struct Case {
    uint16_t word;     // as the dialog's controls leave it
    uint16_t find;     // EditorFlags form after the find dialog
    uint16_t replace;  // after the replace dialog
  };
  const Case cases[] = {
      {0x0000, 0x0000, 0x0000},
      {0x0004, efFromStart, efPromptOnReplace},
      {0x0010, efDoReplace, efFromStart},
      {0x0103, 0x0103, 0x0103},
      {0x001F, 0x003B, 0x002F},
      // A stray efFromStart in the word without the box means "not from the start".
      {efFromStart, 0x0000, 0x0000},
      {0xFFFF, 0xFFFB, 0xFFEF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.word);
    EXPECT_EQ(FromStartFromBox(c.word, kFindBox), c.find);
    EXPECT_EQ(FromStartFromBox(c.word, kReplaceBox), c.replace);
  }
}

TEST(FindDialog, SetDataShowsTheRecordAndGetDataGivesItBack) {
  struct Case {
    uint16_t flags;
    uint16_t shown;  // the boxes' value
  };
  const Case cases[] = {
      {0x0000, 0x0000},
      {efFromStart, 0x0004},
      {efBackupFiles | efPromptOnReplace, 0x0100},
      {efBackupFiles | efPromptOnReplace | efFromStart | efCaseSensitive, 0x0105},
      {efWholeWordsOnly | efDoReplace, 0x0012},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.flags);
    auto dialog = MakeFindDialog();
    ASSERT_EQ(dialog->DataSize(), sizeof(TFindDialogRec));
    const TFindDialogRec in("\\section{Größe}", c.flags);
    dialog->SetData(&in);
    EXPECT_EQ(Boxes(*dialog)->Value, c.shown);
    EXPECT_EQ(Children<TNavInputLine>(*dialog).at(0)->Data, "\\section{Größe}");

    // Confirmed unchanged, the record comes back as it went in: efFromStart from the box,
    // and the replace prompt that shares the box's bit as it was.
    TFindDialogRec out("vorher", 0xFFFF);
    dialog->GetData(&out);
    EXPECT_EQ(std::memcmp(&out, &in, sizeof in), 0);

    // Ticking and clearing the box.
    Boxes(*dialog)->Value ^= kFindBox;
    dialog->GetData(&out);
    EXPECT_EQ(uint16_t{out.Options}, c.flags ^ efFromStart);
    EXPECT_EQ(out.Find.Get(), "\\section{Größe}");
  }
}

TEST(ReplaceDialog, SetDataShowsTheRecordAndGetDataGivesItBack) {
  struct Case {
    uint16_t flags;
    uint16_t shown;
  };
  const Case cases[] = {
      {0x0000, 0x0000},
      {efFromStart, 0x0010},
      {efBackupFiles | efPromptOnReplace, 0x0104},
      {efDoReplace | efReplaceAll, 0x0008},
      {efDoReplace | efReplaceAll | efFromStart | efWholeWordsOnly, 0x001A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.flags);
    auto dialog = MakeReplaceDialog();
    ASSERT_EQ(dialog->DataSize(), sizeof(TReplaceDialogRec));
    const TReplaceDialogRec in("alt", "neu", c.flags);
    dialog->SetData(&in);
    EXPECT_EQ(Boxes(*dialog)->Value, c.shown);
    std::vector<TNavInputLine*> lines = Children<TNavInputLine>(*dialog);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Data, "alt");
    EXPECT_EQ(lines[1]->Data, "neu");

    TReplaceDialogRec out("x", "y", 0xFFFF);
    dialog->GetData(&out);
    EXPECT_EQ(std::memcmp(&out, &in, sizeof in), 0);

    Boxes(*dialog)->Value ^= kReplaceBox;
    dialog->GetData(&out);
    EXPECT_EQ(uint16_t{out.Options}, c.flags ^ efFromStart);
  }
}

TEST(FindDialog, GetDataWithoutSetDataClearsTheBoxBit) {
  auto find = MakeFindDialog();
  Boxes(*find)->Value = 0x0007;
  TFindDialogRec f;
  find->GetData(&f);
  EXPECT_EQ(uint16_t{f.Options}, efCaseSensitive | efWholeWordsOnly | efFromStart);

  auto replace = MakeReplaceDialog();
  Boxes(*replace)->Value = 0x001C;
  TReplaceDialogRec r;
  replace->GetData(&r);
  EXPECT_EQ(uint16_t{r.Options}, efPromptOnReplace | efReplaceAll | efFromStart);
}

TEST(FindDialogs, GermanLayoutWithDistinctHotLetters) {
  auto find = MakeFindDialog();
  auto replace = MakeReplaceDialog();
  EXPECT_EQ(find->Title, "Suchen");
  EXPECT_EQ(replace->Title, "Ersetzen");
  EXPECT_EQ(find->Options & ofCentered, ofCentered);
  EXPECT_EQ(replace->Options & ofCentered, ofCentered);

  EXPECT_EQ(Boxes(*find)->Strings,
            (std::vector<std::string>{"~G~roß-/Kleinschreibung", "~N~ur ganze Wörter",
                                      "Vom ~A~nfang an"}));
  EXPECT_EQ(Boxes(*replace)->Strings,
            (std::vector<std::string>{"~G~roß-/Kleinschreibung", "~N~ur ganze Wörter",
                                      "~B~estätigen", "A~l~le ersetzen", "Vom ~A~nfang an"}));

  struct Expected {
    const TGroup* dialog;
    std::vector<std::string> labels;
    std::vector<uint8_t> histories;
  };
  const Expected expected[] = {
      {find.get(), {"~S~uchen nach"}, {kFindHistoryId}},
      {replace.get(), {"~S~uchen nach", "~E~rsetzen durch"}, {kFindHistoryId, kReplaceHistoryId}},
  };
  for (const Expected& e : expected) {
    std::vector<TNavInputLine*> lines = Children<TNavInputLine>(*e.dialog);
    std::vector<TNavLabel*> labels = Children<TNavLabel>(*e.dialog);
    std::vector<TNavHistory*> histories = Children<TNavHistory>(*e.dialog);
    ASSERT_EQ(lines.size(), e.labels.size());
    ASSERT_EQ(labels.size(), e.labels.size());
    ASSERT_EQ(histories.size(), e.labels.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i]->MaxLen, 80);
      EXPECT_EQ(labels[i]->Text, e.labels[i]);
      EXPECT_EQ(labels[i]->Link, lines[i]);
      EXPECT_EQ(histories[i]->Link, lines[i]);
      EXPECT_EQ(histories[i]->HistoryId, e.histories[i]);
    }
    EXPECT_EQ(e.dialog->Current, lines[0]) << "the focus starts in the find string";

    std::vector<TNavButton*> buttons = Children<TNavButton>(*e.dialog);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->Title, "O~K~");
    EXPECT_EQ(buttons[0]->Command, cmOK);
    EXPECT_EQ(buttons[0]->Flags & bfDefault, bfDefault);
    EXPECT_EQ(buttons[1]->Title, "Abbruch");
    EXPECT_EQ(buttons[1]->Command, cmCancel);

    std::vector<std::string> letters = HotLetters(*e.dialog);
    EXPECT_EQ(std::set<std::string>(letters.begin(), letters.end()).size(), letters.size())
        << "every hot letter once";
    // Every control lies inside the frame.
    for (TView* v : e.dialog->Subviews()) {
      const TRect r = v->GetBounds();
      EXPECT_TRUE(r.a.x >= 0 && r.a.y >= 0 && r.b.x <= e.dialog->Size.x &&
                  r.b.y <= e.dialog->Size.y);
    }
  }
}

// Stores a built dialog, loads it back as T and checks that it is the same dialog, stores to
// the same bytes and converts its record like the built one.
template <class T, class Rec>
void CheckStreamRoundTrip(const T& original) {
  TMemoryStream out;
  out.Put(&original);
  ASSERT_EQ(out.Status, stOk);
  const std::vector<uint8_t> bytes = out.Data();
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0] | bytes[1] << 8, T::kStreamType);

  TMemoryStream in(bytes);
  std::unique_ptr<T> loaded = in.GetAs<T>();
  ASSERT_EQ(in.Status, stOk);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(in.GetPos(), static_cast<int64_t>(bytes.size()));
  TMemoryStream again;
  again.Put(loaded.get());
  EXPECT_EQ(again.Data(), bytes) << "stored again, the same bytes";
  EXPECT_EQ(loaded->Title, original.Title);
  EXPECT_EQ(loaded->HelpCtx, original.HelpCtx);
  ASSERT_EQ(loaded->DataSize(), sizeof(Rec));

  Rec rec;
  rec.Find.Set("wort");
  rec.Options = efFromStart | efCaseSensitive;
  loaded->SetData(&rec);
  EXPECT_EQ(Boxes(*loaded)->Value, efCaseSensitive | T::kFromStartBox);
  Rec back;
  loaded->GetData(&back);
  EXPECT_EQ(std::memcmp(&back, &rec, sizeof rec), 0);
}

TEST(FindDialogs, StreamRoundTrip) {
  RegisterObjects();
  RegisterNavViews();
  RegisterNavDialogs();
  RegisterFindDialogs();
  CheckStreamRoundTrip<TFindDialog, TFindDialogRec>(*MakeFindDialog());
  CheckStreamRoundTrip<TReplaceDialog, TReplaceDialogRec>(*MakeReplaceDialog());
}

// ---- through the editor's Find and Replace in the running program: the program's editor
// dialog hook (codes 7 and 9) runs the dialogs of the resource file ----

// The running dialog of the desktop, or nullptr.
TNavDialog* RunningDialog() {
  return dynamic_cast<TNavDialog*>(TProgram::Desktop->Current);
}

class FindDialogRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TZoltApp::WriteFile(z_.WorkDir() / "text.tex", "Alpha beta alpha\nbeta Alpha\n");
    z_.Start({"text.tex"});
    window_ = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window_, nullptr);
    EditorFlags = efBackupFiles | efPromptOnReplace;
    FindStr.clear();
    ReplaceStr.clear();
  }

  // Opens the dialog of command (cmFind or cmReplace) and returns its boxes' value.
  uint32_t Open(uint16_t command) {
    z_.Command(command);
    TNavDialog* d = RunningDialog();
    EXPECT_NE(d, nullptr);
    // The resource file's dialog of the right class is running.
    if (command == cmFind)
      EXPECT_NE(dynamic_cast<TFindDialog*>(d), nullptr);
    else
      EXPECT_NE(dynamic_cast<TReplaceDialog*>(d), nullptr);
    TNavCheckBoxes* boxes = d ? Boxes(*d) : nullptr;
    return boxes ? boxes->Value : 0xDEAD;
  }
  std::string Text() const { return window_->Editor->GetText(0, window_->Editor->BufLen()); }

  SearchStateGuard guard_;
  TZoltApp z_;
  TTeXEditWindow* window_ = nullptr;
};

TEST_F(FindDialogRunTest, FindWithTheFromStartBoxKeepsItAndTheReplacePrompt) {
  // The prompt bit does not tick the from-the-start box; the bits above the boxes pass.
  EXPECT_EQ(Open(cmFind), efBackupFiles);
  EXPECT_NE(z_.H().Text().find("Vom Anfang an"), std::string::npos);
  z_.H().Type("beta");
  z_.H().Keys({kbAltA, kbEnter});
  ASSERT_EQ(RunningDialog(), nullptr);
  EXPECT_EQ(FindStr, "beta");
  EXPECT_EQ(EditorFlags, efBackupFiles | efPromptOnReplace | efFromStart);

  // The next Find shows the box ticked and the string.
  EXPECT_EQ(Open(cmFind), efBackupFiles | kFindBox);
  EXPECT_EQ(Children<TNavInputLine>(*RunningDialog()).at(0)->Data, "beta");
  z_.H().Keys({kbAltA, kbEnter});  // cleared again
  ASSERT_EQ(RunningDialog(), nullptr);
  EXPECT_EQ(EditorFlags, efBackupFiles | efPromptOnReplace);

  // A cancelled dialog changes nothing.
  EXPECT_EQ(Open(cmFind), efBackupFiles);
  z_.H().Keys({kbAltA, kbAltG, kbEsc});
  ASSERT_EQ(RunningDialog(), nullptr);
  EXPECT_EQ(EditorFlags, efBackupFiles | efPromptOnReplace);
}

TEST_F(FindDialogRunTest, ReplaceAfterAReplaceWithoutTheBoxShowsItClear) {
  z_.H().Post([this] { window_->GoToPosition({0, 1}); });
  // "Bestätigen" is ticked from the start flags, the from-the-start box is not.
  EXPECT_EQ(Open(cmReplace), efBackupFiles | efPromptOnReplace);
  z_.H().Type("Alpha");
  z_.H().Keys({kbTab});
  z_.H().Type("Omega");
  // Case sensitive, no prompt, replace all.
  z_.H().Keys({kbAltG, kbAltB, kbAltL, kbEnter});
  ASSERT_EQ(RunningDialog(), nullptr);
  EXPECT_EQ(Text(), "Alpha beta alpha\nbeta Omega\n") << "from the cursor on, not from the start";
  EXPECT_EQ(EditorFlags & (efDoReplace | efFromStart), efDoReplace);

  // efDoReplace (0x10) is set now, yet the box that shares its bit shows clear.
  EXPECT_EQ(Open(cmReplace), efBackupFiles | efCaseSensitive | efReplaceAll);
  std::vector<TNavInputLine*> lines = Children<TNavInputLine>(*RunningDialog());
  EXPECT_EQ(lines.at(0)->Data, "Alpha");
  EXPECT_EQ(lines.at(1)->Data, "Omega");
  z_.H().Keys({kbEsc});
  ASSERT_EQ(RunningDialog(), nullptr);
  EXPECT_EQ(Text(), "Alpha beta alpha\nbeta Omega\n");
}

}  // namespace
