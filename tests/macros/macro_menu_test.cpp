// The macro menu in the real application: where it goes, its entries, the slot dialogs and
// titles, Shift+F1 ... Shift+F10 from the editor and from a dialog, the slot file kept between
// runs, and the record and play dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/tex_app.h"
#include "base/commands.h"
#include "base/help_contexts.h"
#include "desktop/open_file_window.h"
#include "editor/tex_edit_window.h"
#include "macros/macro_menu.h"
#include "macros/macro_names.h"
#include "macros/macro_record.h"
#include "tests/support/zolt_app.h"
#include "tv/app/desktop.h"
#include "tv/controls/input_line.h"
#include "tv/dialogs/dialog.h"
#include "tv/editors/file_editor.h"
#include "tv/menus/menu_view.h"
#include "tv/platform/key_codes.h"

namespace {

// Makes the bytes a recording of typed text would leave: one 9-byte record per character with no
// shift state, so "xy" gives 18 bytes. The tests use it both as the expected content of a recorded
// file and as a macro to play. It is meant for lower-case letters only.
std::string KeyRecords(std::string_view text) {
  std::string bytes;
  for (char c : text) {
    TEvent e;
    e.What = evKeyDown;
    // Clearing bit 0x20 turns 'a' (0x61) into 'A' (0x41) for the scan code lookup, while the low
    // byte keeps the letter as typed. The shift binds tighter than the or, so 'a' with scan code
    // 0x1E becomes 0x1E61.
    e.KeyDown.KeyCode =
        static_cast<uint16_t>(ScanCodeOfLetter(static_cast<char>(c & ~0x20)) << 8 | c);
    e.KeyDown.Char = static_cast<char32_t>(c);
    const TMacroRecord r = EncodeMacroRecord(e, 0);
    bytes.append(reinterpret_cast<const char*>(r.data()), r.size());
  }
  return bytes;
}

// One record of a key that types no character. The shift byte stays 0 even for kbShiftF2, as the
// key code alone tells it from F2.
std::string KeyRecord(uint16_t code) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = code;
  const TMacroRecord r = EncodeMacroRecord(e, 0);
  return std::string(reinterpret_cast<const char*>(r.data()), r.size());
}

// Follows the Next chain of one menu level without entering submenus. Null gives an empty list,
// and a separator line shows up as an empty name.
std::vector<std::string> Names(const TMenuItem* item) {
  std::vector<std::string> names;
  for (; item; item = item->Next) names.push_back(item->Name);
  return names;
}

TEST(MacroMenu, GoesAfterTheEntryItsPositionNames) {
  struct Case {
    int entries;
    uint8_t pos;
    std::vector<std::string> expected;
  };
  // The position counts the entries that stay in front of "M": 0 puts it first, 3 of 3 puts it
  // last, and with 8 entries position 7 leaves only "8" behind it.
  const Case cases[] = {
      {0, 7, {"M"}},
      {3, 0, {"M", "1", "2", "3"}},
      {3, 1, {"1", "M", "2", "3"}},
      {3, 3, {"1", "2", "3", "M"}},
      {3, 7, {"1", "2", "3", "M"}},  // fewer entries: the last
      {8, 7, {"1", "2", "3", "4", "5", "6", "7", "M", "8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entries << " entries, position " << int(c.pos));
    TMenuItem* items = nullptr;
    // Built from the back, since each new item takes the list so far as its successor: counting 3,
    // 2, 1 gives the order 1, 2, 3. With no entries the list stays null, which is the first case.
    for (int i = c.entries; i >= 1; --i)
      items = new TMenuItem(std::to_string(i), kb::NoKey, new TMenu, 0, items);
    TMenu menu(items);
    InsertMacroMenu(menu, new TMenuItem("M", kb::NoKey, new TMenu), c.pos);
    EXPECT_EQ(Names(menu.Items), c.expected);
  }
}

TEST(MacroMenu, NamesOfMacroFiles) {
  struct Case {
    const char* name;
    const char* forced;
  };
  // Only a dot in the last path component starts an extension, so "/v1.0/TEST" gets .MAK appended.
  // Of several dots the last one counts: "b.c.d" becomes "b.c.MAK".
  for (const Case c : {Case{"TEST", "TEST.MAK"}, Case{"TEST.TXT", "TEST.MAK"},
                       Case{"/v1.0/TEST", "/v1.0/TEST.MAK"}, Case{"/a/b.c.d", "/a/b.c.MAK"},
                       Case{"/a/DEMO.MAK", "/a/DEMO.MAK"}, Case{"", ".MAK"}}) {
    std::string name = c.name;
    ForceMacroExt(name);
    EXPECT_EQ(name, c.forced) << c.name;
  }
  EXPECT_EQ(MacroSlotTitle("/home/u/DEMO.MAK"), "DEMO");
  // The dot in the directory "u.x" must not cut the title.
  EXPECT_EQ(MacroSlotTitle("/home/u.x/Brief"), "Brief");
  EXPECT_EQ(MacroSlotTitle(""), "");
  EXPECT_EQ(MacroSlotPrefix(0), "~1~: ");
  EXPECT_EQ(MacroSlotPrefix(8), "~9~: ");
  // The index is zero-based and the label has one digit, so the tenth slot shows 0.
  EXPECT_EQ(MacroSlotPrefix(9), "~0~: ");
}

// Each test gets a new fixture object and with it a new z_, so no slots, files or windows carry
// over from one test to the next.
class MacroMenuTest : public ::testing::Test {
 protected:
  // Bare names typed into the macro dialogs end up in the program directory, whereas the texts
  // being edited lie in WorkDir().
  std::string InProgramDir(const std::string& name) { return (z_.ProgramDir() / name).string(); }
  // Looks the window up anew at each call, because dialogs and windows come and go during a test.
  // Null while something other than an editor window, such as a dialog, is current.
  TFileEditor* Editor() {
    auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
    return window ? window->Editor : nullptr;
  }
  std::string EditorText() {
    TFileEditor* e = Editor();
    return e ? e->GetText(0, e->BufLen()) : std::string();
  }
  // Null when the current view is not a dialog, which the tests use as the sign that a dialog has
  // closed or never opened.
  TDialog* CurrentDialog() { return dynamic_cast<TDialog*>(TProgram::Desktop->Current); }
  // Builds an application on the test thread without running it, hands it to fn, destroys it
  // (the slot file is written then).
  template <class F>
  void WithBuiltApp(F fn) {
    std::unique_ptr<TTexApp> app = z_.Build();
    fn(*app);
  }

  TZoltApp z_;
};

TEST_F(MacroMenuTest, TheMenuFollowsTheWindowMenuWithTenSlots) {
  TTexApp& app = z_.Start();
  const TMenuItem* top = TProgram::MenuBar->Menu->Items;
  std::vector<std::string> names = Names(top);
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names[6], "~F~enster");
  EXPECT_EQ(names[7], "Ma~c~ros");
  EXPECT_EQ(names[8], "~H~ilfe");
  // The drawn bar has no tildes: they only mark the hot letter in the entry's name.
  EXPECT_NE(z_.H().Row(0).find("Fenster  Macros  Hilfe"), std::string::npos) << z_.H().Row(0);

  ASSERT_NE(app.MacroMenu, nullptr);
  EXPECT_EQ(app.MacroMenu->HelpCtx, hcMacroMenu);
  const TMenuItem* items = app.MacroMenu->SubMenu->Items;
  EXPECT_EQ(Names(items), (std::vector<std::string>{"~A~ufzeichnen...", "~W~iedergeben...", "",
                                                    "~1~: ", "~2~: ", "~3~: ", "~4~: ", "~5~: ",
                                                    "~6~: ", "~7~: ", "~8~: ", "~9~: ", "~0~: "}));
  EXPECT_EQ(items->Command, cmMacroRecordDlg);
  EXPECT_EQ(items->HelpCtx, hcMacroRecordDlg);
  EXPECT_EQ(items->Next->Command, cmMacroPlayDlg);
  EXPECT_EQ(items->Next->HelpCtx, hcMacroPlayDlg);
  // Each slot owns three commands, so the numbers advance by 3 per slot. The hot keys advance by
  // 0x100, one scan code in the high byte: slot index 1 gets Shift+F2.
  for (size_t i = 0; i < kMacroSlotCount; ++i) {
    SCOPED_TRACE(i);
    const TMenuItem* slot = MacroSlotEntry(app.MacroMenu, i);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->HelpCtx, hcMacroSlot);
    const TMenuItem* start = slot->SubMenu->Items;
    EXPECT_EQ(Names(start),
              (std::vector<std::string>{"~S~tarten", "~F~estlegen...", "~A~ufnehmen..."}));
    EXPECT_EQ(start->Command, cmMacroStart + 3 * i);
    EXPECT_EQ(start->KeyCode, kbShiftF1 + 0x100 * i);
    EXPECT_EQ(start->KeyText(), "Shift+F" + std::to_string(i + 1));
    EXPECT_EQ(start->HelpCtx, hcMacroStart);
    EXPECT_EQ(start->Next->Command, cmMacroAssign + 3 * i);
    EXPECT_EQ(start->Next->HelpCtx, hcMacroAssign);
    EXPECT_EQ(start->Next->Next->Command, cmMacroAssignRecord + 3 * i);
    EXPECT_EQ(start->Next->Next->HelpCtx, hcMacroAssignRecord);
  }
  // A literal number pins the command values themselves. The loop above would still pass if the
  // whole range moved. Index 9 lies 27 above cmMacroStart.
  EXPECT_EQ(MacroSlotEntry(app.MacroMenu, 9)->SubMenu->Items->Command, 56399);
}

TEST_F(MacroMenuTest, ASlotChosenByNameGetsTheExtensionAndItsTitle) {
  TTexApp& app = z_.Start();
  THarness& h = z_.H();
  // Alt+C opens the Macros menu by its marked letter. The characters typed next pick the slot by
  // its digit and then the entry by its own marked letter.
  h.Keys({kbAltC});
  h.Type("1f");  // slot 1, Festlegen...
  ASSERT_NE(CurrentDialog(), nullptr);
  EXPECT_NE(h.Text().find("Makro wiedergeben"), std::string::npos);
  h.Type("DEMO\n");
  EXPECT_EQ(CurrentDialog(), nullptr);
  EXPECT_EQ(app.MacroSlots[0], InProgramDir("DEMO.MAK"));
  EXPECT_EQ(MacroSlotEntry(app.MacroMenu, 0)->Name, "~1~: DEMO");
  // Choosing a file for a slot only stores its path. Nothing is played, although the dialog
  // carries the playback title.
  EXPECT_EQ(app.MacroMode, mmIdle);
  // The menu shows the new title when it opens again.
  h.Keys({kbAltC});
  EXPECT_NE(h.Text().find("1: DEMO"), std::string::npos) << h.Text();
  h.Keys({kbEsc, kbEsc});

  // A cancelled dialog changes nothing.
  h.Keys({kbAltC});
  h.Type("1f");
  h.Keys({kbEsc});
  EXPECT_EQ(app.MacroSlots[0], InProgramDir("DEMO.MAK"));
}

TEST_F(MacroMenuTest, RecordingIntoASlotAndStartingItWithShiftF) {
  TZoltApp::WriteFile(z_.WorkDir() / "text.tex", "");
  TTexApp& app = z_.Start({"text.tex"});
  THarness& h = z_.H();
  h.Keys({kbAltC});
  h.Type("2a");  // slot 2, Aufnehmen...
  h.Type("zwei\n");
  EXPECT_EQ(app.MacroMode, mmRecording);
  EXPECT_EQ(app.MacroSlots[1], InProgramDir("zwei.MAK"));
  h.Type("xy");
  h.Keys({kbAltF10});
  // Comparing the whole file shows that neither the keys used in the dialog nor the closing
  // Alt+F10 were recorded: it holds the records of x and y alone.
  EXPECT_EQ(TZoltApp::ReadFile(InProgramDir("zwei.MAK")), KeyRecords("xy"));
  EXPECT_EQ(EditorText(), "xy");

  // From the editor ...
  h.Key(kbShiftF2, 0, kb::LeftShift);
  // The macro types at the cursor, which still stands behind the first "xy".
  EXPECT_EQ(EditorText(), "xyxy");
  // ... and from a dialog: the macro types into the line dialog's input line.
  h.Keys({kbCtrlF4});
  ASSERT_NE(CurrentDialog(), nullptr);
  h.Key(kbShiftF2, 0, kb::LeftShift);
  EXPECT_EQ(app.MacroMode, mmIdle);
  // The macro holds no Enter or Esc, so the dialog must still be open. The check also guards the
  // dereference that follows.
  ASSERT_NE(CurrentDialog(), nullptr);
  std::string typed;
  CurrentDialog()->ForEach([&](TView* v) {
    if (auto* line = dynamic_cast<TInputLine*>(v)) typed = line->Data;
  });
  EXPECT_EQ(typed, "xy");
  // Closes the dialog so that the editor window is current again. EditorText() would otherwise
  // return an empty string.
  h.Keys({kbEsc});
  // An empty slot does nothing.
  h.Key(kbShiftF5, 0, kb::LeftShift);
  EXPECT_EQ(app.MacroMode, mmIdle);
  EXPECT_EQ(EditorText(), "xyxy");
}

// "a" is typed, the Shift+F2 record switches playback to the second file, "b" is typed and that
// file ends. The "z" behind the switch is never reached, hence "ab".
TEST_F(MacroMenuTest, AMacroThatStartsAnotherNeverReturns) {
  TZoltApp::WriteFile(z_.WorkDir() / "text.tex", "");
  TZoltApp::WriteFile(InProgramDir("first.MAK"),
                      KeyRecords("a") + KeyRecord(kbShiftF2) + KeyRecords("z"));
  TZoltApp::WriteFile(InProgramDir("second.MAK"), KeyRecords("b"));
  TTexApp& app = z_.Start({"text.tex"});
  app.MacroSlots[0] = InProgramDir("first.MAK");
  app.MacroSlots[1] = InProgramDir("second.MAK");
  z_.H().Key(kbShiftF1, 0, kb::LeftShift);
  EXPECT_EQ(EditorText(), "ab");
  EXPECT_EQ(app.MacroMode, mmIdle);
}

TEST_F(MacroMenuTest, AHeldBackCommandUsesNoRecord) {
  // Ctrl+F7 is the hot key of "Marke setzen": the menu bar holds the command back for the
  // next event, which must not cost the macro its next record.
  TZoltApp::WriteFile(z_.WorkDir() / "text.tex", "");
  TZoltApp::WriteFile(InProgramDir("mark.MAK"),
                      KeyRecords("a") + KeyRecord(kbCtrlF7) + KeyRecords("bc"));
  TTexApp& app = z_.Start({"text.tex"});
  auto* window = dynamic_cast<TTeXEditWindow*>(TProgram::Desktop->Current);
  ASSERT_NE(window, nullptr);
  app.MacroSlots[0] = InProgramDir("mark.MAK");
  z_.H().Key(kbShiftF1, 0, kb::LeftShift);
  // A record lost to the held-back command would leave "ac".
  EXPECT_EQ(EditorText(), "abc");
  // The cursor is in column 1 after the "a". A command run only after the "b" would set the marker
  // at (2, 0).
  EXPECT_EQ(window->Marker, TPoint(1, 0)) << "set between a and b";
}

TEST_F(MacroMenuTest, ASlotWhoseFileIsGoneDoesNothing) {
  TZoltApp::WriteFile(z_.WorkDir() / "text.tex", "abc");
  TTexApp& app = z_.Start({"text.tex"});
  app.MacroSlots[3] = InProgramDir("gone.MAK");
  z_.H().Key(kbShiftF4, 0, kb::LeftShift);
  // The missing file must leave no trace: playback mode is not left on and no status view remains.
  EXPECT_EQ(app.MacroMode, mmIdle);
  EXPECT_EQ(app.MacroStatus, nullptr);
  EXPECT_EQ(EditorText(), "abc");
  EXPECT_EQ(CurrentDialog(), nullptr) << "no message";
}

TEST_F(MacroMenuTest, APathTooLongForTheSlotFileIsRefused) {
  // Directories deep enough that a file in them has a path of more than 255 bytes, entered one
  // by one in the dialog.
  const std::string level(50, 'd');
  std::filesystem::path deep = z_.WorkDir();
  // Five levels of 50 letters and a slash make 255 bytes even before WorkDir() and the file name
  // are added, so the limit is passed wherever the test directory lies.
  for (int i = 0; i < 5; ++i) deep /= level;
  std::filesystem::create_directories(deep);
  TTexApp& app = z_.Start();
  THarness& h = z_.H();
  h.Keys({kbAltC});
  h.Type("3f");
  // Each directory entered moves the focus to the file list; Alt+N goes back to the name.
  h.Type(z_.WorkDir().string() + "\n");
  for (int i = 0; i < 5; ++i) {
    h.Keys({kbAltN});
    h.Type(level + "\n");
  }
  h.Keys({kbAltN});
  h.Type("m\n");
  EXPECT_NE(h.Text().find("Der Name ist zu lang für einen"), std::string::npos) << h.Text();
  // Answers the message. The file dialog must be gone as well, and the slot and its title stay
  // empty.
  h.Keys({kbEnter});
  EXPECT_EQ(CurrentDialog(), nullptr);
  EXPECT_EQ(app.MacroSlots[2], "");
  EXPECT_EQ(MacroSlotEntry(app.MacroMenu, 2)->Name, "~3~: ");
}

TEST_F(MacroMenuTest, TheSlotFileKeepsTheSlotsBetweenRuns) {
  const std::string file = InProgramDir("ZOLT.MKD");
  WithBuiltApp([&](TTexApp& app) {
    EXPECT_EQ(app.MacroSlots, TMacroSlots{});  // no file yet
    app.MacroSlots[0] = "/home/u/DEMO.MAK";
    app.MacroSlots[9] = "/home/u/Zehn.MAK";
  });
  TMacroSlots expected;
  expected[0] = "/home/u/DEMO.MAK";
  expected[9] = "/home/u/Zehn.MAK";
  const std::string bytes = TZoltApp::ReadFile(file);
  // The application is already destroyed here, so the file can be compared. It must hold exactly
  // what the encoder makes of the same slots.
  EXPECT_EQ(bytes, EncodeMacroSlots(expected));
  // The second run takes its slots from the file, and the menu must carry the titles from the
  // start, without any dialog being used.
  WithBuiltApp([&](TTexApp& app) {
    EXPECT_EQ(app.MacroSlots, expected);
    EXPECT_EQ(MacroSlotEntry(app.MacroMenu, 0)->Name, "~1~: DEMO");
    EXPECT_EQ(MacroSlotEntry(app.MacroMenu, 9)->Name, "~0~: Zehn");
  });
  // Written at every end, changed or not.
  EXPECT_EQ(TZoltApp::ReadFile(file), bytes);
}

TEST(MacroSlotFile, DamagedFilesGiveSlotsThatDoNoHarm) {
  std::mt19937 random(7);
  // The full file has ten records of 256 bytes, 2560 in all. The sizes lie around the ends of the
  // first and the last record, in the middle of one, and well past the end.
  for (size_t size : {1u, 255u, 256u, 1000u, 2559u, 2560u, 5000u}) {
    SCOPED_TRACE(size);
    // A new application for each size, because the damaged file must be in place before Start().
    TZoltApp z;
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    TZoltApp::WriteFile(z.ProgramDir() / "ZOLT.MKD", bytes);
    TTexApp& app = z.Start();
    for (size_t i = 0; i < kMacroSlotCount; ++i) {
      EXPECT_LE(app.MacroSlots[i].size(), kMacroSlotPathMax);
      ASSERT_NE(MacroSlotEntry(app.MacroMenu, i), nullptr);
      // Each slot's playback ends at once: there is no such file.
      z.H().Key(static_cast<uint16_t>(kbShiftF1 + 0x100 * i), 0, kb::LeftShift);
      EXPECT_EQ(app.MacroMode, mmIdle);
    }
  }
}

TEST_F(MacroMenuTest, TheRecordAndPlayDialogs) {
  TZoltApp::WriteFile(z_.WorkDir() / "text.tex", "");
  TTexApp& app = z_.Start({"text.tex"});
  THarness& h = z_.H();
  h.Keys({kbAltC});
  h.Type("a");  // Aufzeichnen...
  EXPECT_NE(h.Text().find("Makro aufzeichnen"), std::string::npos);
  h.Type("notiz.txt\n");  // gets .MAK
  EXPECT_EQ(app.MacroMode, mmRecording);
  // Row 24 is the last screen row, where the status line names the file being recorded. The typed
  // .txt has been replaced, not kept in front of .MAK.
  EXPECT_NE(h.Row(24).find("Makroaufnahme \"" + InProgramDir("notiz.MAK") + "\""),
            std::string::npos)
      << h.Row(24);
  h.Type("n");
  h.Keys({kbAltF10});
  EXPECT_EQ(TZoltApp::ReadFile(InProgramDir("notiz.MAK")), KeyRecords("n"));

  // Playback takes the name as it is chosen.
  TZoltApp::WriteFile(InProgramDir("kein.mak.txt"), KeyRecords("pq"));
  h.Keys({kbAltC});
  h.Type("w");
  EXPECT_NE(h.Text().find("Makro wiedergeben"), std::string::npos);
  // Forcing the extension would turn this into kein.mak.MAK, which does not exist, and nothing
  // would be typed.
  h.Type("kein.mak.txt\n");
  EXPECT_EQ(app.MacroMode, mmIdle);
  // The "n" is left from the recording, and the played "pq" follows it.
  EXPECT_EQ(EditorText(), "npq");
}

}  // namespace
