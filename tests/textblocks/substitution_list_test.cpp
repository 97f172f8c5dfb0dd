// Substitution pairs applied through an editor's own replace-all: the order of the pairs, the
// case option, line ends, whole long texts, the user's search kept, and the editor-dialog hook.
#include "textblocks/substitution_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tv/editors/editor.h"

namespace {

// A plain editor on a text, with a recording editor-dialog hook underneath the list's.
class SubstitutionTest : public ::testing::Test {
 protected:
  // The search strings and flags get recognisable values, so a test can tell whether applying a
  // list put them back.
  void SetUp() override {
    savedHook_ = EditorDialog;
    EditorDialog = &Record;
    Asked().clear();
    FindStr = "eigene Suche";
    ReplaceStr = "eigener Ersatz";
    EditorFlags = efBackupFiles | efPromptOnReplace;
  }
  void TearDown() override { EditorDialog = savedHook_; }

  std::string Apply(std::string_view text, const TextBlockList& pairs, bool caseSensitive) {
    editor_.SetText(text);
    ApplySubstitutions(editor_, pairs, caseSensitive);
    return editor_.Buffer.Text();
  }

  // Record is static and has no object to write to, so its calls land in this shared vector. It
  // outlives each test, which is why SetUp clears it.
  static std::vector<int>& Asked() {
    static std::vector<int> asked;
    return asked;
  }
  // Answers cmCancel where the list's own hook answers cmOK, so the result shows which of the two
  // was reached.
  static uint16_t Record(int dialog, void*) {
    Asked().push_back(dialog);
    return cmCancel;
  }

  TEditorDialog savedHook_ = nullptr;
  TEditor editor_{TRect(0, 0, 40, 10), nullptr, nullptr, nullptr};
};

TEST_F(SubstitutionTest, PairsActInTheOrderOfTheFileOnTheWholeText) {
  struct Case {
    const char* what;
    std::string text;
    TextBlockList pairs;
    bool caseSensitive;
    std::string expected;
  };
  // In the first case A to B gives xByBz B, and B to C then turns the new Bs into Cs as well;
  // replacing both at once would give xByBz C. In the CR LF case the search matches a\nb, the
  // replacement puts in ab\n, and the untouched \nc\n follows, hence the empty line.
  const Case cases[] = {
      {"A to B, then B to C", "xAyAz B", {{"A", "B"}, {"B", "C"}}, true, "xCyCz C"},
      {"every pair from the start, wherever the cursor was",
       "ab ab ab",
       {{"ab", "c"}},
       true,
       "c c c"},
      {"answer No: capitals and mixed case too",
       "ae AE Ae aE",
       {{"ae", "\xc3\xa4"}},
       false,
       "\xc3\xa4 \xc3\xa4 \xc3\xa4 \xc3\xa4"},
      {"answer Yes: only the same case", "ae AE Ae", {{"ae", "\xc3\xa4"}}, true, "\xc3\xa4 AE Ae"},
      {"a search text that does not occur", "abc", {{"x", "y"}, {"b", "B"}}, true, "aBc"},
      {"line breaks of a CR LF file match an LF text",
       "a\nb\nc\n",
       {{"a\r\nb", "ab\r\n"}},
       true,
       "ab\n\nc\n"},
      {"line breaks of an LF file match a CR LF text",
       "a\r\nb\r\n",
       {{"a\nb", "a b"}},
       true,
       "a b\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Apply(c.text, c.pairs, c.caseSensitive), c.expected);
  }
  // Checked after all cases, including the one whose pair x to y finds nothing.
  EXPECT_TRUE(Asked().empty());  // no failed search is reported, nothing is asked
}

// The search text has 101 characters and the replacement 121, each with a distinct last one. A
// shortened search would leave its tail in the text, and a shortened replacement would lack the
// question mark.
TEST_F(SubstitutionTest, LongTextsAreUsedWhole) {
  const std::string search = std::string(100, 's') + "!";
  const std::string replacement = std::string(120, 'r') + "?";
  EXPECT_EQ(Apply("<" + search + ">", {{search, replacement}}, true), "<" + replacement + ">");
}

TEST_F(SubstitutionTest, TheWholeListIsOneUndoStep) {
  // ASSERT, because the undo below proves nothing unless all three replacements took place.
  ASSERT_EQ(Apply("eins zwei drei", {{"eins", "1"}, {"zwei", "2"}, {"drei", "3"}}, true), "1 2 3");
  editor_.Undo();
  EXPECT_EQ(editor_.Buffer.Text(), "eins zwei drei");
}

TEST_F(SubstitutionTest, OldCodePage437TextsAreReadAsTheirCharacters) {
  // "\x84" is the code page 437 byte of ä; the text is UTF-8.
  EXPECT_EQ(Apply("\"a", {{"\"a", "\x84"}}, true), "\xc3\xa4");
}

TEST_F(SubstitutionTest, TheUsersSearchAndTheHookAreBackAfterwards) {
  Apply("abc", {{"b", "x"}}, true);
  EXPECT_EQ(FindStr, "eigene Suche");
  EXPECT_EQ(ReplaceStr, "eigener Ersatz");
  EXPECT_EQ(EditorFlags, efBackupFiles | efPromptOnReplace);
  EXPECT_EQ(EditorDialog, &Record);
}

TEST_F(SubstitutionTest, TheHookAnswersOnlyTheReplaceDialog) {
  // The hook fills the dialog record from this global, which is why rec goes in with alt and 0 and
  // comes out with the three values set here.
  SubstitutionRequest = TReplaceDialogRec("such", "ersetz", efReplaceAll);
  SubstitutionDialogHook hook;
  SubstitutionDialogHook second;  // leaves the first in place
  TReplaceDialogRec rec("alt", "alt", 0);
  EXPECT_EQ(EditorDialog(edReplace, &rec), cmOK);
  EXPECT_EQ(rec.Find.Get(), "such");
  EXPECT_EQ(rec.Replace.Get(), "ersetz");
  EXPECT_EQ(rec.Options, efReplaceAll);
  TFindDialogRec find("alt", 0);
  EXPECT_EQ(EditorDialog(edFind, &find), cmCancel);  // passed on to the hook underneath
  EXPECT_EQ(EditorDialog(edSearchFailed, nullptr), cmCancel);
  // edReplace is missing because the list's hook answered it alone; the other two arrive once
  // each, even with two hook objects alive.
  EXPECT_EQ(Asked(), (std::vector<int>{edFind, edSearchFailed}));
}

}  // namespace
