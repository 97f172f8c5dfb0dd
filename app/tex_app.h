// TTexApp: the program's application object. It opens the resource file and takes its menu
// bar, status line and message texts from there, places the clock, the memory view and the
// start-up banner, keeps the hidden clipboard window, opens the files named on the command
// line, filters the incoming events and enables the command groups by the focused editor.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "desktop/clip_window.h"  // the clipboard window the application makes
#include "macros/macro_app.h"
#include "tv/controls/message_hook.h"

class TBannerBox;
class TClockView;
class THeapView;
struct TMenuItem;
class TResourceFile;
class TStringList;
class TTeXEditWindow;

class TTexApp : public TMacroApp {
 public:
  // Builds the whole program; arguments are the file names and masks of the command line.
  explicit TTexApp(const std::vector<std::string>& arguments = {});
  ~TTexApp() override;

  TClockView* ClockView = nullptr;  // time display at the right of the menu bar's row
  THeapView* HeapView = nullptr;    // available memory at the right of the status line's row
  TBannerBox* BannerBox = nullptr;  // lies behind every window; cmPrev stops in front of it
  // The resource's texts of the menu entries of compilers 2 to 4, while the entries show the
  // settings' compiler titles.
  std::array<std::string, 3> SavedCompilerNames;

  void GetEvent(TEvent& event) override;
  void HandleEvent(TEvent& event) override;
  void Idle() override;
  // The clock and the memory display go back to their corners too.
  void ScreenResized() override;
  TMenuView* InitMenuBar(const TRect& r) override;
  TStatusLine* InitStatusLine(const TRect& r) override;
  void OutOfMemory() override;

  // Opens the file or file dialog one command-line argument asks for.
  void OpenCommandLineFile(const std::string& argument);
  // After a switch of the screen mode: the memory view to the right of the last row, the clock
  // to the top right, the banner box in the middle of the desktop.
  void LayOutGadgets();

 private:
  // The menu entries that show texts of the settings record; refreshed from it before the
  // screen is drawn, so that a changed title or file shows at once.
  struct TMenuSettingTexts {
    TMenuItem* MainFile = nullptr;            // shows MainTexFile at its right
    std::array<TMenuItem*, 5> RecentFiles{};  // RecentFile 1 to 5 at their right
    std::array<TMenuItem*, 3> Tools{};        // ToolTitle 1 to 3 at their right
    std::array<TMenuItem*, 3> Compilers{};    // named CompilerTitle 2 to 4
    std::string MainFileText;
    std::array<std::string, 5> RecentFileTexts;
    std::array<std::string, 3> ToolTexts;
  };

  void FindMenuSettingTexts();
  void RefreshMenuSettingTexts();
  void RestoreMenuTexts();
  void PlaceGadgets();
  // The memory display shows only where the status line's texts leave it room: it is hidden
  // while they reach into its columns.
  void FitHeapView();
  // The commands whose state follows from the desktop: tiling, the editor's commands, sorting
  // and the recent files.
  void UpdateCommandStates();
  void InsertBannerBox();
  // cmPrev: the current window goes behind all others, but stays in front of the banner.
  void SendCurrentWindowBack();

  TMessageBoxHook savedControlMessageBox_ = nullptr;  // the controls' box before this program's
  std::unique_ptr<TResourceFile> resourceFile_;
  std::unique_ptr<TStringList> messageStrings_;
  TMenuSettingTexts menuTexts_;
};
