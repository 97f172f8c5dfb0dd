/*
 * Sends edits to a TextBuffer through an UndoLog, which changes the text and records how to take
 * the change back. Begin names the kind of the coming edits and a TextMark; it opens a group or
 * merges into the open one, and Undo reverts the newest group and returns the mark that group was
 * opened with. The tests pin down when groups merge, when Seal or another kind splits them, and
 * how a compound overrides the calls made inside it. Undone text is compared byte for byte.
 */
#include "tv/editors/undo_log.h"

#include <gtest/gtest.h>

#include <random>

TEST(UndoLog, TypingIsOneGroupAndUndoRestoresTextAndMark) {
  TextBuffer text(1);
  text.Load("ab\r\ncd");
  UndoLog log;
  for (size_t i = 0; i < 3; ++i) {
    // The marks run 2, 3, 4 along with the typing. Undo must give back the first, so a merge that
    // overwrote the stored mark would show up as 4.
    log.Begin(UndoLog::Kind::Typing, TextMark{2 + i, 2 + i, 2 + i});
    log.Insert(text, 2 + i, "x");
  }
  EXPECT_EQ(log.GroupCount(), 1u);
  // The first Begin opened the group with its mark; the later typing Begins are merged.
  EXPECT_EQ(text.Text(), "abxxx\r\ncd");
  auto mark = log.Undo(text);
  ASSERT_TRUE(mark.has_value());
  EXPECT_EQ(*mark, (TextMark{2, 2, 2}));
  EXPECT_EQ(text.Text(), "ab\r\ncd");
  EXPECT_FALSE(log.CanUndo());
}

TEST(UndoLog, SealAndOtherKindsStartNewGroups) {
  TextBuffer text;
  UndoLog log;
  log.Begin(UndoLog::Kind::Typing, {});
  log.Insert(text, 0, "ab");
  // Without the Seal the next typing Begin would merge, "ab" and "c" would be undone together and
  // the count would be 3 instead of 4.
  log.Seal();
  log.Begin(UndoLog::Kind::Typing, {2, 2, 2});
  log.Insert(text, 2, "c");
  log.Begin(UndoLog::Kind::Deleting, {3, 3, 3});
  log.Erase(text, 2, 1);
  log.Erase(text, 1, 1);  // backspace again: same group
  log.Begin(UndoLog::Kind::Edit, {1, 0, 1});
  // A replacement both removes and inserts, yet it is taken back as one step because one Begin
  // covers it.
  log.Replace(text, 0, 1, "ZZ");
  EXPECT_EQ(text.Text(), "ZZ");
  EXPECT_EQ(log.GroupCount(), 4u);
  // Texts after each undo, newest group first: "ZZ" goes back to "a", the two erased letters
  // return together as "abc", then "c" and "ab" go. The marks are those passed to the four Begin
  // calls, in reverse.
  const char* expected[] = {"a", "abc", "ab", ""};
  const TextMark marks[] = {{1, 0, 1}, {3, 3, 3}, {2, 2, 2}, {}};
  for (int i = 0; i < 4; ++i) {
    auto mark = log.Undo(text);
    ASSERT_TRUE(mark.has_value());
    EXPECT_EQ(text.Text(), expected[i]);
    EXPECT_EQ(*mark, marks[i]);
  }
  EXPECT_FALSE(log.Undo(text).has_value());
}

// Any mixture of edits inside groups is undone group by group back to each earlier text.
TEST(UndoLog, RandomEditsUndoByteForByte) {
  // A fixed seed gives the same edits on each run, so a failure can be repeated.
  std::mt19937 rng(99);
  TextBuffer text(1);
  text.Load("start\r\n\x81\xC3\xBC text\n");
  UndoLog log;
  // history[g] is the text before group g, which makes it the text expected once group g has been
  // undone.
  std::vector<std::string> history{text.Text()};
  const UndoLog::Kind kinds[] = {UndoLog::Kind::Edit, UndoLog::Kind::Typing,
                                 UndoLog::Kind::Deleting};
  for (int group = 0; group < 60; ++group) {
    // Two neighbouring groups may draw the same kind. Without the Seal two typing groups could
    // merge, and the undo steps would no longer line up with history.
    log.Seal();
    log.Begin(kinds[rng() % 3], TextMark{static_cast<size_t>(group), 0, 0});
    for (int n = rng() % 5 + 1; n > 0; --n) {
      // pos may be the very end of the text, so the erases and replacements below can ask for more
      // bytes than remain. Undo must bring back just the bytes that were there.
      size_t pos = rng() % (text.Length() + 1);
      switch (rng() % 4) {
        case 0:
          // Inserts one to three copies of CR, LF, NUL or 'z'. The NUL shows that lengths, not
          // terminators, bound the recorded text, and lone CR or LF bytes can split or form line
          // ends.
          log.Insert(text, pos, std::string(rng() % 3 + 1, "\r\n\0z"[rng() % 4]));
          break;
        case 1:
          log.Erase(text, pos, rng() % 4);
          break;
        case 2:
          log.Replace(text, pos, rng() % 3, "Q\n");
          break;
        default:  // typing-like run right after the last position
          log.Insert(text, pos, "a");
          log.Insert(text, pos + 1, "b");
          log.Erase(text, pos + 1, 1);
      }
    }
    history.push_back(text.Text());
  }
  for (int group = 59; group >= 0; --group) {
    auto mark = log.Undo(text);
    ASSERT_TRUE(mark.has_value());
    // The mark carries the group's number, so an undo that skipped or joined groups is caught even
    // where the texts happen to be equal.
    EXPECT_EQ(mark->CurPtr, static_cast<size_t>(group));
    ASSERT_EQ(text.Text(), history[group]) << "group " << group;
  }
}

TEST(UndoLog, DisabledLogEditsWithoutRecords) {
  TextBuffer text;
  UndoLog log;
  log.Insert(text, 0, "kept");
  // Switching the log off leaves nothing to undo, not even the insert made while it was on.
  log.SetEnabled(false);
  EXPECT_FALSE(log.CanUndo());
  log.Insert(text, 4, "!");
  EXPECT_EQ(text.Text(), "kept!");
  EXPECT_FALSE(log.CanUndo());
}

TEST(UndoLog, CompoundMakesOneGroupAndStillMergesTyping) {
  TextBuffer text;
  UndoLog log;
  // Two typing compounds in a row merge; inner Begin calls do not split them.
  for (size_t i = 0; i < 2; ++i) {
    log.BeginCompound(UndoLog::Kind::Typing, TextMark{i, i, i});
    // Inside a compound the kind and mark of an inner Begin do not count. The outer Typing kind
    // lets both rounds merge, and the undo at the end returns mark 0 from the first round, not 99.
    log.Begin(UndoLog::Kind::Edit, TextMark{99, 99, 99});
    log.Insert(text, i, "t");
    log.EndCompound();
  }
  // An edit compound with several edits (and a nested compound) is one group, then sealed.
  log.BeginCompound(UndoLog::Kind::Edit, TextMark{2, 0, 2});
  log.Insert(text, 2, "\n");
  log.BeginCompound(UndoLog::Kind::Edit, TextMark{50, 50, 50});
  log.Insert(text, 3, "  ");
  // Closing the nested compound leaves the outer one open, so the following Erase still belongs to
  // the group with mark {2, 0, 2}.
  log.EndCompound();
  log.Erase(text, 0, 1);
  log.EndCompound();
  // A compound without edits leaves no group.
  log.BeginCompound(UndoLog::Kind::Edit, TextMark{7, 7, 7});
  log.EndCompound();
  // Position 4 is the end of "t\n  ". This typing cannot join the edit compound before it, and the
  // empty compound in between adds no group, hence three groups in all.
  log.BeginCompound(UndoLog::Kind::Typing, TextMark{4, 4, 4});
  log.Insert(text, 4, "x");
  log.EndCompound();
  EXPECT_EQ(text.Text(), "t\n  x");
  ASSERT_EQ(log.GroupCount(), 3u);
  EXPECT_EQ(log.Undo(text), (TextMark{4, 4, 4}));
  EXPECT_EQ(log.Undo(text), (TextMark{2, 0, 2}));
  EXPECT_EQ(text.Text(), "tt");
  EXPECT_EQ(log.Undo(text), (TextMark{0, 0, 0}));
  EXPECT_EQ(text.Text(), "");
}

TEST(UndoLog, CursorMovesInsideACompoundKeepItOneGroup) {
  TextBuffer text;
  text.Load("abc");
  UndoLog log;
  log.BeginCompound(UndoLog::Kind::Edit, {3, 3, 3});
  log.Insert(text, 3, "d");
  // Outside a compound a Seal would end the group here. Inside one it must not, or a single undo
  // would remove "x" and leave "d" behind.
  log.Seal();  // a cursor key replayed within the operation
  log.Begin(UndoLog::Kind::Edit, {0, 0, 0});
  log.Insert(text, 0, "x");
  log.EndCompound();
  EXPECT_EQ(log.GroupCount(), 1u);
  EXPECT_EQ(log.Undo(text), (TextMark{3, 3, 3}));
  EXPECT_EQ(text.Text(), "abc");
}
