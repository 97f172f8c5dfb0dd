/*
 * Checks how ReadDirectory fills a TFileCollection from a directory and a mask, and how the
 * collection passes through a stream. The list keeps itself ordered, with the parent entry first,
 * then directories, then files, each by name without regard to case; the mask applies to files
 * only. The stream tests cover the full range of the fields and damaged input.
 */
#include "tv/filedlg/file_collection.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/tv/filedlg/temp_dir.h"
#include "tv/filedlg/dos_time.h"
#include "tv/filedlg/register_file_dialogs.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/register_objects.h"

namespace {

// Directories get a trailing slash, so one comparison covers names, order and kind.
std::vector<std::string> Names(const TFileCollection& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i)
    names.push_back(list.RecAt(i)->Name + (list.RecAt(i)->IsDirectory() ? "/" : ""));
  return names;
}

class ReadDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.File("diss.tex", 1234, 762876420);
    dir_.File("Anhang.TEX", 10);
    dir_.File("zolt.sty", 5);
    dir_.File("beta.log");
    dir_.File(".versteckt.tex");
    dir_.Dir("kapitel");
    dir_.Dir("Bilder");
    dir_.Dir(".git");
  }
  TTempDir dir_;
};

TEST_F(ReadDirectoryTest, DirectoriesFirstThenFilesEachByNameIgnoringCase) {
  TFileCollection list;
  ASSERT_TRUE(ReadDirectory(list, dir_.Str(), "*.*"));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"../", "Bilder/", "kapitel/", "Anhang.TEX",
                                                   "beta.log", "diss.tex", "zolt.sty"}));
}

TEST_F(ReadDirectoryTest, MaskFiltersFilesButNeverDirectories) {
  TFileCollection list;
  // The mask matches in any case, and a trailing slash on the directory makes no difference.
  ASSERT_TRUE(ReadDirectory(list, dir_.Str() + "/", "*.TeX"));
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"../", "Bilder/", "kapitel/", "Anhang.TEX", "diss.tex"}));
  // A mask that itself begins with a point shows the hidden entries.
  ASSERT_TRUE(ReadDirectory(list, dir_.Str(), ".*"));
  // The list is reused and must hold only the new result. Ordinary directories stay although ".*"
  // does not match them, while ordinary files drop out.
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"../", ".git/", "Bilder/", "kapitel/", ".versteckt.tex"}));
}

TEST_F(ReadDirectoryTest, RecordsCarrySizeTimeAndAttributes) {
  TFileCollection list;
  ASSERT_TRUE(ReadDirectory(list, dir_.Str(), "diss.tex"));
  // Directories come first and a single file passes the mask, so the file is the last record;
  // index 1 is "Bilder", right after "..".
  const TSearchRec* diss = list.RecAt(list.Count() - 1);
  ASSERT_EQ(diss->Name, "diss.tex");
  EXPECT_EQ(diss->Size, 1234u);
  EXPECT_FALSE(diss->IsDirectory());
  EXPECT_EQ(diss->Time, DosTimeFromHost(762876420));
  EXPECT_TRUE(list.RecAt(1)->IsDirectory());
  EXPECT_EQ(list.RecAt(1)->Size, 0u);
}

TEST(ReadDirectory, RootHasNoParentAndAMissingDirectoryFails) {
  TFileCollection list;
  ASSERT_TRUE(ReadDirectory(list, "/", "*.*"));
  ASSERT_GT(list.Count(), 0);
  // A parent entry would sort to the front, so looking at index 0 is enough.
  EXPECT_NE(list.RecAt(0)->Name, "..");
  EXPECT_FALSE(ReadDirectory(list, "/nonexistent-zolt-dir/", "*.*"));
}

TEST(FileCollectionStream, RoundTripKeepsEveryField) {
  RegisterObjects();
  RegisterFileDialogs();
  TFileCollection list;
  // The size needs more than 32 bits: cut to 32 it would come back as 2.
  list.InsertRec({faArchive, 0x12345678, 0x100000002ull, "groß.tex"});
  // Inserted second but expected first below, because InsertRec puts a record in its sorted place.
  list.InsertRec({faDirectory, 7, 0, "kapitel"});
  TMemoryStream s;
  s.Put(&list);
  s.Seek(0);
  auto back = s.GetAs<TFileCollection>();
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Count(), 2);
  EXPECT_EQ(back->RecAt(0)->Name, "kapitel");
  const TSearchRec* file = back->RecAt(1);
  EXPECT_EQ(file->Name, "groß.tex");
  EXPECT_EQ(file->Attr, faArchive);
  EXPECT_EQ(file->Time, 0x12345678u);
  EXPECT_EQ(file->Size, 0x100000002ull);
}

TEST(FileCollectionStream, DamagedInputNeverCrashes) {
  RegisterObjects();
  RegisterFileDialogs();
  TFileCollection list;
  for (int i = 0; i < 20; ++i)
    list.InsertRec({faArchive, 1u * i, 10u * i, "f" + std::to_string(i)});
  TMemoryStream good;
  good.Put(&list);
  const std::vector<uint8_t>& bytes = good.Data();
  std::mt19937 rng(61);
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> damaged = bytes;
    // Any length from empty to complete, so the data can end inside any field.
    damaged.resize(rng() % (bytes.size() + 1));
    // The empty case must be skipped, as rng() % 0 is undefined.
    for (int k = 0; k < 3 && !damaged.empty(); ++k)
      damaged[rng() % damaged.size()] = static_cast<uint8_t>(rng());
    TMemoryStream s(damaged);
    std::unique_ptr<TStreamable> obj(s.Get());
    // Damage may hit a harmless byte, such as a letter in a name, so success is allowed. A failed
    // read, however, must hand back no half-built object.
    if (s.Status != stOk) {
      EXPECT_EQ(obj, nullptr);
    }
  }
}

}  // namespace
