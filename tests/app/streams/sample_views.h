// Stream samples of the objects, the core views and windows, the menus and status line and the
// accessories.
#pragma once

#include <string>

#include "tests/app/streams/sample_table.h"
#include "tv/app/desktop.h"
#include "tv/controls/static_text.h"
#include "tv/controls/validator.h"
#include "tv/gadgets/ascii_chart.h"
#include "tv/gadgets/ascii_report.h"
#include "tv/gadgets/ascii_table.h"
#include "tv/gadgets/calendar_view.h"
#include "tv/gadgets/calendar_window.h"
#include "tv/gadgets/clock_view.h"
#include "tv/gadgets/gadget_stream_types.h"
#include "tv/gadgets/heap_view.h"
#include "tv/gadgets/puzzle_view.h"
#include "tv/gadgets/puzzle_window.h"
#include "tv/menus/menu.h"
#include "tv/menus/menu_view.h"
#include "tv/menus/status_line.h"
#include "tv/objects/collection.h"
#include "tv/objects/memory_stream.h"
#include "tv/objects/string_collection.h"
#include "tv/objects/string_list.h"
#include "tv/platform/key_codes.h"
#include "tv/views/background.h"
#include "tv/views/frame.h"
#include "tv/views/group.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/scroller.h"
#include "tv/views/window.h"
#include "tv/windows/calculator.h"
#include "ui/check_mark_menu_bar.h"

namespace stream_samples {

// Files a builder for each basic object, core view, menu class and accessory under its stream
// type. Filling the table creates none of these objects; a builder does so when called, and
// AddSample's wrapper takes the raw pointer it returns into a unique_ptr. Varied shifts the common
// view fields where it is used, and the class's own state is set around it. Word lists and menus
// are made afresh on each call, so no two samples share one.
inline TStringCollection* Words(std::initializer_list<const char*> words) {
  auto* c = new TStringCollection(4, 3);
  for (const char* w : words) c->InsertString(w);
  return c;
}

// A menu with commands, key texts, a disabled entry, a separator and a submenu.
inline TMenu* SampleMenu() {
  // Menus are built from the inside out, because an item that opens a submenu takes the finished
  // TMenu as an argument.
  auto* recent = new TMenu(ChainItems({
      new TMenuItem("~1~ kapitel.tex", 3001, 0, 301),
      new TMenuItem("~2~ anhang.tex", 3002, 0, 302),
  }));
  auto* file = new TMenu(ChainItems({
      new TMenuItem("~N~eu", cmNew, kbF2, 1001, "F2"),
      new TMenuItem("Ö~f~fnen", cmOpen, kbF3, 1002, "F3"),
      NewLine(),
      new TMenuItem("~Z~uletzt", kbAltZ, recent, 1003),
      new TMenuItem(" ~U~mbruch", 9003, 0, 1004),
  }));
  // Items->Next is the second entry, cmOpen. It is both disabled and the default, so neither the
  // flag nor the default position matches a plain menu, whose default is its first item.
  file->Items->Next->Disabled = true;
  file->Default = file->Items->Next;
  auto* help = new TMenu(new TMenuItem("~I~nhalt", cmHelp, kbF1, 1101, "F1"));
  auto* bar = new TMenu(ChainItems({
      new TMenuItem("~D~atei", kbAltD, file, 1000),
      new TMenuItem("~H~ilfe", kbAltH, help, 1100),
  }));
  bar->Default = bar->Items->Next;
  return bar;
}

inline void AddViewSamples(TSampleTable& t) {
  // ---- objects ----
  AddSample<TCollection>(t, 50, [](const TStreamWorld&) {
    auto* c = new TCollection(7, 5);
    // The four slots mix a nested collection, a null, a validator and a view, so reading them back
    // depends on each element's own type id and on the null keeping its place.
    c->Insert(Words({"beta", "alpha"}));
    c->Insert(nullptr);
    c->Insert(new TRangeValidator(-3, 300));
    c->Insert(Varied(new TStaticText(TRect(0, 0, 10, 1), "Hallo"), 5));
    return c;
  });
  AddSample<TStringCollection>(t, 51, [](const TStreamWorld&) {
    auto* c = Words({"\\section", "\\begin", "Äpfel", "", "\\end"});
    // Duplicates has to be set before the second "\\begin" goes in, since a sorted collection
    // otherwise drops a key it already holds.
    c->Duplicates = true;
    c->InsertString("\\begin");
    return c;
  });
  AddSample<TStringList>(t, 52, [](const TStreamWorld&) {
    // A TStringList is read from a stream, so a maker first writes the stored form into memory.
    // The keys 1, 7 and 300 leave gaps, and 300 does not fit in one byte.
    TStrListMaker maker;
    maker.Put(1, "Zu wenig Speicher");
    maker.Put(7, "Datei %s nicht gefunden");
    maker.Put(300, "");
    TMemoryStream s;
    maker.Store(s);
    // Store leaves the position behind the last byte written; without the rewind the list would
    // start reading at the end.
    s.Seek(0);
    return new TStringList(s);
  });

  // ---- core views ----
  AddSample<TView>(t, 1, [](const TStreamWorld&) {
    auto* v = Varied(new TView(TRect(2, 3, 12, 5)), 77);
    v->Options |= ofSelectable | ofFramed;
    v->State |= sfCursorVis | sfShadow;
    return v;
  });
  AddSample<TFrame>(t, 2,
                    [](const TStreamWorld&) { return Varied(new TFrame(TRect(0, 0, 30, 10)), 2); });
  AddSample<TScrollBar>(t, 3, [](const TStreamWorld&) {
    auto* b = Varied(new TScrollBar(TRect(29, 1, 30, 9)), 3);
    // Value 7 in the range 2 to 40, with a page step of 6 and an arrow step of 2.
    b->SetParams(7, 2, 40, 6, 2);
    return b;
  });
  AddSample<TScroller>(t, 4, [](const TStreamWorld&) {
    auto* s = Varied(new TScroller(TRect(1, 1, 20, 8), nullptr, nullptr), 4);
    s->SetLimit(100, 60);
    s->ScrollTo(5, 12);
    return s;
  });
  AddSample<TGroup>(t, 6, [](const TStreamWorld&) {
    auto* g = Varied(new TGroup(TRect(0, 0, 40, 12)), 6);
    // Both bars join the group along with the scroller that points to them, because links between
    // views are stored as positions among the owner's subviews.
    auto* v = new TScrollBar(TRect(39, 0, 40, 11));
    g->Insert(v);
    auto* h = new TScrollBar(TRect(0, 11, 39, 12));
    g->Insert(h);
    auto* scroller = new TScroller(TRect(0, 0, 39, 11), h, v);
    scroller->Options |= ofSelectable;
    g->Insert(scroller);
    scroller->SetLimit(80, 30);
    g->Insert(new TStaticText(TRect(1, 1, 20, 2), "Gruppe"));
    // Select works only on a view that has an owner and ofSelectable, so it follows the insertion;
    // it makes the scroller the group's current view.
    scroller->Select();
    return g;
  });
  AddSample<TWindow>(t, 7, [](const TStreamWorld&) {
    auto* w = Varied(new TWindow(TRect(3, 2, 50, 18), "Fenster", 4), 7);
    w->Flags = wfMove | wfClose;
    w->Palette = wpCyanWindow;
    w->ZoomRect = TRect(0, 0, 80, 23);
    TScrollBar* v = w->StandardScrollBar(true, true);
    TScrollBar* h = w->StandardScrollBar(false, false);
    // The window is 47 by 16, so its extent shrunk by one cell on each side gives (1,1) to
    // (46,15), the area inside the frame.
    TRect inner = w->GetExtent();
    inner.Grow(-1, -1);
    auto* scroller = new TScroller(inner, h, v);
    scroller->Options |= ofSelectable;
    w->Insert(scroller);
    scroller->SetLimit(200, 50);
    scroller->Select();
    return w;
  });
  AddSample<TBackground>(t, 30, [](const TStreamWorld&) {
    // The pattern is U+2592, a code point that does not fit in a single byte.
    return Varied(new TBackground(TRect(0, 0, 80, 23), U'▒'), 30);
  });
  AddSample<TDesktop>(t, 31, [](const TStreamWorld&) {
    auto* d = new TDesktop(TRect(0, 1, 80, 24));
    d->TileColumnsFirst = true;
    // Three different window classes, each with subviews of its own, make the desktop a test of
    // nested groups.
    d->Insert(new TWindow(TRect(0, 0, 40, 10), "Eins", 1));
    d->Insert(new TPuzzleWindow(11, {30, 5}));
    d->Insert(new TCalendarWindow({2, 8}));
    return d;
  });

  // ---- menus and status line ----
  AddSample<TMenuBar>(t, 40, [](const TStreamWorld&) {
    return Varied(new TMenuBar(TRect(0, 0, 80, 1), SampleMenu()), 40);
  });
  AddSample<TMenuBox>(t, 41, [](const TStreamWorld&) {
    TMenu* menu = SampleMenu();
    TMenu* file = menu->Items->SubMenu;
    // Deleting a menu also deletes its submenus, so the file menu is unhooked first; otherwise the
    // box would be given freed memory. The help submenu goes with the bar.
    menu->Items->SubMenu = nullptr;
    delete menu;
    const TPoint size = TMenuBox::MenuSize(file);
    return Varied(new TMenuBox(TRect(2, 1, 2 + size.x, 1 + size.y), file, nullptr), 41);
  });
  AddSample<TStatusLine>(t, 42, [](const TStreamWorld&) {
    // The two definitions cover help contexts 0 to 999 and 1000 to 0xFFFF, so together they span
    // the 16-bit range without a gap.
    auto* defs = new TStatusDef(
        0, 999,
        new TStatusItem(
            "~F1~ Hilfe", kbF1, cmHelp,
            new TStatusItem("~F2~ Speichern", kbF2, cmSave, new TStatusItem("", kbAltX, cmQuit))),
        new TStatusDef(1000, 0xFFFF, new TStatusItem("~Esc~ Zurück", kbEsc, cmCancel)));
    return Varied(new TStatusLine(TRect(0, 24, 80, 25), defs), 42);
  });
  AddSample<TCheckMenuBar>(t, TCheckMenuBar::kStreamType, [](const TStreamWorld&) {
    TMenu* menu = SampleMenu();
    menu->Items->SubMenu->Items->Name = std::string(1, CheckMark) + "Neu";
    return new TCheckMenuBar(TRect(0, 0, 80, 1), menu);
  });

  // ---- accessories ----
  AddSample<TClockView>(t, kClockViewType, [](const TStreamWorld&) {
    // A fixed time source keeps the sample independent of the real clock.
    return Varied(new TClockView(TRect(70, 0, 80, 1), [] { return TClockTime{12, 34, 56}; }), 89);
  });
  AddSample<THeapView>(t, kHeapViewType, [](const TStreamWorld&) {
    return Varied(new THeapView(TRect(68, 24, 80, 25), [] { return uint64_t{123456789}; }), 90);
  });
  AddSample<TCalendarView>(t, kCalendarViewType, [](const TStreamWorld&) {
    auto* c = Varied(new TCalendarView(TRect(1, 1, 21, 9)), 91);
    c->Year = 2024;
    c->Month = 2;
    return c;
  });
  AddSample<TCalendarWindow>(t, kCalendarWindowType, [](const TStreamWorld&) {
    auto* w = new TCalendarWindow({7, 3});
    // Going back 14 months changes the year whatever month the window opens on: February 2024
    // would become December 2022.
    w->Calendar->MoveMonths(-14);
    return w;
  });
  AddSample<TAsciiTable>(t, kAsciiTableType, [](const TStreamWorld&) {
    auto* a = Varied(new TAsciiTable(TRect(1, 1, 33, 17)), 93);
    a->Select(0xE1);
    return a;
  });
  AddSample<TAsciiReport>(t, kAsciiReportType, [](const TStreamWorld&) {
    auto* r = Varied(new TAsciiReport(TRect(1, 17, 33, 18)), 94);
    r->SetCode(0x81);
    return r;
  });
  AddSample<TAsciiChart>(t, kAsciiChartType, [](const TStreamWorld&) {
    auto* c = new TAsciiChart({5, 2});
    c->Table->Select('A');
    return c;
  });
  AddSample<TPuzzleView>(t, kPuzzleViewType, [](const TStreamWorld&) {
    auto* p = Varied(new TPuzzleView(TRect(1, 1, 17, 8), 99), 96);
    // Tries the 16 cells row by row, so i = 6 is column 2, row 1, and stops once three moves are
    // counted. The bound on i ends the loop even if fewer succeed.
    for (int i = 0; i < 16 && p->Moves() < 3; ++i) p->MoveTile(i % 4, i / 4);
    return p;
  });
  AddSample<TPuzzleWindow>(t, kPuzzleWindowType, [](const TStreamWorld&) {
    return new TPuzzleWindow(1234, {9, 4});
  });
  AddSample<TCalcDisplay>(t, kCalcDisplayType, [](const TStreamWorld&) {
    auto* d = Varied(new TCalcDisplay(TRect(2, 2, 24, 3)), 98);
    // The keys stop before an equals sign, leaving a multiplication open with its second operand
    // typed.
    for (char key : std::string("12.5*3")) d->Press(key);
    return d;
  });
  AddSample<TCalculator>(t, kCalculatorType, [](const TStreamWorld&) {
    auto* c = new TCalculator({6, 3});
    // Here the input ends right on the operator, before any second operand.
    for (char key : std::string("7/")) c->Display->Press(key);
    return c;
  });
}

}  // namespace stream_samples
