// The program's start and end around the real application: settings files, the screen it
// builds, the exit batch file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/banner_box.h"
#include "app/settings.h"
#include "app/tex_app.h"
#include "tests/support/zolt_app.h"
#include "tv/gadgets/clock_view.h"
#include "tv/gadgets/heap_view.h"
#include "tv/views/desktop.h"

namespace {

const std::string kLoadError = "Fehler beim Laden der Grundeinstellungen!";

// A settings record with the defaults, a right margin and the program-directory switch.
std::string SettingsBytes(uint16_t rightMargin, bool useProgramDir) {
  const TSettings saved = Settings;
  Settings = TSettings{};
  ApplyDefaults();
  Settings.RightMargin = rightMargin;
  Settings.UseProgramDir = useProgramDir;
  std::string bytes(reinterpret_cast<const char*>(&Settings), kSettingsSize);
  Settings = saved;
  return bytes;
}

TEST(AppStart, FirstStartWithoutSettingsFile) {
  TZoltApp z;
  TTexApp& app = z.Start();
  EXPECT_EQ(z.Messages(), kLoadError + "\r\n" + kLoadError + "\r\n");
  EXPECT_EQ(Settings.RightMargin, 78);
  EXPECT_TRUE(Settings.AutoIndent);
  EXPECT_EQ(Settings.OptCopies, "/nf");

  // The screen: German menu bar with the clock at its right, status line with the memory
  // view, the banner box centred on the empty desktop.
  const std::string top = z.H().Row(0);
  EXPECT_NE(top.find("Datei"), std::string::npos) << top;
  EXPECT_EQ(top.substr(top.size() - 9).find(':'), 3u) << top;  // " hh:mm:ss"
  ASSERT_NE(app.BannerBox, nullptr);
  EXPECT_EQ(app.BannerBox->Size, TPoint(61, 16));
  EXPECT_EQ(app.BannerBox->Origin, TPoint((80 - 61) / 2, (23 - 16) / 2));
  const int bannerTop = 1 + app.BannerBox->Origin.y, left = app.BannerBox->Origin.x;
  EXPECT_NE(z.H().Row(bannerTop).find("┌─"), std::string::npos) << z.H().Row(bannerTop);
  EXPECT_NE(z.H().Row(bannerTop + 2).find(std::string(kProgramTitle)), std::string::npos)
      << z.H().Row(bannerTop + 2);
  EXPECT_NE(z.H().Row(bannerTop + 15).find("└"), std::string::npos);
  EXPECT_EQ(z.H().Attr(left + 1, bannerTop + 2), z.H().Attr(0, 2));  // the desktop's colour
  EXPECT_EQ(app.HeapView->Origin, TPoint(70, 24));
  EXPECT_EQ(app.ClockView->Origin, TPoint(71, 0));

  z.Quit();
  EXPECT_EQ(std::filesystem::file_size(z.WorkDir() / "ZOLT.INI"), kSettingsSize);
  EXPECT_FALSE(std::filesystem::exists(z.ProgramDir() / "ZOLT.INI"));
}

TEST(AppStart, ShortSettingsFileGivesTheMessageWithoutLineEndAndDefaults) {
  TZoltApp z;
  TZoltApp::WriteFile(z.WorkDir() / "ZOLT.INI", std::string(100, '\x05'));
  z.Start();
  // The program directory has no file (line end), the current directory's is too short.
  EXPECT_EQ(z.Messages(), kLoadError + "\r\n" + kLoadError);
  EXPECT_EQ(Settings.RightMargin, 78);
  EXPECT_EQ(Settings.OptStartPage, "/b");
}

TEST(AppStart, UseProgramDirSkipsTheCurrentDirectorysFile) {
  TZoltApp z;
  TZoltApp::WriteFile(z.ProgramDir() / "ZOLT.INI", SettingsBytes(60, true));
  TZoltApp::WriteFile(z.WorkDir() / "ZOLT.INI", SettingsBytes(70, false));
  z.Start();
  EXPECT_EQ(z.Messages(), "");
  EXPECT_EQ(Settings.RightMargin, 60);
  Settings.RightMargin = 65;
  z.Quit();
  EXPECT_EQ(TZoltApp::ReadFile(z.ProgramDir() / "ZOLT.INI"), SettingsBytes(65, true));
  EXPECT_EQ(TZoltApp::ReadFile(z.WorkDir() / "ZOLT.INI"), SettingsBytes(70, false));
}

TEST(AppStart, ExitBatchFileHoldsThePendingCommandOrGoes) {
  struct Case {
    const char* pending;
    bool exists;
    const char* content;
  };
  for (const Case& c : {Case{"", false, ""}, Case{"latex diss.tex", true, "latex diss.tex\r\n"}}) {
    SCOPED_TRACE(c.pending);
    TZoltApp z;
    TZoltApp::WriteFile(z.WorkDir() / "Zolt-tmp.bat", "old command\r\n");
    z.Start();
    PendingCommand = c.pending;
    z.Quit();
    const auto batch = z.WorkDir() / "Zolt-tmp.bat";
    EXPECT_EQ(std::filesystem::exists(batch), c.exists);
    if (c.exists) {
      EXPECT_EQ(TZoltApp::ReadFile(batch), c.content);
    }
  }
}

}  // namespace
