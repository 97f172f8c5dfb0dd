// Windows of the real application: numbering, the banner as the lower limit of cmPrev, the
// clipboard window, right and middle clicks, the command-line files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tex_app.h"
#include "base/commands.h"
#include "base/message_numbers.h"
#include "desktop/banner_box.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "settings/editor_options.h"
#include "settings/recent_files.h"
#include "settings/settings.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/dialogs/dialog.h"
#include "tv/editors/editor.h"
#include "tv/editors/editor_dialog.h"
#include "tv/editors/text_file.h"
#include "tv/filedlg/file_dialog.h"
#include "tv/gadgets/clock_view.h"
#include "tv/gadgets/heap_view.h"
#include "tv/platform/key_codes.h"
#include "tv/views/background.h"
#include "ui/show_message.h"

namespace {

// Opens a visible window on name on the program thread.
TTeXEditWindow* Open(TZoltApp& z, const std::string& name) {
  TTeXEditWindow* window = nullptr;
  z.H().Post([&] { window = OpenFileWindow(name, true); });
  return window;
}

// The visible editor windows of the desktop, front to back.
std::vector<TTeXEditWindow*> VisibleWindows() {
  std::vector<TTeXEditWindow*> windows;
  for (TView* v : TProgram::Desktop->Subviews())
    if (auto* w = dynamic_cast<TTeXEditWindow*>(v); w && (w->State & sfVisible))
      windows.push_back(w);
  return windows;
}

TEST(AppWindows, TheTenthWindowGetsNoNumber) {
  TZoltApp z;
  z.Start();
  std::vector<int> numbers;
  for (int i = 1; i <= 10; ++i)
    numbers.push_back(Open(z, "text" + std::to_string(i) + ".tex")->Number);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
  // A number that becomes free is taken again.
  z.H().Post([&] { VisibleWindows().back()->Close(); });  // the back one, number 1
  EXPECT_EQ(Open(z, "eleven.tex")->Number, 1);
  EXPECT_EQ(ClipWindow->Number, 0);
}

TEST(AppWindows, PrevCyclesTheWindowsButNeverPassesTheBanner) {
  TZoltApp z;
  TTexApp& app = z.Start();
  TTeXEditWindow* a = Open(z, "a.tex");
  TTeXEditWindow* b = Open(z, "b.tex");
  TTeXEditWindow* c = Open(z, "c.tex");
  ASSERT_EQ(VisibleWindows(), (std::vector<TTeXEditWindow*>{c, b, a}));
  TDesktop* desktop = TProgram::Desktop;
  const std::vector<std::vector<TTeXEditWindow*>> orders = {{b, a, c}, {a, c, b}, {c, b, a}};
  for (const auto& order : orders) {
    z.Command(cmPrev);
    EXPECT_EQ(VisibleWindows(), order);
    EXPECT_EQ(desktop->Current, order.front());
    // The banner stays directly in front of the background, behind every window.
    EXPECT_EQ(desktop->IndexOf(app.BannerBox), desktop->IndexOf(desktop->Background) - 1);
  }
  // Without any window cmPrev does nothing.
  z.H().Post([&] {
    for (TTeXEditWindow* w : {a, b, c}) w->Close();
  });
  z.Command(cmPrev);
  EXPECT_EQ(desktop->IndexOf(app.BannerBox), desktop->IndexOf(desktop->Background) - 1);
}

TEST(AppWindows, RightAndMiddleClicksDoNothing) {
  TZoltApp z;
  z.Start();
  TTeXEditWindow* back = Open(z, "back.tex");
  TTeXEditWindow* front = Open(z, "front.tex");
  z.H().Post([&] {
    TRect r(0, 0, 30, 10);
    front->Locate(r);
  });
  // The desktop's rows (the clock and the memory view change on their own).
  auto desktopRows = [&z] {
    std::string rows;
    for (int y = 1; y < 24; ++y) rows += z.H().Row(y) + "\n";
    return rows;
  };
  const std::string screen = desktopRows();
  // On the back window, which a left click would bring to the front; on the menu bar.
  for (uint8_t buttons : {mbRightButton, mbMiddleButton}) {
    z.H().Click(60, 12, buttons);
    z.H().Click(8, 0, buttons);
  }
  EXPECT_EQ(TProgram::Desktop->Current, front);
  EXPECT_EQ(desktopRows(), screen);
  z.H().Click(60, 12);
  EXPECT_EQ(TProgram::Desktop->Current, back);

  // Inside a modal box too: only the left button presses its OK button.
  uint16_t result = 0;
  z.H().Post([&] { result = ShowMessage(msgSearchFailed, {}, mfError | mfOKButton); });
  int okX = -1, okY = -1;
  for (int y = 1; y < 24 && okX < 0; ++y) {
    const std::string row = z.H().Row(y);
    const size_t at = row.find(" OK ");
    if (at == std::string::npos) continue;
    okX = 0;  // the column of 'O': one character per cell, UTF-8 in the row
    for (size_t i = 0; i <= at; ++i) okX += (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
    okY = y;
  }
  ASSERT_GE(okX, 0) << z.H().Text();
  for (uint8_t buttons : {mbRightButton, mbMiddleButton}) z.H().Click(okX, okY, buttons);
  EXPECT_FALSE(z.H().PostedDone());
  z.H().Click(okX, okY);
  EXPECT_TRUE(z.H().PostedDone());
  EXPECT_EQ(result, cmOK);
}

TEST(AppWindows, ClipboardWindowIsHiddenAndKeepsItsUndoSetting) {
  TZoltApp z;
  z.Start();
  ASSERT_NE(ClipWindow, nullptr);
  EXPECT_FALSE(ClipWindow->State & sfVisible);
  EXPECT_EQ(TEditor::Clipboard, ClipWindow->Editor);
  EXPECT_EQ(ClipWindow->GetTitle(0), "Clipboard");
  EXPECT_FALSE(ClipWindow->Editor->CanUndo);
  EXPECT_EQ(RecentFileName(0), "");  // the clipboard is never a recent file

  TTeXEditWindow* text = Open(z, "text.tex");
  Settings.AutoIndent = false;
  Settings.UndoEnabled = true;
  z.H().Post([] {
    const EditorOptions options = EditorOptionsOf(Settings);
    Message(TProgram::Application, evBroadcast, cmEditorOptionsChanged,
            const_cast<EditorOptions*>(&options));
  });
  EXPECT_FALSE(ClipWindow->Editor->CanUndo);
  EXPECT_FALSE(ClipWindow->Editor->AutoIndent);
  EXPECT_TRUE(text->Editor->CanUndo);
  EXPECT_FALSE(text->Editor->AutoIndent);

  // Shown and closed again, it hides and lives on.
  z.H().Post([] {
    ClipWindow->Show();
    ClipWindow->Select();
  });
  EXPECT_EQ(TProgram::Desktop->Current, ClipWindow);
  z.Command(cmClose);
  EXPECT_FALSE(ClipWindow->State & sfVisible);
  EXPECT_GE(TProgram::Desktop->IndexOf(ClipWindow), 0);
  EXPECT_EQ(TEditor::Clipboard, ClipWindow->Editor);
}

// Counts the questions the editors ask and says no to each.
int questions = 0;
uint16_t CountingDialog(int, void*) {
  ++questions;
  return cmCancel;
}

TEST(AppWindows, SaveAllSavesTheTextsButNotTheClipboard) {
  TZoltApp z;
  z.Start();
  TTeXEditWindow* text = Open(z, "text.tex");
  questions = 0;
  z.H().Post([&] {
    EditorDialog = &CountingDialog;
    ClipWindow->Editor->InsertText("clip", false);
    text->Editor->InsertText("Hallo", false);
  });
  ASSERT_TRUE(ClipWindow->Editor->Modified);
  z.Command(cmSaveAll);  // the focused window broadcasts it
  EXPECT_EQ(TZoltApp::ReadFile(z.WorkDir() / "text.tex"), "Hallo");
  EXPECT_EQ(questions, 0);  // no Save As for the clipboard
  EXPECT_FALSE(std::filesystem::exists(z.WorkDir() / "Clipboard"));
}

// While it lives, texts of more than limit bytes do not fit into memory.
class SmallMemory {
 public:
  explicit SmallMemory(size_t limit) : saved_(TextFileMemoryLimit) { TextFileMemoryLimit = limit; }
  ~SmallMemory() { TextFileMemoryLimit = saved_; }
  SmallMemory(const SmallMemory&) = delete;
  SmallMemory& operator=(const SmallMemory&) = delete;

 private:
  size_t saved_;
};

TEST(AppWindows, AFileLargerThanMemoryGivesTheMessageAndLosesNothing) {
  TZoltApp z;
  TZoltApp::WriteFile(z.WorkDir() / "gross.tex", std::string(5000, 'x'));
  z.Start({"klein.tex"});
  auto* small = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(small, nullptr);
  z.H().Type("Wichtig");
  const std::string smallTitle = small->GetTitle(0);

  SmallMemory memory(4096);
  // Opened the user's way: the file dialog, the name, Enter.
  z.Command(cmOpen);
  ASSERT_NE(dynamic_cast<TFileDialog*>(TProgram::Desktop->Current), nullptr);
  z.H().Type("gross.tex");
  z.H().Keys({kbEnter});
  auto* box = dynamic_cast<TDialog*>(TProgram::Desktop->Current);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Title, "Fehler");
  EXPECT_NE(z.H().Text().find("Nicht genügend Speicher"), std::string::npos) << z.H().Text();
  z.H().Keys({kbEnter});

  // No window came of it, and the text that was open is as it was.
  EXPECT_EQ(VisibleWindows(), (std::vector<TTeXEditWindow*>{small}));
  EXPECT_EQ(TProgram::Desktop->Current, small);
  EXPECT_EQ(small->Editor->GetText(0, small->Editor->BufLen()), "Wichtig");
  EXPECT_TRUE(small->Editor->Modified);
  EXPECT_EQ(RecentFileName(0), smallTitle);
  EXPECT_EQ(RecentFileName(1), "");
  ASSERT_NE(ClipWindow, nullptr);
  EXPECT_EQ(TEditor::Clipboard, ClipWindow->Editor);
  // The program goes on: a text that fits opens with the next free number.
  TZoltApp::WriteFile(z.WorkDir() / "mittel.tex", std::string(100, 'y'));
  TTeXEditWindow* next = Open(z, "mittel.tex");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Number, 2);
  EXPECT_EQ(next->Editor->BufLen(), 100u);
}

TEST(AppWindows, CommandLineFilesOpenByTheirNames) {
  struct Case {
    std::vector<std::string> existing;  // files made before the start
    std::string argument;
    std::string opened;  // the window's title, relative to the current directory
  };
  const Case cases[] = {
      {{"DISS"}, "DISS", "DISS"},
      {{}, "DISS", "DISS.tex"},
      {{"V1.2BETA/README"}, "V1.2BETA/README", "V1.2BETA/README"},
      {{}, "V1.2BETA/README", "V1.2BETA/README.tex"},
      {{}, "diss.sty", "diss.sty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    TZoltApp z;
    for (const std::string& name : c.existing) {
      std::filesystem::create_directories((z.WorkDir() / name).parent_path());
      TZoltApp::WriteFile(z.WorkDir() / name, "Inhalt");
    }
    z.Start({c.argument});
    const auto windows = VisibleWindows();
    ASSERT_EQ(windows.size(), 1u);
    const std::string expected = (z.WorkDir() / c.opened).string();
    EXPECT_EQ(windows[0]->GetTitle(0), expected);
    EXPECT_EQ(windows[0]->Number, 1);
    EXPECT_EQ(RecentFileName(0), expected);
  }
}

}  // namespace

namespace {

// A program started in a 1 x 1 terminal opens its argument's window as at any size: grown to
// 120 x 40 the window fills the desktop and shows its text, with its frame and scroll bars.
TEST(AppResize, AWindowOpenedInATinyTerminalGrowsWithIt) {
  for (const TPoint tiny : {TPoint{1, 1}, TPoint{2, 2}, TPoint{10, 4}}) {
    SCOPED_TRACE(testing::Message() << tiny.x << "x" << tiny.y);
    TZoltApp z(tiny.x, tiny.y);
    TZoltApp::WriteFile(z.WorkDir() / "text.tex", "Hallo Welt\nzweite Zeile\n");
    z.Start({"text.tex"});
    z.H().Resize(120, 40);
    auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetBounds(), TRect(0, 0, 120, 38));
    ASSERT_NE(window->Editor, nullptr);
    EXPECT_EQ(window->Editor->GetBounds(), TRect(1, 1, 119, 37));
    const std::string screen = z.H().Text();
    EXPECT_NE(z.H().Row(1).find("text.tex"), std::string::npos) << screen;
    EXPECT_NE(z.H().Row(2).find("Hallo Welt"), std::string::npos) << screen;
    EXPECT_NE(z.H().Row(3).find("zweite Zeile"), std::string::npos) << screen;
    EXPECT_NE(z.H().Row(38).find("╚"), std::string::npos) << screen;
    EXPECT_NE(z.H().Row(39).find("F1 Hilfe"), std::string::npos) << screen;
    z.Quit();
  }
}

// The windows of the desktop file, read into a 1 x 1 terminal, come out whole too.
TEST(AppResize, DesktopWindowsReadIntoATinyTerminalGrowWithIt) {
  // The text lies outside the first run's directory, which goes with it.
  const std::filesystem::path text =
      std::filesystem::temp_directory_path() / ("zolt-tiny-" + std::to_string(::getpid()) + ".tex");
  std::string desktop;
  {
    TZoltApp z(80, 25);
    TZoltApp::WriteFile(text, "Text A\n");
    z.Start({text.string()});
    z.Command(cmSaveDesktop);
    desktop = TZoltApp::ReadFile(z.WorkDir() / "ZOLT.DSK");
    z.Quit();
  }
  TZoltApp z(1, 1);
  TZoltApp::WriteFile(z.WorkDir() / "ZOLT.DSK", desktop);
  z.Start();
  z.H().Resize(120, 40);
  auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetBounds(), TRect(0, 0, 120, 38));
  // From now on it grows and shrinks as any window.
  EXPECT_FALSE(window->FollowsDesktop);
  z.H().Resize(80, 25);
  EXPECT_EQ(window->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_NE(z.H().Row(2).find("Text A"), std::string::npos) << z.H().Text();
  z.Quit();
  std::filesystem::remove(text);
}

// A new terminal size: the clock keeps the top right corner, the memory display the bottom
// right one, and the banner box is centred anew.
TEST(AppResize, GadgetsKeepTheirCornersAndTheBannerIsCentredAnew) {
  TZoltApp z(80, 25);
  TTexApp& app = z.Start();
  z.H().Resize(120, 40);
  EXPECT_EQ(app.ClockView->GetBounds(), TRect(111, 0, 120, 1));
  EXPECT_EQ(app.HeapView->GetBounds(), TRect(110, 39, 119, 40));
  ASSERT_NE(app.BannerBox, nullptr);
  const TPoint desktop = TProgram::Desktop->Size;
  EXPECT_EQ(app.BannerBox->Origin, TPoint((desktop.x - app.BannerBox->Size.x) / 2,
                                          (desktop.y - app.BannerBox->Size.y) / 2));
  z.Quit();
}

}  // namespace

namespace {

// A stored desktop whose text no longer fits into memory: the message, and the other windows
// of the desktop come back; the program goes on.
TEST(AppWindows, ADesktopWithATextLargerThanMemoryGivesTheMessageAndGoesOn) {
  TZoltApp z;
  TZoltApp::WriteFile(z.WorkDir() / "gross.tex", std::string(5000, 'x'));
  TZoltApp::WriteFile(z.WorkDir() / "klein.tex", "k");
  z.Start({"gross.tex", "klein.tex"});
  ASSERT_EQ(VisibleWindows().size(), 2u);
  z.Command(cmSaveDesktop);

  SmallMemory memory(4096);
  z.Command(cmLoadDesktop);
  auto* box = dynamic_cast<TDialog*>(TProgram::Desktop->Current);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Title, "Fehler");
  EXPECT_NE(z.H().Text().find("Nicht genügend Speicher"), std::string::npos) << z.H().Text();
  z.H().Keys({kbEnter});
  std::vector<TTeXEditWindow*> windows = VisibleWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->Editor->GetText(0, windows[0]->Editor->BufLen()), "k");
  EXPECT_FALSE(z.H().Finished());
}

}  // namespace

namespace {

// Alt+X with two modified texts: "Nein" for the first, "Abbruch" for the second. The program
// goes on, and the first text keeps its changes as unsaved, so closing it asks again instead of
// dropping them silently.
TEST(AppWindows, ACancelledQuitKeepsTheTextsAnsweredNoModified) {
  TZoltApp z;
  z.Start();
  TTeXEditWindow* a = Open(z, "a.tex");
  z.H().Type("A");
  TTeXEditWindow* b = Open(z, "b.tex");
  z.H().Type("B");
  z.H().Keys({kbAltX});
  EXPECT_NE(z.H().Text().find("b.tex wurde"), std::string::npos) << z.H().Text();
  z.H().Key(0, U'n');
  EXPECT_NE(z.H().Text().find("a.tex wurde"), std::string::npos) << z.H().Text();
  z.H().Keys({kbEsc});
  ASSERT_FALSE(z.H().Finished());
  EXPECT_TRUE(a->Editor->Modified);
  EXPECT_TRUE(b->Editor->Modified);

  // Closing b asks once; Nein closes it without writing the file.
  z.H().Keys({kbAltF3});
  EXPECT_NE(z.H().Text().find("b.tex wurde"), std::string::npos) << z.H().Text();
  z.H().Key(0, U'n');
  EXPECT_EQ(VisibleWindows(), std::vector<TTeXEditWindow*>{a});
  EXPECT_FALSE(std::filesystem::exists(z.WorkDir() / "b.tex"));
  z.H().Keys({kbAltX});
  z.H().Key(0, U'n');
  EXPECT_TRUE(z.H().Finished());
}

}  // namespace
