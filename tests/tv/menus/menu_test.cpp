// Menu data: building, hot letters, and the stream form of menus and menu views, including
// damaged input.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "tests/tv/menus/menu_test_app.h"
#include "tv/menus/register_menus.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/stream.h"

using namespace menus_test;

namespace {

using Bytes = std::vector<uint8_t>;

// The menu tree as text: one line per item, nested entries indented, the default marked "*".
void Dump(const TMenu* menu, std::string& out, int depth = 0) {
  if (!menu) {
    out += "(none)\n";
    return;
  }
  for (const TMenuItem* item = menu->Items; item; item = item->Next) {
    out += std::string(depth * 2, ' ');
    out += item == menu->Default ? "*" : " ";
    if (item->IsSeparator()) {
      out += "---\n";
      continue;
    }
    out += std::string(item->Text()) + "|" + std::to_string(item->Command) + "|" +
           std::to_string(item->KeyCode) + "|" + std::to_string(item->HelpCtx) + "|" +
           std::string(item->KeyText()) + (item->Disabled ? "|disabled" : "") + "\n";
    if (item->IsSubMenu()) Dump(item->SubMenu, out, depth + 1);
  }
}

std::string Dump(const TMenu* menu) {
  std::string out;
  Dump(menu, out);
  return out;
}

Bytes Stored(const TMenu* menu) {
  TMemoryStream s;
  StoreMenu(s, menu);
  return s.Data();
}

TEST(MenuItems, ChainItemsLinksListsAndSkipsNulls) {
  auto* a = new TMenuItem("a", 1, kb::NoKey);
  auto* b = new TMenuItem("b", 2, 0, 0, {}, new TMenuItem("c", 3, 0));  // already a chain
  auto* d = new TMenuItem("d", 4, 0);
  TMenu menu(ChainItems({nullptr, a, b, nullptr, d}));
  EXPECT_EQ(menu.Items, a);
  EXPECT_EQ(menu.Default, a);
  EXPECT_EQ(Dump(&menu), "*a|1|0|0|\n b|2|0|0|\n c|3|0|0|\n d|4|0|0|\n");
  EXPECT_EQ(ChainItems({}), nullptr);
}

TEST(MenuItems, KindsAndTexts) {
  TMenuItem* line = NewLine();
  EXPECT_TRUE(line->IsSeparator());
  TMenuItem sub("~M~ehr", kbAltM, new TMenu(new TMenuItem("x", 1, 0)), 5, line);
  EXPECT_TRUE(sub.IsSubMenu());
  EXPECT_FALSE(sub.IsSeparator());
  EXPECT_EQ(sub.KeyText(), "");
  TMenuItem item("~N~eu", cmNew, kbF2, 3, "F2");
  EXPECT_EQ(item.KeyText(), "F2");
  std::string own = "Alt+N";
  item.Param = &own;
  EXPECT_EQ(item.KeyText(), "Alt+N");
  item.Param = nullptr;
  EXPECT_EQ(item.KeyText(), "");
  item.NameSource = [] { return std::string_view("~A~nders"); };
  EXPECT_EQ(item.Text(), "~A~nders");
}

TEST(MenuItems, HotLettersAndAltKeys) {
  struct Case {
    std::string_view text;
    char32_t hot;
  };
  const Case cases[] = {{"~D~atei", U'D'}, {"Ö~f~fnen…", U'f'}, {"~Ü~bersicht", U'Ü'},
                        {"ohne", 0},       {"am Ende~", 0},     {"~~", 0}};
  for (const Case& c : cases) EXPECT_EQ(HotLetter(c.text), c.hot) << c.text;
  EXPECT_EQ(FoldLetter(U'Ü'), U'ü');
  EXPECT_EQ(FoldLetter(U'Q'), U'q');
  EXPECT_EQ(FoldLetter(U'×'), U'×');
  EXPECT_EQ(FoldLetter(U'1'), U'1');
  EXPECT_EQ(AltLetter(kbAltD), 'D');
  EXPECT_EQ(AltLetter(kbAltX), 'X');
  EXPECT_EQ(AltLetter(kbAltQ), 'Q');
  EXPECT_EQ(AltLetter(kbCtrlD), 0);
  EXPECT_EQ(AltLetter(kbF10), 0);
  EXPECT_EQ(AltLetter(kbAlt1), 0);
}

TEST(MenuViewsUnit, FindItemHotKeyAndUpdateMenu) {
  TCommandSet saved;
  TView::GetCommands(saved);
  TMenuBar bar(TRect(0, 0, 80, 1), TestMenu());
  TMenuView* view = &bar;
  TMenuItem* file = bar.Menu->Items;
  EXPECT_EQ(view->FindItem(U'd'), file);
  EXPECT_EQ(view->FindItem(U'F'), file->Next);
  EXPECT_EQ(view->FindItem(U'x'), nullptr);
  EXPECT_EQ(view->HotKey(kbCtrlE)->Command, cmOne);  // two levels down
  EXPECT_EQ(view->HotKey(kbAltD), nullptr);          // submenu entries are not hot keys
  EXPECT_EQ(view->HotKey(0), nullptr);
  EXPECT_EQ(bar.GetItemRect(file->Next), TRect(8, 0, 17, 1));
  EXPECT_EQ(bar.ItemAt({20, 0})->Command, cmHelpBar);
  EXPECT_EQ(bar.ItemAt({40, 0}), nullptr);

  TView::DisableCommand(cmOpen);
  EXPECT_TRUE(bar.UpdateMenu(bar.Menu));
  EXPECT_FALSE(bar.UpdateMenu(bar.Menu));  // nothing changed since
  TMenuItem* open = file->SubMenu->Items->Next;
  EXPECT_TRUE(open->Disabled);
  EXPECT_FALSE(TMenuView::ItemEnabled(open));
  TView::EnableCommand(cmOpen);
  EXPECT_TRUE(bar.UpdateMenu(bar.Menu));
  EXPECT_FALSE(open->Disabled);
  EXPECT_TRUE(TMenuView::ItemEnabled(open));
  EXPECT_FALSE(TMenuView::ItemEnabled(file->SubMenu->Items->Next->Next));  // the separator
  TView::SetCommands(saved);

  EXPECT_EQ(TMenuBox::MenuSize(file->SubMenu), TPoint(18, 8));
  EXPECT_EQ(TMenuBox::MenuSize(nullptr), TPoint(8, 2));
}

TEST(MenuStreams, MenuBarWithSubmenusRoundTrips) {
  RegisterMenus();
  TMenuBar bar(TRect(0, 0, 80, 1), TestMenu());
  TMenuItem* file = bar.Menu->Items;
  TMenuItem* more = file->SubMenu->Items->Next->Next->Next;
  file->SubMenu->Items->Next->Disabled = true;
  file->SubMenu->Default = more;
  more->SubMenu->Default = more->SubMenu->Items->Next;
  bar.Menu->Default = file->Next;
  // The text shown is stored, wherever it comes from.
  std::string own = "Strg+Q";
  file->SubMenu->Items->Param = &own;

  TMemoryStream s;
  s.Put(&bar);
  ASSERT_EQ(s.Status, stOk);
  s.Seek(0);
  auto loaded = s.GetAs<TMenuBar>();
  ASSERT_EQ(s.Status, stOk);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(s.Remaining(), 0);
  EXPECT_EQ(Dump(loaded->Menu), Dump(bar.Menu));
  EXPECT_NE(Dump(loaded->Menu).find("~N~eu|30|12558|11|Strg+Q\n"), std::string::npos)
      << Dump(loaded->Menu);
  EXPECT_EQ(loaded->GetBounds(), bar.GetBounds());
  EXPECT_EQ(loaded->GrowMode, gfGrowHiX);
  EXPECT_TRUE(loaded->Options & ofPreProcess);
  EXPECT_TRUE(loaded->OwnsMenu);
  // The loaded items point at their own key texts.
  TMenuItem* neu = loaded->Menu->Items->SubMenu->Items;
  EXPECT_EQ(neu->Param, &neu->ParamText);
}

TEST(MenuStreams, BoxAndEmptyMenusRoundTrip) {
  RegisterMenus();
  TMenuBox box(TRect(5, 2, 23, 10), TestMenu(), nullptr);
  TMenuBar empty(TRect(0, 0, 80, 1), nullptr);
  TMenuBar noItems(TRect(0, 0, 80, 1), new TMenu());
  TMemoryStream s;
  s.Put(&box);
  s.Put(&empty);
  s.Put(&noItems);
  s.Seek(0);
  auto b = s.GetAs<TMenuBox>();
  auto e = s.GetAs<TMenuBar>();
  auto n = s.GetAs<TMenuBar>();
  ASSERT_EQ(s.Status, stOk);
  ASSERT_TRUE(b && e && n);
  EXPECT_EQ(b->StreamType(), 41);
  EXPECT_EQ(Dump(b->Menu), Dump(box.Menu));
  EXPECT_TRUE(b->State & sfShadow);
  EXPECT_EQ(e->Menu, nullptr);
  ASSERT_NE(n->Menu, nullptr);
  EXPECT_EQ(n->Menu->Items, nullptr);
}

// Hand-made damaged menus, each of which must end in an error status and no menu.
TEST(MenuStreams, DamagedMenusEndInErrorStatus) {
  auto command = [](Bytes& b, uint8_t kind, std::string_view name) {
    b.push_back(kind);
    b.push_back(static_cast<uint8_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    for (int i = 0; i < 7; ++i) b.push_back(i == 0 ? 1 : 0);  // command 1, the rest 0
    b.push_back(0);                                           // empty key text
  };
  auto end = [](Bytes& b, uint16_t defaultIndex = 0xFFFF) {
    b.push_back(0);
    b.push_back(defaultIndex & 0xFF);
    b.push_back(defaultIndex >> 8);
  };
  std::vector<std::pair<std::string, Bytes>> cases;
  {
    Bytes b{1};
    command(b, 7, "x");  // unknown kind
    end(b);
    cases.emplace_back("unknown kind", b);
  }
  {
    Bytes b{1};
    command(b, 1, "x");
    end(b, 1);  // one item, default index 1
    cases.emplace_back("default past the items", b);
  }
  {
    Bytes b{2};
    cases.emplace_back("bad presence flag", b);
  }
  {
    Bytes b{1};
    b.push_back(1);  // a command with an empty name and command 0
    for (int i = 0; i < 9; ++i) b.push_back(0);
    end(b);
    cases.emplace_back("command without text", b);
  }
  {
    Bytes b{1};
    for (int i = 0; i < kMaxMenuItems + 1; ++i) b.push_back(3);  // separators
    end(b);
    cases.emplace_back("too many items", b);
  }
  {
    // Submenus nested deeper than allowed.
    TMenu* inner = new TMenu(new TMenuItem("x", 1, 0));
    for (int i = 0; i < kMaxMenuDepth + 1; ++i) {
      inner = new TMenu(new TMenuItem("s", 0, inner));
    }
    std::unique_ptr<TMenu> deep(inner);
    cases.emplace_back("too deep", Stored(deep.get()));
  }
  {
    std::unique_ptr<TMenu> menu(TestMenu());
    Bytes b = Stored(menu.get());
    b.pop_back();
    cases.emplace_back("cut short", b);
  }
  for (auto& [name, bytes] : cases) {
    TMemoryStream s(bytes);
    std::unique_ptr<TMenu> menu(LoadMenu(s));
    EXPECT_EQ(menu, nullptr) << name;
    EXPECT_EQ(s.Status, stReadError) << name;
  }
  // A menu at the allowed depth still loads; a stream already in error gives nothing.
  TMenu* inner = new TMenu(new TMenuItem("x", 1, 0));
  for (int i = 0; i < kMaxMenuDepth - 1; ++i) inner = new TMenu(new TMenuItem("s", 0, inner));
  std::unique_ptr<TMenu> deepest(inner);
  TMemoryStream ok(Stored(deepest.get()));
  std::unique_ptr<TMenu> loaded(LoadMenu(ok));
  EXPECT_EQ(ok.Status, stOk);
  EXPECT_EQ(Dump(loaded.get()), Dump(deepest.get()));
  TMemoryStream failed(Stored(deepest.get()));
  failed.Error(stReadError, 0);
  EXPECT_EQ(LoadMenu(failed), nullptr);
}

// Generated inputs: every prefix of a stored bar must fail; mutated and random bytes must end
// in an error status or a usable menu bar, never in a crash or a read past the data.
TEST(MenuStreams, GeneratedDamagedBarsNeverCrash) {
  RegisterMenus();
  TMenuBar bar(TRect(0, 0, 80, 1), TestMenu());
  TMemoryStream seedStream;
  seedStream.Put(&bar);
  const Bytes seed = seedStream.Data();

  auto load = [](const Bytes& bytes) {
    TMemoryStream s(bytes);
    std::unique_ptr<TStreamable> obj(s.Get());
    // A mutated type id may name nil or another class; a menu view read must be whole.
    if (auto* view = dynamic_cast<TMenuView*>(obj.get()); view && s.Status == stOk)
      Dump(view->Menu);  // walks the whole tree
    return s.Status;
  };
  for (size_t cut = 0; cut < seed.size(); ++cut) {
    Bytes prefix(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_NE(load(prefix), stOk) << "prefix " << cut;
  }
  std::mt19937 rng(4711);
  for (int i = 0; i < 3000; ++i) {
    Bytes b = seed;
    int flips = 1 + static_cast<int>(rng() % 4);
    for (int f = 0; f < flips; ++f) b[rng() % b.size()] = static_cast<uint8_t>(rng());
    load(b);
  }
  for (int i = 0; i < 1000; ++i) {
    Bytes b(rng() % 200);
    for (auto& byte : b) byte = static_cast<uint8_t>(rng());
    b.insert(b.begin(), {40, 0});  // as a menu bar
    load(b);
  }
}

}  // namespace
