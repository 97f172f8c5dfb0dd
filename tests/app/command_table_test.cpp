// The application command table in the real application: which commands it carries out, the
// recent files, opening by name and at the cursor, the main TeX file, the information box,
// the accessories and the clipboard window.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "app/tex_app.h"
#include "base/commands.h"
#include "desktop/banner_box.h"
#include "desktop/info_box.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "settings/recent_files.h"
#include "settings/settings.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/colordlg/color_dialog.h"
#include "tv/colordlg/color_indexes.h"
#include "tv/editors/file_editor.h"
#include "tv/gadgets/ascii_chart.h"
#include "tv/gadgets/calendar_window.h"
#include "tv/gadgets/puzzle_window.h"
#include "tv/objects/history_list.h"
#include "tv/platform/key_codes.h"
#include "tv/views/frame.h"
#include "tv/windows/calculator.h"
#include "ui/nav_file_dialog.h"

namespace {

namespace fs = std::filesystem;

TTeXEditWindow* Open(TZoltApp& z, const std::string& name) {
  TTeXEditWindow* window = nullptr;
  z.H().Post([&] { window = OpenFileWindow(name, true); });
  return window;
}

// The visible editor windows' file names (without directory), front to back.
std::vector<std::string> WindowNames() {
  std::vector<std::string> names;
  for (TView* v : TProgram::Desktop->Subviews())
    if (auto* w = dynamic_cast<TTeXEditWindow*>(v); w && (w->State & sfVisible))
      names.push_back(fs::path(w->GetTitle(0)).filename());
  return names;
}

std::vector<std::string> RecentNames() {
  std::vector<std::string> names;
  for (size_t i = 0; i < kRecentFileCount; ++i)
    names.push_back(fs::path(RecentFileName(i)).filename());
  return names;
}

// Sends command with the name as the info pointer (cmOpenNamed).
void OpenNamed(TZoltApp& z, const std::string& name) {
  std::string info = name;
  z.H().Post([&] {
    TEvent e;
    e.What = evCommand;
    e.Message.Command = cmOpenNamed;
    e.Message.InfoPtr = &info;
    TProgram::Application->HandleEvent(e);
    EXPECT_EQ(e.What, evNothing);
  });
}

// Runs command through the application's handling on the program thread; whether the event
// was cleared.
bool Consumed(TZoltApp& z, uint16_t command) {
  bool cleared = false;
  z.H().Post([&] {
    TEvent e;
    e.What = evCommand;
    e.Message.Command = command;
    TProgram::Application->HandleEvent(e);
    cleared = e.What == evNothing;
  });
  return cleared;
}

// The screen column where text begins in row (UTF-8), -1 when it is not there.
int ColumnOf(const std::string& row, std::string_view text) {
  const size_t at = row.find(text);
  if (at == std::string::npos) return -1;
  int column = 0;
  for (size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++column;
  return column;
}

TEST(CommandTable, HoldsTheApplicationsCommandsAndNoOthers) {
  const std::set<uint16_t> withAction = {
      cmNew, cmOpen, cmSaveAll, cmChangeDir, cmCloseAll, cmOpenTex, cmOpenSty, cmSetMainFile,
      cmClearMainFile, cmRunPending, cmOpenAtCursor, cmOpenNamed, cmRecentFile1, cmRecentFile2,
      cmRecentFile3, cmRecentFile4, cmRecentFile5, cmInformation, cmPuzzle, cmCalendar,
      cmAsciiTable, cmCalculator, cmColors, cmSaveDesktop, cmLoadDesktop, cmShowClipboard,
      cmEditDictionary, cmEditTextBlocks, cmLatexBrowser,
      // the settings dialogs and the screen modes
      cmProgramCalls, cmPrintOptions, cmEditorOptions, cmToolDefinitions, cmKeyboard, cmMouse,
      cmSound, cmVideoKeepMode, cmVideoMode80x25, cmVideoMode8x8, cmVideoMode41, cmVideoMode55,
      cmVideoMode55x8, cmVideoModeFree};
  // Carried out by later parts of the program; the table holds them already.
  const std::set<uint16_t> later = {};
  std::set<uint16_t> inTable;
  for (const TAppCommand& entry : AppCommandTable()) {
    inTable.insert(entry.Command);
    EXPECT_EQ(entry.Action != nullptr, withAction.count(entry.Command) == 1) << entry.Command;
    EXPECT_EQ(FindAppCommand(entry.Command), &entry);
  }
  std::set<uint16_t> expected = withAction;
  expected.insert(later.begin(), later.end());
  EXPECT_EQ(inTable, expected);
  // The window's, the editor's and the framework's own commands are not the application's.
  for (uint16_t other : {cmQuit, cmClose, cmPrev, cmSave, cmSaveAs, uint16_t(82), cmSetMarker,
                         cmRunCompiler, cmMacroStart, uint16_t(9999)})
    EXPECT_EQ(FindAppCommand(other), nullptr) << other;
}

TEST(CommandTable, SaveAllAsAPlainCommandIsConsumedAndOthersAreLeft) {
  TZoltApp z;
  z.Start();
  EXPECT_TRUE(Consumed(z, cmSaveAll));  // no editor window at all
  Open(z, "a.tex");
  EXPECT_TRUE(Consumed(z, cmSaveAll));
  EXPECT_TRUE(Consumed(z, cmVideoMode80x25));
  EXPECT_FALSE(Consumed(z, 9999));
  EXPECT_TRUE(fs::exists(z.WorkDir() / "a.tex"));  // every text saves, an unchanged one too
}

TEST(CommandTable, SaveAllRewritesUnchangedTextsAndAsksOnceForAnUntitledOnesName) {
  TZoltApp z;
  z.Start();
  const fs::path old = z.WorkDir() / "alt.tex";
  TZoltApp::WriteFile(old, "alt\n");
  const auto yesterday = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(old, yesterday);
  Open(z, "alt.tex");
  z.Command(cmNew);
  z.Command(cmSaveAll);
  // The untitled text asks for its name; cancelled, nothing asks again.
  ASSERT_NE(dynamic_cast<TNavFileDialog*>(TProgram::Desktop->Current), nullptr) << z.H().Text();
  z.H().Keys({kbEsc});
  EXPECT_EQ(dynamic_cast<TNavFileDialog*>(TProgram::Desktop->Current), nullptr) << z.H().Text();
  EXPECT_GT(fs::last_write_time(old), yesterday);
  EXPECT_EQ(TZoltApp::ReadFile(old), "alt\n");
  EXPECT_FALSE(ClipWindow->Editor->Modified);
}

TEST(CommandTable, RecentFilesKeepTheirOrderAndPadding) {
  TZoltApp z;
  z.Start();
  OpenNamed(z, "A.TEX");
  OpenNamed(z, "B.TEX");
  // Two short entries, padded to 33 characters.
  const std::string b = (z.WorkDir() / "B.TEX").string(), a = (z.WorkDir() / "A.TEX").string();
  const size_t width = std::max<size_t>(33, b.size());
  EXPECT_EQ(Settings.RecentFile[0].Get(), b + std::string(width - b.size(), ' '));
  EXPECT_EQ(Settings.RecentFile[1].Get(), a + std::string(width - a.size(), ' '));
  EXPECT_EQ(Settings.RecentFile[2].Get(), "");

  // Entry 3 is empty: its command is disabled and does nothing.
  EXPECT_FALSE(TProgram::Application->CommandEnabled(cmRecentFile3));
  EXPECT_TRUE(TProgram::Application->CommandEnabled(cmRecentFile2));
  const std::vector<std::string> windows = WindowNames();
  z.Command(cmRecentFile3);
  EXPECT_EQ(WindowNames(), windows);

  // Reopening entry 1 opens it and keeps the order; entry 2 moves to the top.
  z.Command(cmRecentFile1);
  EXPECT_EQ(WindowNames(), (std::vector<std::string>{"B.TEX", "B.TEX", "A.TEX"}));
  EXPECT_EQ(RecentNames(), (std::vector<std::string>{"B.TEX", "A.TEX", "", "", ""}));
  z.Command(cmRecentFile2);
  EXPECT_EQ(WindowNames().front(), "A.TEX");
  EXPECT_EQ(RecentNames(), (std::vector<std::string>{"A.TEX", "B.TEX", "", "", ""}));

  // A sixth file pushes the oldest out.
  for (const char* name : {"c.tex", "d.tex", "e.tex", "f.tex"}) OpenNamed(z, name);
  EXPECT_EQ(RecentNames(), (std::vector<std::string>{"f.tex", "e.tex", "d.tex", "c.tex", "A.TEX"}));
  z.Command(cmRecentFile5);
  EXPECT_EQ(WindowNames().front(), "A.TEX");
  EXPECT_EQ(RecentNames(), (std::vector<std::string>{"A.TEX", "f.tex", "e.tex", "d.tex", "c.tex"}));
  EXPECT_TRUE(TProgram::Application->CommandEnabled(cmRecentFile5));

  // An untitled window is not entered.
  z.Command(cmNew);
  EXPECT_EQ(WindowNames().front(), "OhneName");
  EXPECT_EQ(RecentNames().front(), "A.TEX");
}

TEST(CommandTable, OpenAtCursorOpensTheNamedFile) {
  TZoltApp z;
  z.Start();
  TZoltApp::WriteFile(z.WorkDir() / "kapitel1.tex", "Kapitel eins\n");
  TTeXEditWindow* main = Open(z, "main.tex");
  z.H().Post([&] {
    main->Editor->InsertText("\\input{kapitel1.tex}\n", false);
    main->Editor->SetSelect(10, 10, false);  // inside "kapitel1.tex"
  });
  z.Command(cmOpenAtCursor);
  const auto names = WindowNames();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names.front(), "kapitel1.tex");
  auto* opened = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->GetTitle(0), (z.WorkDir() / "kapitel1.tex").string());
  EXPECT_EQ(opened->Editor->BufLen(), 13u);

  // Without a focused editor window nothing happens.
  z.Command(cmPuzzle);
  z.Command(cmOpenAtCursor);
  EXPECT_EQ(WindowNames().size(), 2u);
}

TEST(CommandTable, InformationBoxText) {
  EXPECT_EQ(TextMemoryKBytes(61440), 0);
  EXPECT_EQ(TextMemoryKBytes(61440 + 1024 * 1024 + 1023), 1024);
  const std::string rule = [] {
    std::string r;
    for (int i = 0; i < 36; ++i) r += "─";
    return r;
  }();
  EXPECT_EQ(InformationText(61440 + 640 * 1024),
            "\x03\n\x03TeX-Zolt V1.6a\n\x03\n\x03"
            "Entwickelt vom ZOLT-Team,\n"
            "\x03"
            "frei verwendbar und weiterzugeben.\n\x03\n\x03" +
                rule +
                "\n\x03"
                "640 KByte für Texte verfügbar,\n\x03keine Grenze je Text");

  TZoltApp z;
  z.Start();
  StartMemAvail = 61440 + 123456 * 1024;
  z.Command(cmInformation);
  const std::string screen = z.H().Text();
  EXPECT_NE(screen.find(" Information "), std::string::npos) << screen;
  EXPECT_NE(screen.find("TeX-Zolt V1.6a"), std::string::npos);
  EXPECT_NE(screen.find("123456 KByte für Texte verfügbar,"), std::string::npos);
  EXPECT_NE(screen.find("keine Grenze je Text"), std::string::npos);
  EXPECT_NE(screen.find(rule), std::string::npos);
  EXPECT_NE(screen.find("OK"), std::string::npos);
  // 40 x 15, centred on the 80 x 23 desktop; the text one cell inside and three rows above the
  // bottom, each line centred in it; the default O~K button at (15, 12).
  TView* box = TProgram::Desktop->Current;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetBounds(), TRect(20, 4, 60, 19));
  std::vector<TRect> parts;
  z.H().Post([&] {
    for (TView* v : static_cast<TGroup*>(box)->Subviews())
      if (!dynamic_cast<TFrame*>(v)) parts.push_back(v->GetBounds());
  });
  EXPECT_EQ(parts, (std::vector<TRect>{TRect(15, 12, 25, 14), TRect(1, 1, 39, 11)}));
  EXPECT_EQ(ColumnOf(z.H().Row(7), "TeX-Zolt V1.6a"), 21 + (38 - 14) / 2);
  EXPECT_EQ(ColumnOf(z.H().Row(12), rule), 22);
  EXPECT_EQ(ColumnOf(z.H().Row(13), "123456 KByte"), 21 + (38 - 33) / 2);
  EXPECT_EQ(ColumnOf(z.H().Row(14), "keine Grenze"), 21 + (38 - 20) / 2);
  EXPECT_EQ(ColumnOf(z.H().Row(17), "OK"), 39);
  z.H().Keys({kbEnter});
  EXPECT_EQ(z.H().Text().find("123456 KByte"), std::string::npos);
}

TEST(CommandTable, MainTexFileIsChosenClearedAndPadsTheToolTitles) {
  TZoltApp z;
  z.Start();
  Settings.ToolTitle[0].Set("BibTeX");
  TZoltApp::WriteFile(z.WorkDir() / "diss.tex", "");

  ClearHistory();
  z.Command(cmSetMainFile);
  // The program's file dialog: the title, the "~N~ame" label over the field, which starts with
  // "*.tex", the "Ö~f~fnen" button as the only one that confirms.
  auto* dialog = dynamic_cast<TNavFileDialog*>(TProgram::Desktop->Current);
  ASSERT_NE(dialog, nullptr) << z.H().Text();
  const std::string screen = z.H().Text();
  EXPECT_NE(screen.find("Haupt-TeX-Datei"), std::string::npos) << screen;
  const int top = dialog->Origin.y + 1, left = dialog->Origin.x;  // screen row of the dialog
  EXPECT_EQ(ColumnOf(z.H().Row(top + 2), "Name"), left + 3);
  EXPECT_EQ(ColumnOf(z.H().Row(top + 3), "*.tex"), left + 3);
  EXPECT_EQ(ColumnOf(z.H().Row(top + 3), "Öffnen"), left + 60);
  EXPECT_NE(z.H().Row(top + 6).find("Abbruch"), std::string::npos);
  EXPECT_EQ(screen.find(" OK "), std::string::npos);
  z.H().Keys({kbEsc});
  EXPECT_EQ(Settings.MainTexFile.Get(), "");
  EXPECT_EQ(Settings.ToolTitle[0].Get(), "BibTeX" + std::string(25, ' '));  // padded all the same

  z.Command(cmSetMainFile);
  z.H().Type("diss.tex");
  z.H().Keys({kbEnter});
  const std::string chosen = (z.WorkDir() / "diss.tex").string();
  EXPECT_EQ(Settings.MainTexFile.Get(), chosen);
  // The name field's history list, newest entry last.
  ASSERT_GE(HistoryCount(100), 1);
  EXPECT_EQ(HistoryStr(100, HistoryCount(100) - 1), "diss.tex");
  const size_t width = std::max<size_t>(31, chosen.size() + 12);
  EXPECT_EQ(Settings.ToolTitle[0].Get(), "BibTeX" + std::string(width - 6, ' '));

  z.Command(cmClearMainFile);
  EXPECT_EQ(Settings.MainTexFile.Get(), "");
  EXPECT_EQ(Settings.ToolTitle[0].Get(), "BibTeX" + std::string(25, ' '));
  ClearHistory();
}

TEST(CommandTable, AccessoriesGetTheirHelpContexts) {
  TZoltApp z;
  z.Start();
  z.Command(cmPuzzle);
  EXPECT_NE(dynamic_cast<TPuzzleWindow*>(TProgram::Desktop->Current), nullptr);
  EXPECT_EQ(TProgram::Desktop->Current->HelpCtx, 2);
  z.Command(cmCalendar);
  EXPECT_NE(dynamic_cast<TCalendarWindow*>(TProgram::Desktop->Current), nullptr);
  EXPECT_EQ(TProgram::Desktop->Current->HelpCtx, 4);
  z.Command(cmAsciiTable);
  EXPECT_NE(dynamic_cast<TAsciiChart*>(TProgram::Desktop->Current), nullptr);
  EXPECT_EQ(TProgram::Desktop->Current->HelpCtx, 5);
  z.Command(cmCalculator);
  EXPECT_NE(dynamic_cast<TCalculator*>(TProgram::Desktop->Current), nullptr);
  EXPECT_EQ(TProgram::Desktop->Current->HelpCtx, 3);
  // Not modal: the calculator stays on the desktop while the program goes on.
  EXPECT_TRUE(z.H().PostedDone());
  EXPECT_EQ(TGroup::ModalDepth, 0);
}

TEST(CommandTable, NewShowClipboardAndCloseAll) {
  TZoltApp z;
  TTexApp& app = z.Start();
  z.Command(cmNew);
  auto* untitled = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(untitled, nullptr);
  EXPECT_EQ(untitled->GetTitle(0), "OhneName");
  EXPECT_EQ(untitled->Number, 1);
  Open(z, "a.tex");

  z.Command(cmShowClipboard);
  EXPECT_TRUE(ClipWindow->State & sfVisible);
  EXPECT_EQ(TProgram::Desktop->Current, ClipWindow);
  EXPECT_EQ(TProgram::Desktop->First(), ClipWindow);

  z.Command(cmCloseAll);
  EXPECT_EQ(WindowNames(), std::vector<std::string>{});
  EXPECT_FALSE(ClipWindow->State & sfVisible);  // hidden, not closed
  EXPECT_EQ(ClipWindow->Owner, TProgram::Desktop);
  EXPECT_EQ(app.BannerBox->Owner, TProgram::Desktop);
}

// ---- commands that run the resource file's dialogs ----

TEST(CommandTable, FileDialogsOpenTheChosenFileAndCancelOpensNothing) {
  TZoltApp z;
  TZoltApp::WriteFile(z.WorkDir() / "kapitel.tex", "");
  TZoltApp::WriteFile(z.WorkDir() / "stil.sty", "");
  z.Start();
  struct Case {
    uint16_t command;
    const char* shown;     // a file the dialog's list shows
    const char* notShown;  // one its mask leaves out
    const char* typed;
  };
  const Case cases[] = {
      {cmOpen, "stil.sty", "", "kapitel.tex"},
      {cmOpenTex, "kapitel.tex", "stil.sty", "kapitel.tex"},
      {cmOpenSty, "stil.sty", "kapitel.tex", "stil.sty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    z.Command(cmCloseAll);
    z.Command(c.command);
    const std::string screen = z.H().Text();
    EXPECT_NE(screen.find(c.shown), std::string::npos) << screen;
    if (*c.notShown) {
      EXPECT_EQ(screen.find(c.notShown), std::string::npos) << screen;
    }
    z.H().Keys({kbEsc});
    EXPECT_EQ(WindowNames(), std::vector<std::string>{});

    z.Command(c.command);
    z.H().Type(c.typed);
    z.H().Keys({kbEnter});
    EXPECT_EQ(WindowNames(), std::vector<std::string>{c.typed});
    EXPECT_EQ(RecentFileName(0), (z.WorkDir() / c.typed).string());
  }
}

TEST(CommandTable, ChangeDirDialogChangesTheCurrentDirectory) {
  TZoltApp z;
  fs::create_directory(z.WorkDir() / "texte");
  z.Start();
  z.Command(cmChangeDir);
  z.H().Keys({kbEsc});
  EXPECT_EQ(fs::current_path(), z.WorkDir());
  z.Command(cmChangeDir);
  z.H().Type((z.WorkDir() / "texte").string());
  z.H().Keys({kbEnter});
  EXPECT_EQ(fs::current_path(), z.WorkDir() / "texte");
  fs::current_path(z.WorkDir());
}

TEST(CommandTable, ColourDialogChangesThePaletteOnlyWhenConfirmed) {
  TZoltApp z;
  z.Start();
  ForgetColorIndexes();
  std::string& palette = TProgram::Palettes[TProgram::AppPalette];
  const std::string original = palette;
  // The running dialog's own copy of the palette gets another desktop colour.
  auto recolour = [&z] {
    z.H().Post([] {
      auto* dialog = dynamic_cast<TColorDialog*>(TProgram::Desktop->Current);
      ASSERT_NE(dialog, nullptr);
      ASSERT_EQ(dialog->Pal.size(), 135u);
      dialog->Pal[0] = '\x4E';
    });
  };
  z.Command(cmColors);
  recolour();
  z.H().Keys({kbEsc});
  EXPECT_EQ(palette, original);
  EXPECT_EQ(RememberedColorIndexes(), nullptr);

  z.Command(cmColors);
  recolour();
  z.H().Keys({kbEnter});
  EXPECT_EQ(palette[0], '\x4E');
  EXPECT_EQ(palette.substr(1), original.substr(1));
  EXPECT_NE(RememberedColorIndexes(), nullptr);  // the desktop file stores them from now on
  EXPECT_EQ(z.H().Attr(0, 12), 0x4E);            // drawn with the new palette
  palette = original;
  ForgetColorIndexes();
}

}  // namespace

namespace {

TEST(CommandTable, EveryCommandOfTheTableIsConsumed) {
  TZoltApp z;
  z.Start();
  for (const TAppCommand& entry : AppCommandTable()) {
    if (entry.Command == cmRunPending) continue;  // ends the program; tested with the desktop
    SCOPED_TRACE(entry.Command);
    bool cleared = false;
    z.H().Post([&cleared, command = entry.Command] {
      TEvent e;
      e.What = evCommand;
      e.Message.Command = command;
      TProgram::Application->HandleEvent(e);
      cleared = e.What == evNothing;
    });
    // A command that runs a dialog or shows a message waits there: cancelled with Esc.
    for (int i = 0; i < 3 && !z.H().PostedDone(); ++i) z.H().Keys({kbEsc});
    ASSERT_TRUE(z.H().PostedDone()) << z.H().Text();
    // The one exception: the cancelled free-mode dialog leaves its command as it came.
    EXPECT_EQ(cleared, entry.Command != cmVideoModeFree);
  }
  EXPECT_FALSE(z.H().Finished());
}

TEST(CommandTable, CloseAllAsksForEveryModifiedText) {
  TZoltApp z;
  z.Start();
  Open(z, "a.tex");
  TTeXEditWindow* b = Open(z, "b.tex");
  z.H().Type("Neu");
  Open(z, "c.tex");
  ASSERT_TRUE(b->Editor->Modified);

  // Fenster / Alle schließen: the question for b.tex, Cancel keeps it; the others close.
  z.H().Keys({kbAltF});
  z.H().Type("a");
  const std::string question = z.H().Text();
  EXPECT_NE(question.find("b.tex"), std::string::npos) << question;
  EXPECT_NE(question.find("Abbruch"), std::string::npos) << question;
  z.H().Keys({kbEsc});
  EXPECT_EQ(WindowNames(), std::vector<std::string>{"b.tex"});
  EXPECT_TRUE(b->Editor->Modified);

  // Again, answered Yes: the text is saved and its window closes too.
  z.H().Keys({kbAltF});
  z.H().Type("a");
  z.H().Key(0, U'j');
  EXPECT_EQ(WindowNames(), std::vector<std::string>{});
  EXPECT_EQ(TZoltApp::ReadFile(z.WorkDir() / "b.tex"), "Neu");
  EXPECT_FALSE(ClipWindow->State & sfVisible);
}

TEST(CommandTable, RecentFileEntriesOfTheFileMenu) {
  TZoltApp z;
  z.Start();
  OpenNamed(z, "A.TEX");
  OpenNamed(z, "B.TEX");
  z.Command(cmCloseAll);
  const std::string a = (z.WorkDir() / "A.TEX").string(), b = (z.WorkDir() / "B.TEX").string();

  // The pull-down shows both names at the right of entries 1 and 2; entry 3 is disabled.
  z.H().Keys({kbAltD});
  int row1 = -1, row3 = -1;
  for (int y = 1; y < 24; ++y) {
    const std::string row = z.H().Row(y);
    if (row.find(b) != std::string::npos) row1 = y;
    if (row1 > 0 && y == row1 + 1) {
      EXPECT_NE(row.find(a), std::string::npos) << row;
    }
    if (row1 > 0 && y == row1 + 2) row3 = y;
  }
  ASSERT_GT(row1, 0) << z.H().Text();
  ASSERT_GT(row3, 0);
  const size_t x = z.H().Row(row1).find('1');
  ASSERT_NE(x, std::string::npos);
  ASSERT_EQ(z.H().Row(row3)[x], '3');
  const int column = static_cast<int>(x);
  EXPECT_NE(z.H().Attr(column, row3), z.H().Attr(column, row1 + 1));  // disabled colour

  // Its hot key does nothing; entry 2 reopens A.TEX, which moves to the top.
  z.H().Type("3");
  z.H().Keys({kbEsc, kbEsc});
  EXPECT_EQ(WindowNames(), std::vector<std::string>{});
  z.H().Keys({kbAltD});
  z.H().Type("2");
  EXPECT_EQ(WindowNames(), std::vector<std::string>{"A.TEX"});
  EXPECT_EQ(RecentNames(), (std::vector<std::string>{"A.TEX", "B.TEX", "", "", ""}));
}

}  // namespace
