// The desktop file in the real application: what is written, the order and places the
// windows come back in, fitting to a smaller screen, the messages, and damaged files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/tex_app.h"
#include "base/commands.h"
#include "base/message_numbers.h"
#include "desktop/banner_box.h"
#include "desktop/desktop_file.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "settings/settings.h"
#include "settings/sound_settings.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/colordlg/color_indexes.h"
#include "tv/editors/editor_dialog.h"
#include "tv/editors/file_editor.h"
#include "tv/gadgets/calendar_window.h"
#include "tv/gadgets/gadget_stream_types.h"
#include "tv/objects/history_list.h"
#include "tv/objects/memory_stream.h"
#include "tv/platform/key_codes.h"
#include "tv/views/background.h"
#include "ui/show_message.h"

namespace {

namespace fs = std::filesystem;

// The program-wide state the desktop file holds besides the windows starts afresh.
void ResetDesktopState() {
  SoundSettings = TSoundSettings{};
  ForgetColorIndexes();
  ClearHistory();
}

// The application with the desktop state reset before and after.
class DesktopFile : public ::testing::Test {
 protected:
  void SetUp() override { ResetDesktopState(); }
  void TearDown() override { ResetDesktopState(); }
};

TTeXEditWindow* Open(TZoltApp& z, const std::string& name) {
  TTeXEditWindow* window = nullptr;
  z.H().Post([&] { window = OpenFileWindow(name, true); });
  return window;
}

// The views of the desktop that are visible, front to back.
std::vector<TView*> VisibleViews() {
  std::vector<TView*> views;
  for (TView* v : TProgram::Desktop->Subviews())
    if (v->State & sfVisible) views.push_back(v);
  return views;
}

std::string TitleOf(TView* v) {
  auto* w = dynamic_cast<TWindow*>(v);
  return w ? w->GetTitle(0) : std::string("?");
}

std::vector<std::string> VisibleTitles() {
  std::vector<std::string> titles;
  for (TView* v : VisibleViews()) titles.push_back(TitleOf(v));
  return titles;
}

TRect Bounds(TView* v) {
  return v->GetBounds();
}

// Whether the screen shows message number: every word of it (the box wraps the text;
// parameters are left out).
bool ShowsMessage(TZoltApp& z, uint16_t number) {
  const std::string screen = z.H().Text();
  std::istringstream words(MessageFormat(number));
  int found = 0;
  for (std::string word; words >> word;) {
    if (word.find('%') != std::string::npos) continue;
    if (screen.find(word) == std::string::npos) return false;
    ++found;
  }
  return found > 0;
}

fs::path DesktopPath(TZoltApp& z) {
  return z.WorkDir() / "ZOLT.DSK";
}

TEST_F(DesktopFile, ThreeEditorsAndAnAccessoryComeBackInOrderInFrontOfTheBanner) {
  TZoltApp z;
  TTexApp& app = z.Start();
  const std::string a = Open(z, "a.tex")->GetTitle(0);
  const std::string b = Open(z, "b.tex")->GetTitle(0);
  const std::string c = Open(z, "c.tex")->GetTitle(0);
  z.Command(cmCalendar);
  ASSERT_FALSE(ClipWindow->State & sfVisible);
  z.Command(cmSaveDesktop);

  // The file: signature, four objects front to back, nil, palette, indexes, history, sound.
  const std::string bytes = TZoltApp::ReadFile(DesktopPath(z));
  ASSERT_GT(bytes.size(), kDesktopSignature.size());
  EXPECT_EQ(bytes.substr(0, 21), std::string("TeX-Zolt-Desktopfile\x1A"));
  std::vector<uint16_t> types;
  std::vector<std::string> titles;
  TMemoryStream s(bytes);
  z.H().Post([&] {
    s.Seek(21);
    while (TStreamable* object = s.Get()) {
      types.push_back(object->StreamType());
      titles.push_back(TitleOf(dynamic_cast<TView*>(object)));
      delete object;
    }
  });
  ASSERT_EQ(s.Status, stOk);
  const uint16_t tex = TTeXEditWindow::kStreamType, calendar = kCalendarWindowType;
  EXPECT_EQ(types, (std::vector<uint16_t>{calendar, tex, tex, tex}));
  EXPECT_EQ(std::vector<std::string>(titles.begin() + 1, titles.end()),
            (std::vector<std::string>{c, b, a}));
  const std::string palette = s.ReadStr();
  EXPECT_EQ(palette.size(), 135u);
  EXPECT_EQ(palette, TProgram::Palettes[TProgram::AppPalette]);
  EXPECT_EQ(s.ReadU8(), 0);  // the colour dialog was never used
  const uint16_t historyLength = s.ReadU16();
  EXPECT_EQ(historyLength, HistoryUsed());
  std::string rest(historyLength + kSoundSettingsSize, '\0');
  s.Read(rest.data(), rest.size());
  EXPECT_EQ(rest.substr(historyLength, 4), std::string("\xFF\xFF\xA0\x0F", 4));  // 0xFFFF, 4000
  EXPECT_EQ(s.Status, stOk);
  EXPECT_EQ(s.Remaining(), 0);

  // Loading closes the windows and brings the four back in the same order, the banner behind.
  z.Command(cmLoadDesktop);
  const std::vector<TView*> views = VisibleViews();
  ASSERT_GE(views.size(), 5u);
  EXPECT_NE(dynamic_cast<TCalendarWindow*>(views[0]), nullptr);
  EXPECT_EQ(VisibleTitles(), (std::vector<std::string>{TitleOf(views[0]), c, b, a, "?", "?"}));
  EXPECT_EQ(views[4], app.BannerBox);
  EXPECT_EQ(views[5], TProgram::Desktop->Background);
  EXPECT_EQ(TProgram::Desktop->Current, views[0]);
  EXPECT_FALSE(ClipWindow->State & sfVisible);
  // A save of the loaded desktop writes the same file.
  z.Command(cmSaveDesktop);
  EXPECT_EQ(TZoltApp::ReadFile(DesktopPath(z)), bytes);
}

TEST_F(DesktopFile, WithUseProgramDirTheFileLiesInTheProgramDirectory) {
  TZoltApp z;
  z.Start();
  Settings.UseProgramDir = true;
  const std::string a = Open(z, "a.tex")->GetTitle(0);
  z.Command(cmSaveDesktop);
  EXPECT_TRUE(fs::exists(z.ProgramDir() / "ZOLT.DSK"));
  EXPECT_FALSE(fs::exists(DesktopPath(z)));
  z.Command(cmCloseAll);
  z.Command(cmLoadDesktop);
  EXPECT_EQ(TitleOf(TProgram::Desktop->Current), a);

  // Without it, the current directory's file, which is missing.
  Settings.UseProgramDir = false;
  z.Command(cmLoadDesktop);
  EXPECT_TRUE(ShowsMessage(z, msgDesktopOpen)) << z.H().Text();
  z.H().Keys({kbEnter});
}

TEST_F(DesktopFile, TheShownClipboardWindowIsStoredLikeAnyOther) {
  TZoltApp z;
  z.Start();
  Open(z, "a.tex");
  z.Command(cmShowClipboard);
  ASSERT_TRUE(ClipWindow->State & sfVisible);
  z.Command(cmSaveDesktop);
  TMemoryStream s(TZoltApp::ReadFile(DesktopPath(z)));
  int objects = 0;
  z.H().Post([&] {
    s.Seek(21);
    while (TStreamable* object = s.Get()) {
      ++objects;
      delete object;
    }
  });
  EXPECT_EQ(objects, 2);
}

TEST_F(DesktopFile, TheShownClipboardWindowComesBackAsItselfInItsPlace) {
  TZoltApp z;
  z.Start();
  const std::string a = Open(z, "a.tex")->GetTitle(0);
  z.H().Post([] { ClipWindow->Editor->InsertText("ausgeschnitten", false); });
  z.Command(cmShowClipboard);
  z.H().Post([] {
    TRect r(10, 3, 50, 15);
    ClipWindow->Locate(r);
  });
  z.Command(cmSaveDesktop);

  // Not an empty untitled window: the clipboard window, shown at its stored place in front.
  z.Command(cmLoadDesktop);
  EXPECT_EQ(VisibleTitles(), (std::vector<std::string>{"Clipboard", a, "?", "?"}));
  EXPECT_EQ(TProgram::Desktop->First(), ClipWindow);
  EXPECT_EQ(TProgram::Desktop->Current, ClipWindow);
  EXPECT_EQ(ClipWindow->GetBounds(), TRect(10, 3, 50, 15));
  EXPECT_EQ(ClipWindow->Editor->BufLen(), 14u);  // still the clipboard's text
  EXPECT_EQ(TEditor::Clipboard, ClipWindow->Editor);

  // Behind another window, it comes back behind it; an ordinary untitled window stays one.
  z.Command(cmNew);
  z.H().Post([] { ClipWindow->PutInFrontOf(TProgram::Desktop->Current->NextView()); });
  z.Command(cmSaveDesktop);
  z.Command(cmLoadDesktop);
  EXPECT_EQ(VisibleTitles(), (std::vector<std::string>{"OhneName", "Clipboard", a, "?", "?"}));
  EXPECT_EQ(TProgram::Desktop->Current, TProgram::Desktop->First());
}

TEST_F(DesktopFile, AnUntitledTenthWindowComesBackUntitledAndNotAsTheClipboard) {
  TZoltApp z;
  z.Start();
  for (int i = 1; i <= 9; ++i) Open(z, "kap" + std::to_string(i) + ".tex");
  z.Command(cmNew);  // the tenth window: no number left
  auto* tenth = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(tenth, nullptr);
  ASSERT_EQ(tenth->Number, 0);
  ASSERT_FALSE(ClipWindow->State & sfVisible);
  z.Command(cmSaveDesktop);
  z.Command(cmLoadDesktop);

  EXPECT_FALSE(ClipWindow->State & sfVisible);
  auto* back = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back, ClipWindow);
  EXPECT_EQ(back->GetTitle(0), "OhneName");
  int editors = 0;
  for (TView* v : VisibleViews()) editors += dynamic_cast<TTeXEditWindow*>(v) != nullptr;
  EXPECT_EQ(editors, 10);
  // What is typed there is the window's text, not the clipboard's.
  z.H().Type("Kapitel");
  EXPECT_EQ(back->Editor->BufLen(), 7u);
  EXPECT_EQ(ClipWindow->Editor->BufLen(), 0u);
}

TEST_F(DesktopFile, ADesktopOfATallerWiderScreenFitsTheEditorWindows) {
  std::string bytes;
  {
    TZoltApp z(100, 50);  // a desktop of 100 x 48
    z.Start();
    TTeXEditWindow* full = Open(z, "full.tex");
    TTeXEditWindow* below = Open(z, "below.tex");
    TTeXEditWindow* small = Open(z, "small.tex");
    TTeXEditWindow* right = Open(z, "right.tex");
    z.Command(cmCalendar);
    z.H().Post([&] {
      TRect r1(5, 30, 45, 40), r2(20, 2, 50, 12), r3(85, 3, 115, 13);
      below->Locate(r1);
      small->Locate(r2);
      right->Locate(r3);
      TView* calendar = TProgram::Desktop->First();
      calendar->MoveTo(60, 40);
    });
    ASSERT_EQ(Bounds(full), TRect(0, 0, 100, 48));
    z.Command(cmSaveDesktop);
    bytes = TZoltApp::ReadFile(DesktopPath(z));
  }
  TZoltApp z(80, 25);  // a desktop of 80 x 23
  TZoltApp::WriteFile(DesktopPath(z), bytes);
  z.Start();  // the desktop file is read at start
  std::map<std::string, TRect> bounds;
  TRect calendar;
  for (TView* v : VisibleViews()) {
    if (auto* w = dynamic_cast<TTeXEditWindow*>(v))
      bounds[fs::path(w->GetTitle(0)).filename()] = Bounds(v);
    if (dynamic_cast<TCalendarWindow*>(v)) calendar = Bounds(v);
  }
  ASSERT_EQ(bounds.size(), 4u);
  EXPECT_EQ(bounds["full.tex"], TRect(0, 0, 80, 23));    // shortened and narrowed
  EXPECT_EQ(bounds["below.tex"], TRect(0, 0, 40, 10));   // top row below the desktop: moved
  EXPECT_EQ(bounds["small.tex"], TRect(20, 2, 50, 12));  // fits: unchanged
  EXPECT_EQ(bounds["right.tex"], TRect(0, 0, 30, 10));   // left edge beyond the desktop: moved
  EXPECT_EQ(calendar.a, TPoint(60, 40));                 // accessories are not fitted
}

// A window whose file was deleted after the desktop was stored comes back, empty under its
// name, and once the desktop is up one box says so; a text that was never saved gives no note.
TEST_F(DesktopFile, AWindowWhoseFileWasDeletedComesBackEmptyWithANote) {
  std::string bytes, gone;
  {
    TZoltApp z;
    z.Start();
    TZoltApp::WriteFile(z.WorkDir() / "kap1.tex", "Kapitel eins\n");
    gone = Open(z, "kap1.tex")->GetTitle(0);
    Open(z, "neu.tex");  // never saved
    z.Command(cmSaveDesktop);
    bytes = TZoltApp::ReadFile(DesktopPath(z));
  }  // the old current directory and kap1.tex with it are gone
  ASSERT_FALSE(fs::exists(gone));
  TZoltApp z;
  TZoltApp::WriteFile(DesktopPath(z), bytes);
  z.Start();
  const std::string screen = z.H().Text();
  EXPECT_NE(screen.find("Warnung"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Die Datei"), std::string::npos) << screen;
  EXPECT_NE(screen.find(gone), std::string::npos) << screen;
  EXPECT_NE(screen.find("wurde nicht gefunden; das"), std::string::npos) << screen;
  EXPECT_NE(screen.find("ist leer."), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Diese Dateien"), std::string::npos) << "the unsaved text is not named";
  z.H().Keys({kbEnter});
  EXPECT_EQ(z.H().Text().find("wurde nicht gefunden"), std::string::npos) << "shown once";
  // The window is there and takes text that can be saved under its name again.
  z.H().Keys({kbF6});  // to the window behind
  auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->GetTitle(0), gone);
  EXPECT_EQ(window->Editor->BufLen(), 0u);
  fs::create_directories(fs::path(gone).parent_path());
  z.H().Type("Neu");
  z.Command(cmSave);
  EXPECT_EQ(TZoltApp::ReadFile(gone), "Neu");
  fs::remove_all(fs::path(gone).parent_path());
}

// Several missing files are named in one box; "Desktop laden" notes them too, after the load.
TEST_F(DesktopFile, SeveralMissingFilesAreNamedInOneBox) {
  TZoltApp z;
  z.Start();
  for (const char* name : {"a.tex", "b.tex", "c.tex"}) {
    TZoltApp::WriteFile(z.WorkDir() / name, "x");
    Open(z, name);
  }
  z.Command(cmSaveDesktop);
  fs::remove(z.WorkDir() / "a.tex");
  fs::remove(z.WorkDir() / "c.tex");
  z.Command(cmLoadDesktop);
  z.H().Wait(100);  // the note comes with the first idle pass after the load
  const std::string screen = z.H().Text();
  EXPECT_NE(screen.find("Diese Dateien wurden nicht"), std::string::npos) << screen;
  EXPECT_NE(screen.find("gefunden; ihre Fenster sind leer:"), std::string::npos) << screen;
  EXPECT_NE(screen.find((z.WorkDir() / "a.tex").string() + " "), std::string::npos) << screen;
  EXPECT_NE(screen.find((z.WorkDir() / "c.tex").string() + " "), std::string::npos) << screen;
  EXPECT_EQ(screen.find((z.WorkDir() / "b.tex").string() + " "), std::string::npos) << screen;
  z.H().Keys({kbEnter});
  EXPECT_EQ(z.H().Text().find("nicht gefunden"), std::string::npos) << z.H().Text();
  int editors = 0;
  for (TView* v : VisibleViews()) editors += dynamic_cast<TTeXEditWindow*>(v) != nullptr;
  EXPECT_EQ(editors, 3) << "the windows of the missing files are kept";
}

TEST_F(DesktopFile, CursorSelectionScrollAndMarkerOfEveryWindowComeBack) {
  TZoltApp z;
  z.Start();
  std::string text;
  for (int i = 1; i <= 80; ++i) text += "Zeile " + std::to_string(i) + "\n";
  TZoltApp::WriteFile(z.WorkDir() / "lang.tex", text);
  TZoltApp::WriteFile(z.WorkDir() / "kurz.tex", "eins zwei drei\nvier\n");

  // Each window's place: selection [start, end) with the cursor at one end, the scroll
  // position and the marker.
  struct Place {
    size_t SelStart, SelEnd, CurPtr;
    TPoint Delta, Marker;
    bool operator==(const Place&) const = default;
  };
  auto placeOf = [](TTeXEditWindow* w) {
    return Place{w->Editor->SelStart, w->Editor->SelEnd, w->Editor->CurPtr, w->Editor->Delta,
                 w->Marker};
  };
  TTeXEditWindow* longer = Open(z, "lang.tex");
  TTeXEditWindow* shorter = Open(z, "kurz.tex");
  z.H().Post([&] {
    TEditor* e = longer->Editor;
    e->SetSelect(e->LineStartOf(40) + 3, e->LineStartOf(41) + 2, false);
    // One coordinate at a time: the editor follows one scroll bar's change at a time.
    e->ScrollTo(0, 30);
    e->ScrollTo(2, 30);
    longer->Marker = {5, 10};
    shorter->Editor->SetSelect(5, 5, false);
    shorter->Marker = {1, 1};
  });
  const std::map<std::string, Place> before = {{longer->GetTitle(0), placeOf(longer)},
                                               {shorter->GetTitle(0), placeOf(shorter)}};
  ASSERT_EQ(before.at(longer->GetTitle(0)).Delta, TPoint(2, 30));
  z.Command(cmSaveDesktop);
  z.Command(cmLoadDesktop);

  std::map<std::string, Place> after;
  for (TView* v : VisibleViews())
    if (auto* w = dynamic_cast<TTeXEditWindow*>(v)) after[w->GetTitle(0)] = placeOf(w);
  EXPECT_EQ(after, before);
}

TEST_F(DesktopFile, AForeignFileGivesMessage12AndChangesNothing) {
  TZoltApp z;
  z.Start();
  TTeXEditWindow* a = Open(z, "a.tex");
  TTeXEditWindow* b = Open(z, "b.tex");
  const std::vector<TView*> before = VisibleViews();
  const std::string palette = TProgram::Palettes[TProgram::AppPalette];
  for (const std::string& foreign :
       {std::string("TeX-Zolt-Desktopfile\x1B") + std::string(300, '\0'),  // one byte differs
        std::string("TeX-Zolt"), std::string()}) {
    TZoltApp::WriteFile(DesktopPath(z), foreign);
    z.Command(cmLoadDesktop);
    EXPECT_TRUE(ShowsMessage(z, msgDesktopSignature)) << z.H().Text();
    z.H().Keys({kbEnter});
    EXPECT_FALSE(ShowsMessage(z, msgDesktopSignature));
    EXPECT_EQ(VisibleViews(), before);
    EXPECT_EQ(TProgram::Palettes[TProgram::AppPalette], palette);
  }
  EXPECT_EQ(TProgram::Desktop->Current, b);
  EXPECT_EQ(a->Owner, TProgram::Desktop);
}

TEST_F(DesktopFile, CancelledSaveQuestionLeavesEverythingAsItWas) {
  TZoltApp z;
  z.Start();
  Open(z, "a.tex");
  z.Command(cmSaveDesktop);
  TTeXEditWindow* b = Open(z, "b.tex");
  z.H().Type("Neuer Text");
  ASSERT_TRUE(b->Editor->Modified);
  const std::vector<TView*> before = VisibleViews();

  z.Command(cmLoadDesktop);
  EXPECT_TRUE(ShowsMessage(z, msgSaveModified)) << z.H().Text();
  z.H().Keys({kbEsc});  // Cancel
  EXPECT_EQ(VisibleViews(), before);
  EXPECT_TRUE(b->Editor->Modified);
  EXPECT_FALSE(ShowsMessage(z, msgDesktopRead));
  EXPECT_FALSE(fs::exists(z.WorkDir() / "b.tex"));

  // Answered "No", the text is given up and the stored desktop comes back.
  z.Command(cmLoadDesktop);
  ASSERT_TRUE(ShowsMessage(z, msgSaveModified)) << z.H().Text();
  z.H().Key(0, U'n');
  std::vector<std::string> names;
  for (TView* v : VisibleViews())
    if (auto* w = dynamic_cast<TTeXEditWindow*>(v))
      names.push_back(fs::path(w->GetTitle(0)).filename());
  EXPECT_EQ(names, std::vector<std::string>{"a.tex"});
  EXPECT_FALSE(fs::exists(z.WorkDir() / "b.tex"));
}

TEST_F(DesktopFile, MissingAndDamagedFilesGiveTheirMessages) {
  TZoltApp z;
  z.Start();
  Open(z, "a.tex");
  z.Command(cmLoadDesktop);  // no file
  EXPECT_TRUE(ShowsMessage(z, msgDesktopOpen)) << z.H().Text();
  z.H().Keys({kbEnter});

  z.Command(cmSaveDesktop);
  const std::string whole = TZoltApp::ReadFile(DesktopPath(z));
  TZoltApp::WriteFile(DesktopPath(z), whole.substr(0, whole.size() - 1));  // one sound byte short
  z.Command(cmLoadDesktop);
  EXPECT_TRUE(ShowsMessage(z, msgDesktopRead)) << z.H().Text();
  z.H().Keys({kbEnter});
  EXPECT_FALSE(ShowsMessage(z, msgDesktopRead));
}

// Named pipes never hang the editor: one named ZOLT.DSK is passed over at the start and
// refused by "Desktop laden"; one stored as a window's file is refused with its message, and the
// other windows come back.
TEST_F(DesktopFile, FifosInPlaceOfTheFileOrAWindowsFileAreRefused) {
  auto editorTitles = [] {
    std::vector<std::string> titles;
    for (TView* v : VisibleViews())
      if (dynamic_cast<TTeXEditWindow*>(v)) titles.push_back(TitleOf(v));
    return titles;
  };
  {
    TZoltApp z;
    ASSERT_EQ(mkfifo(DesktopPath(z).c_str(), 0666), 0);
    z.Start();
    EXPECT_EQ(editorTitles().size(), 0u);
    z.Command(cmLoadDesktop);
    EXPECT_TRUE(ShowsMessage(z, msgDesktopOpen)) << z.H().Text();
    z.H().Keys({kbEnter});
  }
  TZoltApp z;
  z.Start();
  const std::string a = Open(z, "a.tex")->GetTitle(0);
  Open(z, "pipe.tex");
  z.Command(cmSaveDesktop);
  ASSERT_EQ(mkfifo((z.WorkDir() / "pipe.tex").c_str(), 0666), 0);
  z.Command(cmLoadDesktop);
  EXPECT_NE(z.H().Text().find("keine gewöhnliche"), std::string::npos) << z.H().Text();
  z.H().Keys({kbEnter});
  EXPECT_EQ(editorTitles(), (std::vector<std::string>{a}));
}

// A disk that fills up while the desktop is written (a file size limit stands for it): message
// 13, and the desktop file of the last good save is still there byte for byte.
TEST_F(DesktopFile, AWriteErrorGivesMessage13AndKeepsTheOldFile) {
  TZoltApp z;
  z.Start();
  Open(z, "a.tex");
  z.Command(cmSaveDesktop);
  const std::string good = TZoltApp::ReadFile(DesktopPath(z));
  ASSERT_FALSE(good.empty());
  Open(z, "b.tex");
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  small.rlim_cur = 10;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  z.Command(cmSaveDesktop);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_TRUE(ShowsMessage(z, msgDesktopWrite)) << z.H().Text();
  z.H().Keys({kbEnter});
  EXPECT_EQ(TZoltApp::ReadFile(DesktopPath(z)), good);
}

TEST_F(DesktopFile, AFileThatCannotBeCreatedGivesNoMessage) {
  TZoltApp z;
  z.Start();
  fs::create_directory(DesktopPath(z));  // a directory of that name
  const std::string screen = z.H().Text();
  z.Command(cmSaveDesktop);
  EXPECT_FALSE(ShowsMessage(z, msgDesktopWrite));
  EXPECT_TRUE(fs::is_directory(DesktopPath(z)));
}

TEST_F(DesktopFile, IndexesHistoryAndSoundSettingsComeBack) {
  TZoltApp z;
  z.Start();
  RememberColorIndexes(TColorIndexes{2, {1, 4, 0}});
  HistoryAdd(100, "/t/diss.tex");
  HistoryAdd(7, "Suchtext");
  SoundSettings.Enabled = sbError;
  SoundSettings.QueryFreq = 880;
  const TSoundSettings sound = SoundSettings;
  z.Command(cmSaveDesktop);

  // The indexes part: n = 2 + count, the group index, count, the item indexes.
  const std::string bytes = TZoltApp::ReadFile(DesktopPath(z));
  const size_t tail = 1 + 5 + 2 + HistoryUsed() + kSoundSettingsSize;
  EXPECT_EQ(bytes.substr(bytes.size() - tail, 6), std::string("\x05\x02\x03\x01\x04\x00", 6));

  ResetDesktopState();
  z.Command(cmLoadDesktop);
  ASSERT_NE(RememberedColorIndexes(), nullptr);
  EXPECT_EQ(RememberedColorIndexes()->GroupIndex, 2);
  EXPECT_EQ(RememberedColorIndexes()->ColorIndex, (std::vector<uint8_t>{1, 4, 0}));
  ASSERT_EQ(HistoryCount(100), 1);
  EXPECT_EQ(HistoryStr(100, 0), "/t/diss.tex");
  EXPECT_EQ(HistoryStr(7, 0), "Suchtext");
  EXPECT_EQ(SoundSettings, sound);
}

TEST_F(DesktopFile, ThePaletteComesBackAndIsDrawn) {
  TZoltApp z;
  z.Start();
  std::string& palette = TProgram::Palettes[TProgram::AppPalette];
  const std::string original = palette;
  palette[0] = '\x4E';  // desktop background: yellow on red
  z.Command(cmSaveDesktop);
  palette = original;
  z.H().Wait(10);
  z.Command(cmLoadDesktop);
  EXPECT_EQ(palette[0], '\x4E');
  EXPECT_EQ(z.H().Attr(0, 12), 0x4E);  // the background, left of the banner box
  palette = original;
}

TEST_F(DesktopFile, RunPendingSavesTheDesktopAndEndsTheProgram) {
  TZoltApp z;
  z.Start();
  const std::string a = Open(z, "a.tex")->GetTitle(0);
  z.H().Type("Text");

  // The desktop is saved first; then the quit asks for the modified text, and Cancel keeps
  // the program running with the file already written.
  z.Command(cmRunPending);
  EXPECT_TRUE(ShowsMessage(z, msgSaveModified)) << z.H().Text();
  z.H().Keys({kbEsc});
  EXPECT_FALSE(z.H().Finished());
  const std::string bytes = TZoltApp::ReadFile(DesktopPath(z));
  EXPECT_EQ(bytes.substr(0, 21), std::string(kDesktopSignature));
  std::vector<std::string> titles;
  z.H().Post([&] {
    TMemoryStream s(bytes);
    s.Seek(21);
    while (TStreamable* object = s.Get()) {
      titles.push_back(TitleOf(dynamic_cast<TView*>(object)));
      delete object;
    }
  });
  EXPECT_EQ(titles, std::vector<std::string>{a});

  // Answered No, the program ends.
  fs::remove(DesktopPath(z));
  z.Command(cmRunPending);
  z.H().Key(0, U'n');
  EXPECT_TRUE(z.H().Finished());
  EXPECT_TRUE(fs::exists(DesktopPath(z)));
  EXPECT_FALSE(fs::exists(z.WorkDir() / "a.tex"));
}

TEST_F(DesktopFile, TheFileIsLaidOutByteForByte) {
  TZoltApp z;
  z.Start();
  TTeXEditWindow* a = Open(z, "a.tex");
  TTeXEditWindow* b = Open(z, "b.tex");
  z.Command(cmCalendar);
  TView* calendar = TProgram::Desktop->Current;
  ASSERT_NE(dynamic_cast<TCalendarWindow*>(calendar), nullptr);
  ClearHistory();
  HistoryAdd(100, "/t/diss.tex");
  SoundSettings = TSoundSettings{0x0005, 0x1234, 7, 50, 999, 9999, 1, 4000, 5};
  z.Command(cmSaveDesktop);

  // The three windows as Put writes them, front to back (the banner box, the hidden clipboard
  // window and the background are left out), then nil.
  TMemoryStream windows;
  z.H().Post([&] {
    for (TView* v : {calendar, static_cast<TView*>(b), static_cast<TView*>(a)}) windows.Put(v);
    windows.Put(nullptr);
  });
  const std::string objects(windows.Data().begin(), windows.Data().end());
  ASSERT_GE(objects.size(), 8u);
  static_assert(kCalendarWindowType == 0x5C);
  EXPECT_EQ(objects.substr(0, 2), std::string("\x5C\x00", 2));  // the calendar's type id
  EXPECT_EQ(objects.substr(objects.size() - 2), std::string(2, '\0'));
  const std::string& palette = TProgram::Palettes[TProgram::AppPalette];
  ASSERT_EQ(palette.size(), 135u);

  const std::string expected = std::string("TeX-Zolt-Desktopfile\x1A") + objects +  // windows, nil
                               "\x87" + palette +                                   // palette
                               std::string(1, '\0') +        // no colour-dialog selection
                               std::string("\x0D\x00", 2) +  // history: 13 bytes in use,
                               "\x64\x0B/t/diss.tex" +       // list 100, length 11, the text
                               std::string(
                                   "\x05\x00\x34\x12\x07\x00\x32\x00\xE7\x03"
                                   "\x0F\x27\x01\x00\xA0\x0F\x05\x00",
                                   18);  // the sound settings
  EXPECT_EQ(TZoltApp::ReadFile(DesktopPath(z)), expected);
}

// The application with memory running low on request.
class TLowMemoryApp : public TTexApp {
 public:
  bool Low = false;
  bool LowMemory() override { return Low; }
};

TEST_F(DesktopFile, LowMemoryWritesNothingAndLoadingGivesMessage1) {
  TZoltApp z;
  z.RunStartSteps();
  auto* app = new TLowMemoryApp;
  z.H().Start(app);
  Open(z, "a.tex");
  z.Command(cmSaveDesktop);
  const std::string saved = TZoltApp::ReadFile(DesktopPath(z));
  Open(z, "b.tex");
  const std::vector<TView*> before = VisibleViews();

  app->Low = true;
  z.Command(cmSaveDesktop);  // nothing written, no message
  EXPECT_EQ(TZoltApp::ReadFile(DesktopPath(z)), saved);
  EXPECT_FALSE(ShowsMessage(z, msgOutOfMemory));
  EXPECT_EQ(TGroup::ModalDepth, 0);

  z.Command(cmLoadDesktop);
  EXPECT_TRUE(ShowsMessage(z, msgOutOfMemory)) << z.H().Text();
  z.H().Keys({kbEnter});
  EXPECT_EQ(VisibleViews(), before);
  app->Low = false;
}

// ---- damaged files ----

// The editors' questions and errors while damaged files are read: answered at once, so that no
// modal box stops the run.
uint16_t QuietEditorDialog(int, void*) {
  return cmCancel;
}

// Runs ReadDesktop on each input on the program thread, clearing the desktop between them, and
// gives the results.
class TDamagedDesktops {
 public:
  explicit TDamagedDesktops(TZoltApp& z) : z_(z), banner_(z.App()->BannerBox) {}

  std::vector<TDesktopLoadResult> Read(const std::vector<std::string>& inputs) {
    std::vector<TDesktopLoadResult> results;
    const std::string palette = TProgram::Palettes[TProgram::AppPalette];
    z_.H().Post([&] {
      const TEditorDialog saved = EditorDialog;
      EditorDialog = &QuietEditorDialog;
      for (const std::string& input : inputs) {
        TMemoryStream s(input);
        results.push_back(ReadDesktop(s, banner_));
        ForgetMissingWindowFiles();  // a damaged name may name a missing file
        CheckDesktop();
        Clear();
        TProgram::Palettes[TProgram::AppPalette] = palette;
      }
      EditorDialog = saved;
    });
    EXPECT_TRUE(z_.H().PostedDone()) << "a modal view stopped the reading:\n" << z_.H().Text();
    return results;
  }

 private:
  // The banner still lies directly in front of the background, the windows in front of it.
  void CheckDesktop() {
    TDesktop* d = TProgram::Desktop;
    const int banner = d->IndexOf(banner_), background = d->IndexOf(d->Background);
    if (banner < 0 || background != banner + 1) ADD_FAILURE() << "banner box moved";
  }
  // Everything but banner, background and clipboard window goes.
  void Clear() {
    TDesktop* d = TProgram::Desktop;
    const std::vector<TView*> views = d->Subviews();
    for (TView* v : views)
      if (v != banner_ && v != d->Background && v != ClipWindow) d->Destroy(v);
    FlushDestroyed();
  }

  TZoltApp& z_;
  TView* banner_;
};

// A stored desktop of two editor windows (the front one first), a puzzle, a calendar, an ASCII
// table and a calculator, with remembered colour indexes and a history.
std::string StoredDesktop(TZoltApp& z) {
  z.Command(cmPuzzle);
  z.Command(cmCalendar);
  z.Command(cmAsciiTable);
  z.Command(cmCalculator);
  TZoltApp::WriteFile(z.WorkDir() / "a.tex", "\\documentclass{article}\n\\begin{document}\nText\n");
  Open(z, "a.tex");
  Open(z, "b.tex");
  RememberColorIndexes(TColorIndexes{1, {3, 2}});
  HistoryAdd(100, "/t/diss.tex");
  z.Command(cmSaveDesktop);
  return TZoltApp::ReadFile(DesktopPath(z));
}

void PutU16(std::string& bytes, size_t at, uint16_t v) {
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8);
}

TEST_F(DesktopFile, TruncatedAndMutatedFilesAreRefusedWithoutHarm) {
  TZoltApp z;
  z.Start();
  const std::string seed = StoredDesktop(z);
  ASSERT_GT(seed.size(), 200u);
  TDamagedDesktops reader(z);

  // Every truncation: inside the signature it is not a desktop file, later it is damaged.
  std::vector<std::string> truncated;
  for (size_t n = 0; n < seed.size(); ++n) truncated.push_back(seed.substr(0, n));
  const std::vector<TDesktopLoadResult> cut = reader.Read(truncated);
  ASSERT_EQ(cut.size(), truncated.size());
  for (size_t n = 0; n < cut.size(); ++n) {
    const TDesktopLoadResult expected = n < kDesktopSignature.size()
                                            ? TDesktopLoadResult::BadSignature
                                            : TDesktopLoadResult::ReadError;
    if (cut[n] != expected) ADD_FAILURE() << "truncated to " << n << " bytes";
  }
  EXPECT_EQ(reader.Read({seed}), std::vector<TDesktopLoadResult>{TDesktopLoadResult::Loaded});

  // Random damage: flipped bytes, extreme 16-bit values, bytes inserted and ranges removed.
  std::mt19937 random(20240611);
  auto below = [&random](size_t n) {
    return std::uniform_int_distribution<size_t>(0, n - 1)(random);
  };
  std::vector<std::string> mutated;
  const uint16_t extremes[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF, 255, 256, 4000, 4300, 6074};
  for (int i = 0; i < 2500; ++i) {
    std::string bytes = seed;
    const size_t changes = 1 + below(4);
    for (size_t c = 0; c < changes; ++c) {
      const size_t at =
          kDesktopSignature.size() + below(bytes.size() - kDesktopSignature.size() - 1);
      switch (below(4)) {
        case 0:
          bytes[at] = static_cast<char>(below(256));
          break;
        case 1:
          PutU16(bytes, at, extremes[below(std::size(extremes))]);
          break;
        case 2:
          bytes.insert(at, std::string(1 + below(8), static_cast<char>(below(256))));
          break;
        default:
          bytes.erase(at, std::min(bytes.size() - at - 1, 1 + below(16)));
          break;
      }
    }
    mutated.push_back(std::move(bytes));
  }
  const std::vector<TDesktopLoadResult> results = reader.Read(mutated);
  EXPECT_EQ(results.size(), mutated.size());
  // Some damage leaves a readable desktop, most does not.
  const auto loaded = std::count(results.begin(), results.end(), TDesktopLoadResult::Loaded);
  EXPECT_GT(loaded, 0);
  EXPECT_LT(loaded, static_cast<long>(results.size()));

  EXPECT_EQ(TProgram::Palettes[TProgram::AppPalette].size(), 135u);
}

TEST_F(DesktopFile, DamagedPartsGiveReadErrorsAndKeepWhatTheyWouldOverwrite) {
  TZoltApp z;
  z.Start();
  const std::string seed = StoredDesktop(z);
  TDamagedDesktops reader(z);
  const std::string signature(kDesktopSignature);
  const std::string palette = std::string(1, '\x87') + TProgram::Palettes[TProgram::AppPalette];
  std::string sound(kSoundSettingsSize, '\0');
  sound[0] = 0x04;  // errors only

  // The end of the windows, the palette and no indexes; then a history and the sound bytes.
  const std::string head = signature + std::string(2, '\0') + palette + std::string(1, '\0');
  auto u16 = [](uint16_t v) {
    std::string b(2, '\0');
    PutU16(b, 0, v);
    return b;
  };
  std::string absurd = seed;  // the front window, an editor window, 30000 x 30000
  PutU16(absurd, 21 + 2 + 4, 30000);
  PutU16(absurd, 21 + 2 + 6, 30000);

  struct Case {
    const char* what;
    std::string bytes;
    TDesktopLoadResult result;
    bool historyKept = true;  // the damage lies before the history's end
  };
  const Case cases[] = {
      {"signature only", signature, TDesktopLoadResult::ReadError},
      {"unknown stream type", signature + u16(0x7777) + std::string(40, 'x'),
       TDesktopLoadResult::ReadError},
      {"a string collection among the windows", signature + u16(51) + std::string(4, '\0'),
       TDesktopLoadResult::ReadError},
      {"history longer than the block",
       head + u16(HistorySize + 1) + std::string(HistorySize + 1, 'h') + sound,
       TDesktopLoadResult::ReadError},
      {"history cut short", head + u16(200) + std::string(20, 'h'), TDesktopLoadResult::ReadError},
      {"sound cut short", head + u16(0) + sound.substr(0, 10), TDesktopLoadResult::ReadError,
       false},
      {"no windows at all", head + u16(0) + sound, TDesktopLoadResult::Loaded},
      {"an editor window of absurd size", absurd, TDesktopLoadResult::Loaded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearHistory();
    HistoryAdd(5, "bleibt");
    SoundSettings = TSoundSettings{};
    const auto results = reader.Read({c.bytes});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.result);
    if (c.result == TDesktopLoadResult::ReadError) {
      EXPECT_EQ(HistoryStr(5, 0), c.historyKept ? "bleibt" : "");
      EXPECT_EQ(SoundSettings, TSoundSettings{});
    }
  }
  // Read whole, the sound bytes are taken.
  EXPECT_EQ(reader.Read({head + u16(0) + sound})[0], TDesktopLoadResult::Loaded);
  EXPECT_EQ(SoundSettings.Enabled, sbError);

  // The window of absurd size fits the desktop.
  z.H().Post([&] {
    TMemoryStream s(absurd);
    ReadDesktop(s, z.App()->BannerBox);
  });
  auto* front = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->First());
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->GetBounds(), TProgram::Desktop->GetExtent());
}

}  // namespace
