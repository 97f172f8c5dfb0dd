/*
 * Checks BuildDirTree, which fills a TDirCollection with the components of a path followed by the
 * subdirectories of its last one, and returns the index of that last component. Each entry pairs a
 * line drawn as a tree branch with a full path ending in a slash. The stream test covers long
 * paths and input that ends early.
 */
#include "tv/filedlg/dir_tree.h"

#include <gtest/gtest.h>

#include "tests/tv/filedlg/temp_dir.h"
#include "tv/filedlg/register_file_dialogs.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/register_objects.h"

namespace {

TEST(DirTree, PathComponentsThenSortedSubdirectories) {
  TTempDir tmp;
  tmp.Dir("diss");
  tmp.Dir("Briefe");
  tmp.Dir(".cache");
  tmp.File("notiz.txt");
  TDirCollection list;
  const int current = BuildDirTree(list, tmp.Str());
  // /tmp/zolt-stddlg-XXXXXX: two components.
  ASSERT_EQ(current, 2);
  // Three path entries plus "Briefe" and "diss"; the hidden directory and the plain file are left
  // out.
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list.EntryAt(0)->DisplayText, "/");
  EXPECT_EQ(list.EntryAt(1)->DisplayText, "└─┬tmp");
  EXPECT_EQ(list.EntryAt(1)->Directory, "/tmp/");
  EXPECT_EQ(list.EntryAt(2)->DisplayText, "  └─┬" + tmp.Path().filename().string());
  EXPECT_EQ(list.EntryAt(2)->Directory, tmp.Str() + "/");
  EXPECT_EQ(list.EntryAt(3)->DisplayText, "    ├──Briefe");
  EXPECT_EQ(list.EntryAt(4)->DisplayText, "    └──diss");
  EXPECT_EQ(list.EntryAt(4)->Directory, tmp.Str() + "/diss/");
}

TEST(DirTree, LeafDirectoryAndRoot) {
  TTempDir tmp;
  TDirCollection list;
  EXPECT_EQ(BuildDirTree(list, tmp.Str() + "/"), 2);
  // With no subdirectories the branch ends in "──" instead of "─┬". The trailing slash on the path
  // adds no component.
  EXPECT_EQ(list.EntryAt(2)->DisplayText, "  └──" + tmp.Path().filename().string());
  // The same list is filled again, so the old entries must go first: index 0 is now the root.
  EXPECT_EQ(BuildDirTree(list, "/"), 0);
  ASSERT_GT(list.Count(), 1);
  // Only the branch is compared, as the names below the root differ between machines.
  EXPECT_EQ(list.EntryAt(1)->DisplayText.rfind("├──", 0), 0u);
}

TEST(DirCollectionStream, RoundTripKeepsLongDirectories) {
  RegisterObjects();
  RegisterFileDialogs();
  TDirCollection list;
  // 302 bytes, more than a length stored in one byte could express.
  const std::string longDir = "/" + std::string(300, 'a') + "/";
  list.Add("└──a", longDir);
  TMemoryStream s;
  s.Put(&list);
  s.Seek(0);
  auto back = s.GetAs<TDirCollection>();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Count(), 1);
  EXPECT_EQ(back->EntryAt(0)->DisplayText, "└──a");
  EXPECT_EQ(back->EntryAt(0)->Directory, longDir);
  // Cut anywhere: an error, no crash.
  for (size_t cut = 0; cut < s.Data().size(); ++cut) {
    TMemoryStream part(std::span<const uint8_t>(s.Data().data(), cut));
    std::unique_ptr<TStreamable> obj(part.Get());
    EXPECT_NE(part.Status, stOk) << cut;
  }
}

}  // namespace
