// A resource file holding what a program takes from it: a menu bar with a submenu, a status
// line and the numbered texts, written to a file and read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "tv/menus/menu.h"
#include "tv/menus/menu_view.h"
#include "tv/menus/register_menus.h"
#include "tv/menus/status_line.h"
#include "tv/objects/buf_stream.h"
#include "tv/objects/register_objects.h"
#include "tv/objects/resource_file.h"
#include "tv/objects/string_list.h"
#include "tv/platform/key_codes.h"

namespace {

// Get hands back a raw pointer, so obj holds it while the cast checks the stored type. Ownership
// moves to the result only when the cast succeeds. A missing entry or an object of another class
// gives null, and the wrong object is deleted here.
template <class T>
std::unique_ptr<T> Load(TResourceFile& file, std::string_view name) {
  std::unique_ptr<TStreamable> obj(file.Get(name));
  auto* typed = dynamic_cast<T*>(obj.get());
  if (typed) obj.release();
  return std::unique_ptr<T>(typed);
}

TEST(MenuResources, MenuBarStatusLineAndStringsRoundTripThroughAResourceFile) {
  // Both registrations must precede the first Put or Get, because streamed objects are written and
  // rebuilt through their registered types.
  RegisterObjects();
  RegisterMenus();
  // The process id in the name keeps test processes running at the same time from sharing a file.
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("zolt-menu-resources-" + std::to_string(::getpid()) + ".tvr");
  {
    // The inner block destroys this writer before the path is opened again for reading. The
    // 64-byte buffer is smaller than the data, so writing has to cross buffer boundaries.
    TResourceFile file(std::make_unique<TBufStream>(path.string(), stCreate, 64));
    TMenuItem* open = new TMenuItem("Ö~f~fnen…", 1001, kbF3, 77, "F3");
    // The flag is set separately because no constructor argument used here carries it.
    open->Disabled = true;
    TMenuBar bar(
        TRect(0, 0, 80, 1),
        new TMenu(ChainItems({
            new TMenuItem("~D~atei", kbAltD,
                          new TMenu(ChainItems(
                              {open, NewLine(), new TMenuItem("~E~nde", 1, kbAltX, 78, "Alt+X")})),
                          76),
            new TMenuItem("~H~ilfe", 1002, kb::NoKey),
        })));
    // The two ranges meet at 999 and 1000 and together cover every 16-bit help context. The second
    // item's empty text checks that a key binding without a label survives.
    TStatusLine status(TRect(0, 24, 80, 25),
                       new TStatusDef(0, 999, new TStatusItem("~F1~ Hilfe", kbF1, 9),
                                      new TStatusDef(1000, 0xFFFF, new TStatusItem("", kbF10, 3))));
    // The numbers leave a gap from 2 to 6, which the lookup of 2 relies on below.
    TStrListMaker strings;
    strings.Put(1, "Zu wenig Speicher");
    strings.Put(7, "Suchtext nicht gefunden");
    file.Put(&bar, "MenuBar");
    file.Put(&status, "StatusLine");
    file.Put(&strings, "Strings");
    EXPECT_EQ(file.Stream().Status, stOk);
  }

  TResourceFile file(std::make_unique<TBufStream>(path.string(), stOpenRead, 4096));
  ASSERT_EQ(file.Stream().Status, stOk);
  auto bar = Load<TMenuBar>(file, "MenuBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetBounds(), TRect(0, 0, 80, 1));
  ASSERT_NE(bar->Menu, nullptr);
  TMenuItem* datei = bar->Menu->Items;
  ASSERT_NE(datei, nullptr);
  EXPECT_EQ(datei->Name, "~D~atei");
  EXPECT_EQ(datei->KeyCode, kbAltD);
  EXPECT_EQ(datei->HelpCtx, 76);
  ASSERT_TRUE(datei->IsSubMenu());
  TMenuItem* open = datei->SubMenu->Items;
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->Name, "Ö~f~fnen…");
  EXPECT_EQ(open->Command, 1001);
  EXPECT_EQ(open->KeyCode, kbF3);
  EXPECT_EQ(open->HelpCtx, 77);
  EXPECT_EQ(open->KeyText(), "F3");
  EXPECT_TRUE(open->Disabled);
  ASSERT_NE(open->Next, nullptr);
  EXPECT_TRUE(open->Next->IsSeparator());
  ASSERT_NE(open->Next->Next, nullptr);
  EXPECT_EQ(open->Next->Next->KeyText(), "Alt+X");
  // A null link here shows that loading ended the chain after three items.
  EXPECT_EQ(open->Next->Next->Next, nullptr);
  ASSERT_NE(datei->Next, nullptr);
  EXPECT_EQ(datei->Next->Command, 1002);
  EXPECT_EQ(datei->Next->Next, nullptr);

  auto status = Load<TStatusLine>(file, "StatusLine");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->GetBounds(), TRect(0, 24, 80, 25));
  TStatusDef* first = status->Defs;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Min, 0);
  EXPECT_EQ(first->Max, 999);
  ASSERT_NE(first->Items, nullptr);
  EXPECT_EQ(first->Items->Text, "~F1~ Hilfe");
  EXPECT_EQ(first->Items->KeyCode, kbF1);
  EXPECT_EQ(first->Items->Command, 9);
  ASSERT_NE(first->Next, nullptr);
  EXPECT_EQ(first->Next->Min, 1000);
  EXPECT_EQ(first->Next->Max, 0xFFFF);
  ASSERT_NE(first->Next->Items, nullptr);
  EXPECT_EQ(first->Next->Items->Text, "");
  EXPECT_EQ(first->Next->Items->Command, 3);

  // Written by a TStrListMaker, the entry comes back as a TStringList; any other type would make
  // Load return null.
  auto strings = Load<TStringList>(file, "Strings");
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->Get(1), "Zu wenig Speicher");
  EXPECT_EQ(strings->Get(7), "Suchtext nicht gefunden");
  // Number 2 lies between the stored 1 and 7 and must give an empty text, not a neighbour's, with
  // the stream status still stOk afterwards.
  EXPECT_EQ(strings->Get(2), "");
  EXPECT_EQ(file.Stream().Status, stOk);
  // The reader still exists here; POSIX allows removing the name of an open file.
  std::filesystem::remove(path);
}

}  // namespace
