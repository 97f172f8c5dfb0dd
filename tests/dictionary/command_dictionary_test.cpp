/*
 * Runs the dictionary through its life on disk: loading, looking up and inserting names, saving,
 * exporting to text, importing and reloading. The fixture gives each test its own temporary
 * directory and hooks that append to messages_, so comparing the whole list also shows that
 * nothing else was reported. Tests that report more than once clear the list in between. Files are
 * built byte by byte with FileOf, which makes the expected result independent of the code that
 * saves.
 */
#include "dictionary/command_dictionary.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/dictionary/dictionary_fixture.h"

namespace {

using Msg = DictionaryMessage;
using Messages = std::vector<DictionaryMessage>;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class CommandDictionaryTest : public DictionaryTest {};

TEST_F(CommandDictionaryTest, FileRoundTripIsByteExact) {
  // Room and growth step of their own, an absent (empty) entry, duplicates on.
  const std::string bytes = FileOf(4, 16380, 25, {"", "Large", "item", "item"}, 1);
  WriteFile(files_.Dictionary, bytes);
  auto d = Load();
  EXPECT_EQ(messages_, Messages{});
  EXPECT_EQ(Entries(*d), (std::vector<std::string>{"", "Large", "item", "item"}));
  EXPECT_EQ(d->Limit(), 16380);
  EXPECT_EQ(d->Delta(), 25);
  EXPECT_TRUE(d->Duplicates);

  // With the old file gone, the bytes compared below can only come from the save.
  std::filesystem::remove(files_.Dictionary);
  EXPECT_TRUE(d->SaveDictionary());
  EXPECT_EQ(ReadFile(files_.Dictionary), bytes);
}

TEST_F(CommandDictionaryTest, LookupIsExactAndCaseSensitive) {
  auto d = Empty();
  for (const char* name : {"large", "Large", "section", "section*", "begin{itemize"})
    d->InsertString(name);
  // The order is by byte value: capitals come before small letters, and a name comes before a
  // longer one that begins with it, as section before section*.
  EXPECT_EQ(Entries(*d),
            (std::vector<std::string>{"Large", "begin{itemize", "large", "section", "section*"}));
  for (const char* known : {"Large", "large", "section*", "begin{itemize"})
    EXPECT_TRUE(d->Search(std::string_view(known))) << known;
  // Near misses: other case, a missing last letter, the front or back part of an entry, and the
  // empty name.
  for (const char* unknown : {"LARGE", "sectio", "Section", "begin{", "itemize", ""})
    EXPECT_FALSE(d->Search(std::string_view(unknown))) << unknown;
}

TEST_F(CommandDictionaryTest, DuplicatesOffKeepsANameOnce) {
  WriteFile(files_.Dictionary, FileOf({"item"}, 0));
  auto d = Load();
  // -1 instead of an index says that the name was not inserted.
  EXPECT_EQ(d->InsertString("item"), -1);
  EXPECT_EQ(d->Count(), 1);
}

TEST_F(CommandDictionaryTest, EntriesOutOfOrderAreSortedOnLoad) {
  WriteFile(files_.Dictionary, FileOf({"zeta", "alpha", "Delta", "beta"}));
  auto d = Load();
  EXPECT_EQ(Entries(*d), (std::vector<std::string>{"Delta", "alpha", "beta", "zeta"}));
  // zeta stood first in the file and belongs last, so a lookup that relies on the order finds it
  // only after the sorting.
  EXPECT_TRUE(d->Search(std::string_view("zeta")));
}

// Every way a file is refused: the message once, an empty dictionary that still takes names.
TEST_F(CommandDictionaryTest, DamagedFilesAreRefusedWhole) {
  const std::string good = FileOf({"alpha", "beta"});
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The numbers are read as signed 16-bit values: 0x8000 is -32768, 0xFFFE is -2 and 0x9000 is
  // -28672. Cutting three bytes from the good file takes the duplicates byte and the last two
  // letters of beta, so that entry's length byte promises 4 letters and 2 are left.
  std::vector<Case> cases = {
      {"empty file", ""},
      {"signature only", std::string(kDictionarySignature)},
      {"negative count", FileOf(0x8000, 2, 10, {"alpha", "beta"}, 0)},
      {"negative room", FileOf(2, 0xFFFE, 10, {"alpha", "beta"}, 0)},
      {"negative growth step", FileOf(2, 2, 0x9000, {"alpha", "beta"}, 0)},
      {"count larger than the bytes", FileOf(500, 500, 10, {"alpha", "beta"}, 0)},
      {"entry cut short", good.substr(0, good.size() - 3)},
      {"duplicates byte missing", good.substr(0, good.size() - 1)},
  };
  for (size_t i = 0; i < kDictionarySignature.size(); ++i) {
    std::string changed = good;
    // Flipping one bit guarantees a byte that differs from the right one, whatever its value.
    changed[i] = static_cast<char>(changed[i] ^ 0x20);
    cases.push_back({"signature byte changed", changed});
  }
  for (const Case& c : cases) {
    // Load appends to messages_, so without this the second case would see two messages.
    messages_.clear();
    WriteFile(files_.Dictionary, c.bytes);
    auto d = Load();
    EXPECT_EQ(messages_, Messages{Msg::LoadError}) << c.what;
    EXPECT_EQ(d->Count(), 0) << c.what;
    EXPECT_FALSE(d->Duplicates) << c.what;
    EXPECT_FALSE(d->DictionaryModified) << c.what;
    EXPECT_EQ(ReadFile(files_.Dictionary), c.bytes) << c.what;
    // An index of 0 or more means that the name was taken.
    EXPECT_GE(d->InsertString("neu"), 0) << c.what;
  }
}

TEST_F(CommandDictionaryTest, MissingFileGivesTheLoadMessageAndAnEmptyDictionary) {
  auto d = Load();
  EXPECT_EQ(messages_, Messages{Msg::LoadError});
  EXPECT_EQ(d->Count(), 0);
  EXPECT_EQ(d->Delta(), kDictionaryDelta);
}

TEST_F(CommandDictionaryTest, BytesAfterTheDuplicatesByteAreIgnored) {
  WriteFile(files_.Dictionary, FileOf({"alpha"}) + "junk");
  auto d = Load();
  EXPECT_EQ(messages_, Messages{});
  EXPECT_EQ(Entries(*d), std::vector<std::string>{"alpha"});
}

// Beyond 0x7FFF entries the numbers go behind the escape 0xFFFF; the file still reads back.
TEST_F(CommandDictionaryTest, MoreEntriesThanSixteenBitsHoldRoundTrip) {
  auto d = Empty();
  // The names all differ, so the count reaches 40000 even though duplicates are off.
  for (int i = 0; i < 40000; ++i) d->InsertString("n" + std::to_string(i));
  ASSERT_TRUE(d->SaveDictionary());
  const std::string bytes = ReadFile(files_.Dictionary);
  // The count follows the 20 bytes of the signature. 40000 is 0x9C40, stored as four bytes with
  // the lowest first: 40 9C 00 00. The length 4 is given because the literal contains zero bytes,
  // at which the string would otherwise end.
  EXPECT_EQ(bytes.substr(20, 6), U16(0xFFFF) + std::string("\x40\x9C\0\0", 4));

  auto loaded = Load();
  EXPECT_EQ(messages_, Messages{});
  EXPECT_EQ(loaded->Count(), 40000);
  EXPECT_EQ(loaded->FileBytes(), bytes);
}

TEST_F(CommandDictionaryTest, SaveClearsTheFlagAndAFailedSaveLeavesTheFileAlone) {
  WriteFile(files_.Dictionary, FileOf({"alpha"}));
  auto d = Load();
  d->InsertString("beta");
  // Set by hand, because InsertString does not touch the flag.
  d->DictionaryModified = true;
  ASSERT_TRUE(d->SaveDictionary());
  EXPECT_FALSE(d->DictionaryModified);
  // FileOf gave the one-entry file room for 1 + 7 = 8 entries. The second name fits in, so the
  // room stays 8 and only the count changes.
  EXPECT_EQ(ReadFile(files_.Dictionary), FileOf(2, 8, 10, {"alpha", "beta"}, 0));

  // A directory in the way: the file cannot be made.
  const std::string blocked = (dir_ / "blocked").string();
  std::filesystem::create_directory(blocked);
  TCommandDictionary other({blocked, files_.Text}, Hooks(), TCommandDictionary::Start::Empty);
  other.DictionaryModified = true;
  EXPECT_FALSE(other.SaveDictionary());
  EXPECT_EQ(messages_, Messages{Msg::SaveError});
  // The flag is cleared by a failed save as well, not just by a successful one.
  EXPECT_FALSE(other.DictionaryModified);
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
}

TEST_F(CommandDictionaryTest, LowMemorySkipsLoadAndSaveWithTheApplicationsMessage) {
  const std::string bytes = FileOf({"alpha"});
  WriteFile(files_.Dictionary, bytes);
  // Has to be set before Load, since the constructor already reads the file.
  lowMemory_ = true;
  auto d = Load();
  EXPECT_EQ(d->Count(), 0);
  d->InsertString("beta");
  EXPECT_FALSE(d->SaveDictionary());
  // One call for the skipped load and one for the skipped save. This hook takes the place of
  // Report, so messages_ stays empty.
  EXPECT_EQ(outOfMemory_, 2);
  EXPECT_EQ(messages_, Messages{});
  EXPECT_EQ(ReadFile(files_.Dictionary), bytes);
}

TEST_F(CommandDictionaryTest, ExportWritesOneEntryPerLineInOrder) {
  auto d = Empty();
  for (const char* name : {"section", "Large", "begin{itemize"}) d->InsertString(name);
  ASSERT_TRUE(d->ExportText());
  EXPECT_EQ(ReadFile(files_.Text), "Large\r\nbegin{itemize\r\nsection\r\n");
}

TEST_F(CommandDictionaryTest, ExportThenUnchangedImportGivesTheSameFile) {
  // Room 120 and growth step 30 do not appear in the text file, so the import has to carry them
  // over from the dictionary in memory.
  const std::string bytes = FileOf(3, 120, 30, {"Large", "large", "section*"}, 0);
  WriteFile(files_.Dictionary, bytes);
  auto d = Load();
  ASSERT_TRUE(d->ExportText());
  std::filesystem::remove(files_.Dictionary);
  // Import also writes the dictionary file, which is why the file removed above is back
  // afterwards.
  ASSERT_TRUE(d->ImportText());
  EXPECT_EQ(ReadFile(files_.Dictionary), bytes);
  EXPECT_EQ(messages_, Messages{});
}

TEST_F(CommandDictionaryTest, ImportTakesTheLinesAsTheyAreWritten) {
  const std::string longLine(300, 'x');
  // Both kinds of line end are mixed here, with empty lines, a repeated name and a last line
  // without an end. Empty lines are skipped, alpha is kept once, last still counts, and the 300
  // letters are cut to 255, the most that a length byte can hold.
  WriteFile(files_.Text, "zeta\r\nalpha\n\r\n\nalpha\r\n" + longLine + "\r\nbegin{align*}\r\nlast");
  auto d = Empty();
  // An import replaces the entries instead of adding to them, so this name must disappear.
  d->InsertString("gone");
  ASSERT_TRUE(d->ImportText());
  EXPECT_EQ(Entries(*d), (std::vector<std::string>{"alpha", "begin{align*}", "last",
                                                   std::string(255, 'x'), "zeta"}));
  EXPECT_FALSE(d->DictionaryModified);
  EXPECT_EQ(Entries(*Load()), Entries(*d));
}

TEST_F(CommandDictionaryTest, TextFileFailures) {
  auto d = Empty();
  d->InsertString("keep");
  EXPECT_FALSE(d->ImportText());  // there is no text file
  EXPECT_EQ(messages_, Messages{Msg::TextOpenError});
  EXPECT_EQ(Entries(*d), std::vector<std::string>{"keep"});
  // A failed import stops before the save, so no dictionary file is made.
  EXPECT_FALSE(std::filesystem::exists(files_.Dictionary));

  TCommandDictionary nowhere({files_.Dictionary, (dir_ / "missing" / "ZOLT.STX").string()}, Hooks(),
                             TCommandDictionary::Start::Empty);
  messages_.clear();
  EXPECT_FALSE(nowhere.ExportText());
  EXPECT_EQ(messages_, Messages{Msg::TextOpenError});

#ifdef __linux__
  // A file that opens but cannot be read.
  TCommandDictionary unreadable({files_.Dictionary, "/proc/self/mem"}, Hooks(),
                                TCommandDictionary::Start::Empty);
  unreadable.InsertString("keep");
  messages_.clear();
  // The open succeeds, but reading from offset 0 fails because nothing is mapped at that address.
  // The names in memory are replaced only after the whole text has been read.
  EXPECT_FALSE(unreadable.ImportText());
  EXPECT_EQ(messages_, Messages{Msg::TextReadError});
  EXPECT_EQ(Entries(unreadable), std::vector<std::string>{"keep"});
#endif
}

TEST_F(CommandDictionaryTest, ReloadTakesTheEditedTextFile) {
  WriteFile(files_.Dictionary, FileOf({"alpha"}));
  auto d = Load();
  ASSERT_TRUE(d->ExportText());
  // gamma is now in the text file alone; the dictionary file still holds just alpha, so reading
  // that one again would not find it.
  WriteFile(files_.Text, ReadFile(files_.Text) + "gamma\r\n");
  EXPECT_TRUE(ReloadDictionary(d));
  EXPECT_EQ(messages_, Messages{Msg::Reloaded});
  EXPECT_EQ(Entries(*d), (std::vector<std::string>{"alpha", "gamma"}));
  EXPECT_EQ(Entries(*Load()), Entries(*d));
}

// Names added since the last save are not thrown away when the text file cannot be read.
TEST_F(CommandDictionaryTest, AFailedReloadKeepsTheDictionaryInMemory) {
  WriteFile(files_.Dictionary, FileOf({"alpha"}));
  auto d = Load();
  d->InsertString("added");
  d->DictionaryModified = true;
  EXPECT_FALSE(ReloadDictionary(d));  // no text file
  EXPECT_EQ(messages_, Messages{Msg::TextOpenError});
  EXPECT_EQ(Entries(*d), (std::vector<std::string>{"added", "alpha"}));
  // The flag stays set, so the added name still counts as unsaved.
  EXPECT_TRUE(d->DictionaryModified);
}

// Reloaded reports a success, but it goes through the same hook as the errors and so has its text
// here too.
TEST(DictionaryMessageTextTest, GermanTexts) {
  EXPECT_EQ(DictionaryMessageText(Msg::LoadError), "Fehler beim Laden der Syntax-Datei!");
  EXPECT_EQ(DictionaryMessageText(Msg::SaveError), "Fehler beim Abspeichern der Syntax-Datei!");
  EXPECT_EQ(DictionaryMessageText(Msg::TextOpenError),
            "Die Syntax-Textdatei läßt sich nicht öffnen!");
  EXPECT_EQ(DictionaryMessageText(Msg::TextReadError), "Fehler beim Lesen der Syntax-Textdatei!");
  EXPECT_EQ(DictionaryMessageText(Msg::TextWriteError),
            "Fehler beim Schreiben der Syntax-Textdatei!");
  EXPECT_EQ(DictionaryMessageText(Msg::Reloaded), "Syntax-Begriffe erneut nachgeladen!");
}

}  // namespace
