// The program's start and end around the real application: settings files, the screen it
// builds, the exit batch file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/tex_app.h"
#include "base/commands.h"
#include "desktop/banner_box.h"
#include "desktop/info_box.h"
#include "editor/tex_edit_window.h"
#include "settings/settings.h"
#include "settings/sound_settings.h"
#include "tests/support/zolt_app.h"
#include "toolchain/pending_command.h"
#include "tv/app/desktop.h"
#include "tv/colordlg/color_indexes.h"
#include "tv/gadgets/clock_view.h"
#include "tv/gadgets/heap_view.h"
#include "tv/menus/menu_view.h"
#include "tv/menus/status_line.h"
#include "tv/objects/history_list.h"
#include "tv/views/draw_buffer.h"
#include "ui/program_resources.h"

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
  EXPECT_GT(StartMemAvail, 0);  // measured at the start for the information box
  EXPECT_EQ(ResourceFileName, (z.ProgramDir() / "ZOLT.TVR").string());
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

// n cells of a screen row from column x (the row is UTF-8, one character per cell).
std::string Cells(const std::string& row, int x, int n) {
  std::string cells;
  int column = 0;
  for (size_t i = 0; i < row.size(); ++i) {
    const bool lead = (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
    if (lead && i > 0) ++column;
    if (column >= x + n) break;
    if (column >= x) cells += row[i];
  }
  return cells;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(AppStart, MenuStatusLineGadgetsAndBannerAtTheirPlacesOnEveryScreenSize) {
  for (const TPoint screen : {TPoint{80, 25}, TPoint{132, 43}}) {
    const int w = screen.x, h = screen.y;
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    TZoltApp z(w, h);
    TTexApp& app = z.Start();
    EXPECT_EQ(TProgram::MenuBar->GetBounds(), TRect(0, 0, w, 1));
    EXPECT_EQ(TProgram::StatusLine->GetBounds(), TRect(0, h - 1, w, h));
    EXPECT_EQ(app.ClockView->GetBounds(), TRect(w - 9, 0, w, 1));
    EXPECT_EQ(app.HeapView->GetBounds(), TRect(w - 10, h - 1, w - 1, h));
    z.H().Post([&] {
      app.ClockView->SetTimeSource([] { return TClockTime{9, 5, 7}; });
      app.HeapView->SetMemorySource([] { return uint64_t{123456}; });
    });
    EXPECT_EQ(Cells(z.H().Row(0), w - 9, 9), " 09:05:07");
    const std::string memory = THeapView::Format(123456, 9);
    EXPECT_EQ(Cells(z.H().Row(h - 1), w - 1 - static_cast<int>(memory.size()),
                    static_cast<int>(memory.size())),
              memory);

    // The banner: 61 x 16 centred on the desktop (rows 1 to h - 2), a single-line frame, the
    // title centred on the second row inside it.
    const int left = (w - 61) / 2, top = 1 + (h - 2 - 16) / 2;
    ASSERT_NE(app.BannerBox, nullptr);
    EXPECT_EQ(app.BannerBox->GetBounds(), TRect(left, top - 1, left + 61, top - 1 + 16));
    EXPECT_EQ(Cells(z.H().Row(top), left, 61), "┌" + Repeat("─", 59) + "┐");
    for (int y = top + 1; y < top + 15; ++y) {
      EXPECT_EQ(Cells(z.H().Row(y), left, 1), "│") << y;
      EXPECT_EQ(Cells(z.H().Row(y), left + 60, 1), "│") << y;
    }
    EXPECT_EQ(Cells(z.H().Row(top + 15), left, 61), "└" + Repeat("─", 59) + "┘");
    EXPECT_EQ(Cells(z.H().Row(top + 1), left + 1, 59), std::string(59, ' '));
    const int titleAt = left + 1 + (59 - static_cast<int>(kProgramTitle.size())) / 2;
    EXPECT_EQ(Cells(z.H().Row(top + 2), titleAt - 1, static_cast<int>(kProgramTitle.size()) + 2),
              " " + std::string(kProgramTitle) + " ");
    EXPECT_EQ(z.H().Attr(left, top), z.H().Attr(0, 1));  // the desktop's colour, frame too
  }
}

// The memory display never covers the status line's key texts: where they reach into its
// columns it is hidden, at the start and after a resize, and it comes back when there is room.
TEST(AppStart, TheMemoryDisplayLeavesTheStatusLineTextsWhole) {
  // The status line's texts as drawn without anything in front of them.
  auto statusTexts = [](int w) {
    std::string texts;
    int x = 0;
    for (TStatusItem* item = TProgram::StatusLine->Items; item; item = item->Next) {
      if (item->Text.empty()) continue;
      std::string text = " " + item->Text + " ";
      std::erase(text, '~');
      const int width = CStrLen(item->Text) + 2;
      if (x + width > w) break;
      texts += text;
      x += width;
    }
    return texts;
  };
  for (const int w : {80, 60, 40}) {
    SCOPED_TRACE(testing::Message() << w << " columns");
    for (const bool resized : {false, true}) {
      TZoltApp z(resized ? 120 : w, 25);
      TTexApp& app = z.Start();
      if (resized) z.H().Resize(w, 25);
      z.H().Post([&] { app.HeapView->SetMemorySource([] { return uint64_t{987654321}; }); });
      z.H().Wait(100);
      const std::string row = z.H().Row(24);
      const std::string texts = statusTexts(w);
      EXPECT_EQ(row.substr(0, texts.size()), texts) << row;
      const std::string memory = THeapView::Format(987654321, 9);
      const bool room = TProgram::StatusLine->UsedWidth() <= w - 10;
      EXPECT_EQ((app.HeapView->State & sfVisible) != 0, room);
      EXPECT_EQ(row.find(memory) != std::string::npos, room) << row;
    }
  }
  // Back to a wide screen: the memory display is there again.
  TZoltApp z(40, 25);
  TTexApp& app = z.Start();
  EXPECT_FALSE(app.HeapView->State & sfVisible);
  z.H().Resize(120, 40);
  z.H().Post([&] { app.HeapView->SetMemorySource([] { return uint64_t{987654321}; }); });
  z.H().Wait(100);
  EXPECT_TRUE(app.HeapView->State & sfVisible);
  EXPECT_NE(z.H().Row(39).find(THeapView::Format(987654321, 9)), std::string::npos)
      << z.H().Row(39);
}

// The desktop file is restored before the command line's files open: they come in front of
// the restored windows and take the next free numbers.
TEST(AppStart, TheDesktopComesBackBeforeTheCommandLineFiles) {
  const auto resetDesktopState = [] {
    SoundSettings = TSoundSettings{};
    ForgetColorIndexes();
    ClearHistory();
  };
  resetDesktopState();
  std::string desktop, restored;
  {
    TZoltApp first;
    first.Start({"alt.tex"});
    auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window, nullptr);
    restored = window->GetTitle(0);
    first.Command(cmSaveDesktop);
    desktop = TZoltApp::ReadFile(first.WorkDir() / "ZOLT.DSK");
  }
  ASSERT_FALSE(desktop.empty());
  resetDesktopState();

  TZoltApp z;
  TZoltApp::WriteFile(z.WorkDir() / "ZOLT.DSK", desktop);
  z.Start({"neu.tex"});
  std::vector<std::pair<std::string, int>> windows;  // front to back
  for (TView* v : TProgram::Desktop->Subviews())
    if (auto* w = dynamic_cast<TTeXEditWindow*>(v); w && (w->State & sfVisible))
      windows.emplace_back(w->GetTitle(0), w->Number);
  EXPECT_EQ(windows, (std::vector<std::pair<std::string, int>>{
                         {(z.WorkDir() / "neu.tex").string(), 2}, {restored, 1}}));
  resetDesktopState();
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
