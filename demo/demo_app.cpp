/*
 * Builds a small windowed application: the constructor sets up the views, opens two windows and
 * greys out one command. Both it and the cmNew handler go through OpenWindow, which numbers, fills
 * and inserts a window. The count opened_ only rises, so titles are not reused, whereas window
 * numbers become free again when a window is gone.
 */
#include "demo/demo_app.h"

#include <string>

#include "demo/text_line_view.h"
#include "tv/app/desktop.h"
#include "tv/menus/menu_view.h"
#include "tv/menus/status_line.h"
#include "tv/platform/key_codes.h"
#include "tv/views/window.h"

TDemoApp::TDemoApp() {
  // The object is already a TDemoApp here, so virtual calls reach its own InitMenuBar and
  // InitStatusLine; during the base constructor they would not.
  InitViews();
  OpenWindow(TRect(2, 1, 52, 12), "Erstes Fenster", "Grüße aus dem ersten Fenster.");
  OpenWindow(TRect(20, 6, 74, 18), "Zweites Fenster",
             "Das zweite Fenster: F6 wechselt, Alt+F3 schließt.");
  // Opening files is not part of the demonstration: the entry shows as disabled.
  DisableCommand(cmOpen);
}

TMenuView* TDemoApp::InitMenuBar(const TRect& r) {
  TMenu* file = new TMenu(ChainItems({
      new TMenuItem("~N~eu", cmNew, kb::NoKey),
      new TMenuItem("Ö~f~fnen…", cmOpen, kb::NoKey),
      NewLine(),
      new TMenuItem("~B~eenden", cmQuit, kbAltX, hcNoContext, "Alt+X"),
  }));
  TMenu* window = new TMenu(ChainItems({
      new TMenuItem("~N~ächstes", cmNext, kbF6, hcNoContext, "F6"),
      new TMenuItem("~Z~oom", cmZoom, kbF5, hcNoContext, "F5"),
      new TMenuItem("~G~röße/Position", cmResize, kbCtrlF5, hcNoContext, "Strg+F5"),
      new TMenuItem("~S~chließen", cmClose, kbAltF3, hcNoContext, "Alt+F3"),
      NewLine(),
      new TMenuItem("Ne~b~eneinander", cmTile, kb::NoKey),
      new TMenuItem("Über~l~append", cmCascade, kb::NoKey),
  }));
  return new TMenuBar(TRect(r.a.x, r.a.y, r.b.x, r.a.y + 1),
                      new TMenu(ChainItems({
                          new TMenuItem("~D~atei", kb::NoKey, file),
                          new TMenuItem("~F~enster", kb::NoKey, window),
                      })));
}

TStatusLine* TDemoApp::InitStatusLine(const TRect& r) {
  auto* items = new TStatusItem(
      "~Alt+X~ Ende", kbAltX, cmQuit,
      new TStatusItem(
          "~F6~ Nächstes", kbF6, cmNext,
          new TStatusItem("~F5~ Zoom", kbF5, cmZoom,
                          new TStatusItem("~Alt+F3~ Schließen", kbAltF3, cmClose,
                                          new TStatusItem("~F10~ Menü", kbF10, cmMenu)))));
  // One definition spans the help contexts 0 to 0xFFFF, so the same items show in every context.
  // The line takes the bottom row of r.
  return new TStatusLine(TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y), new TStatusDef(0, 0xFFFF, items));
}

int16_t TDemoApp::FreeNumber() const {
  for (int16_t n = 1; n <= 9; ++n) {
    // Views that are not windows fail the cast and are skipped. With numbers 1 and 3 in use the
    // result is 2; without a desktop nothing counts as used and it is 1.
    bool used = Desktop && Desktop->FirstThat([n](TView* v) {
      auto* w = dynamic_cast<TWindow*>(v);
      return w && w->Number == n;
    });
    if (!used) return n;
  }
  return wnNoNumber;
}

void TDemoApp::OpenWindow(const TRect& bounds, std::string_view title, std::string_view text) {
  auto* w = new TWindow(bounds, title, FreeNumber());
  w->Options |= ofTileable;
  TRect inside = w->GetExtent();
  // The extent starts at (0, 0), and one cell goes from each side to leave the frame free: a
  // window of 50 x 11 gives (1, 1) to (49, 10).
  inside.Grow(-1, -1);
  w->Insert(new TTextLineView(inside, text));
  InsertWindow(w);
  ++opened_;
}

void TDemoApp::HandleEvent(TEvent& event) {
  TApplication::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmNew) {
    int n = opened_ + 1;
    // Staggers new windows: the left edge repeats after ten windows, the top after eight. The
    // first one from the menu has n = 3 and gets (6, 3, 52, 12).
    TRect r(n * 2 % 20, n % 8, n * 2 % 20 + 46, n % 8 + 9);
    OpenWindow(r, "Fenster " + std::to_string(n), "Ein neues Fenster mit einer Zeile Text.");
    ClearEvent(event);
  }
}
