/*
 * Drives LoadSettings and SaveSettings against real files in a temporary program directory and
 * work directory. Records are built from the global Settings, written as ZOLT.INI, then loaded
 * back into that same global. Results show up in Settings, in the collected Messages() text and in
 * keyboardApplied_, which grows with every record read in full. Loading starts in the program
 * directory; the UseProgramDir flag found there decides whether the current directory is read as
 * well, and later where a save goes.
 */
#include "settings/settings_file.h"

#include <sys/stat.h>

#include <cstring>
#include <random>

#include "settings/settings.h"
#include "tests/support/temp_workspace.h"

namespace {

const std::string kLoadMessage = "Fehler beim Laden der Grundeinstellungen!";
const std::string kSaveMessage = "Fehler beim Abspeichern der Grundeinstellungen!";

// The bytes of a settings file: the defaults with a marker in MainTexFile.
std::string RecordWith(const std::string& mainTexFile, bool useProgramDir) {
  // The record is built in the global itself, so its contents are put aside here and restored
  // before returning. Fields without a default, such as KbdRate, enter the bytes with whatever
  // value the global holds at the time.
  const TSettings saved = Settings;
  ApplyDefaults();
  Settings.MainTexFile = mainTexFile;
  Settings.UseProgramDir = useProgramDir;
  std::string bytes(reinterpret_cast<const char*>(&Settings), kSettingsSize);
  Settings = saved;
  return bytes;
}

class SettingsFile : public TempWorkspace {
 protected:
  // The start of the program: defaults, then the files.
  void Load() {
    // The defaults must come first: they clear the previous test's values, and LoadSettings leaves
    // them standing when no file is found.
    ApplyDefaults();
    LoadSettings();
  }
};

}  // namespace

TEST_F(SettingsFile, NoFileAnywhereReportsTwiceKeepsDefaultsAndSavesInCurrentDir) {
  Load();
  // One message per directory tried, first the program's, then the current one.
  EXPECT_EQ(Messages(), kLoadMessage + "\r\n" + kLoadMessage + "\r\n");
  EXPECT_EQ(Settings.OptCopies, "/nf");
  EXPECT_EQ(keyboardApplied_, 0);

  EXPECT_TRUE(SaveSettings());
  EXPECT_EQ(std::filesystem::file_size(workDir_ / "ZOLT.INI"), kSettingsSize);
  EXPECT_FALSE(std::filesystem::exists(progDir_ / "ZOLT.INI"));
  EXPECT_EQ(ReadFile(workDir_ / "ZOLT.INI"),
            std::string(reinterpret_cast<const char*>(&Settings), kSettingsSize));
}

TEST_F(SettingsFile, CurrentDirFileOverridesProgramDirFile) {
  WriteFile(progDir_ / "ZOLT.INI", RecordWith("from-prog", false));
  WriteFile(workDir_ / "ZOLT.INI", RecordWith("from-work", false));
  Load();
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Settings.MainTexFile, "from-work");
  // Both files were applied in turn, so the later one wins.
  EXPECT_EQ(keyboardApplied_, 2);
}

TEST_F(SettingsFile, WithoutCurrentDirFileTheProgramDirFileIsReadTwice) {
  WriteFile(progDir_ / "ZOLT.INI", RecordWith("from-prog", false));
  Load();
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Settings.MainTexFile, "from-prog");
  // The count of 2 shows the fallback: the missing current file is replaced by a second read of
  // the program directory's file, without a message.
  EXPECT_EQ(keyboardApplied_, 2);
}

TEST_F(SettingsFile, UseProgramDirSkipsCurrentDirAndSavesBackToProgramDir) {
  WriteFile(progDir_ / "ZOLT.INI", RecordWith("shared", true));
  WriteFile(workDir_ / "ZOLT.INI", RecordWith("private", false));
  Load();
  EXPECT_EQ(Settings.MainTexFile, "shared");
  EXPECT_EQ(keyboardApplied_, 1);

  Settings.MainTexFile = "changed";
  EXPECT_TRUE(SaveSettings());
  // MainTexFile lies at offset 0 and begins with its length byte, so its text starts at byte 1;
  // "changed" and "private" are both 7 long.
  EXPECT_EQ(ReadFile(progDir_ / "ZOLT.INI").substr(1, 7), "changed");
  EXPECT_EQ(ReadFile(workDir_ / "ZOLT.INI").substr(1, 7), "private");

  // Switched off (the editor-options dialog does so): the next save goes to the current dir.
  Settings.UseProgramDir = false;
  EXPECT_TRUE(SaveSettings());
  EXPECT_EQ(ReadFile(workDir_ / "ZOLT.INI").substr(1, 7), "changed");
}

TEST_F(SettingsFile, ShortFileReportsWithoutLineEndAndAppliesDefaultsAgain) {
  WriteFile(workDir_ / "ZOLT.INI", RecordWith("short", false).substr(0, 100));
  Settings.KbdRate = 9;  // has no default: stays as it was
  Load();
  // The program dir has no file (CR LF), the current dir's is short (no line end).
  EXPECT_EQ(Messages(), kLoadMessage + "\r\n" + kLoadMessage);
  // The first 100 bytes did contain "short"; the empty field shows that nothing of a partial read
  // is kept.
  EXPECT_EQ(Settings.MainTexFile, "");
  EXPECT_EQ(Settings.OptStartPage, "/b");
  EXPECT_EQ(Settings.KbdRate, 9);
  EXPECT_EQ(keyboardApplied_, 0);
}

TEST_F(SettingsFile, BytesBehindTheRecordAreIgnored) {
  WriteFile(workDir_ / "ZOLT.INI", RecordWith("long", false) + std::string(500, '\x7F'));
  Load();
  // The one message belongs to the missing program directory file; the overlong file itself loads
  // silently.
  EXPECT_EQ(Messages(), kLoadMessage + "\r\n");
  EXPECT_EQ(Settings.MainTexFile, "long");
}

TEST_F(SettingsFile, SaveFailureIsReportedWithoutLineEnd) {
  std::filesystem::create_directory(workDir_ / "ZOLT.INI");  // cannot be opened for writing
  EXPECT_FALSE(SaveSettings());
  EXPECT_EQ(Messages(), kSaveMessage);

  Settings.UseProgramDir = true;
  // The parent directory does not exist, so the file cannot be created there either.
  SetProgramFile((root_ / "missing" / "ZOLT").string());
  EXPECT_FALSE(SaveSettings());
  // Messages() accumulates over the test, hence the text of both failures back to back.
  EXPECT_EQ(Messages(), kSaveMessage + kSaveMessage);
}

TEST_F(SettingsFile, OtherProgramNameUsesItsOwnIni) {
  // The settings file takes the program's own path plus ".INI". The record sets UseProgramDir, so
  // the empty current directory is not asked.
  SetProgramFile((progDir_ / "OTHER").string());
  WriteFile(progDir_ / "OTHER.INI", RecordWith("other", true));
  Load();
  EXPECT_EQ(Settings.MainTexFile, "other");
}

TEST_F(SettingsFile, DamagedFilesNeverCrashTheLoader) {
  // The fixed seed makes every run use the same sequence, so a failing round can be repeated.
  std::mt19937 random(1234);
  const std::string good = RecordWith("x", false);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = good;
    switch (round % 3) {
      case 0:  // truncated
        // The + 1 lets the full size occur too; such a round takes the complete-record branch
        // below.
        bytes.resize(random() % (kSettingsSize + 1));
        break;
      case 1:  // mutated
        for (int i = 0; i < 50; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
        break;
      default:  // random bytes of random length
        bytes.resize(random() % (2 * kSettingsSize));
        for (char& c : bytes) c = static_cast<char>(random());
    }
    WriteFile(workDir_ / "ZOLT.INI", bytes);
    // Clears what the round before loaded, so that a record left over from it cannot satisfy the
    // checks.
    Settings = TSettings{};
    Load();
    if (bytes.size() < kSettingsSize) {
      EXPECT_EQ(Settings.OptStartPage, "/b");
    } else {
      // A record of sufficient length is taken over byte for byte, damaged length bytes and flags
      // included; the limits are applied when a string is read.
      EXPECT_EQ(std::memcmp(&Settings, bytes.data(), kSettingsSize), 0);
      // Every string reads within its field, whatever its length byte says.
      EXPECT_LE(Settings.MainTexFile.Get().size(), 255u);
      EXPECT_LE(Settings.Reserved2.Get().size(), 2u);
    }
  }
}
