// A small program for the menu and status line tests: a bar with nested boxes, separators, key
// texts, hot keys, help contexts and a disabled entry, a status line with two definitions and
// a hint, and a record of the commands that reached the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tv/app/application.h"
#include "tv/menus/menu_view.h"
#include "tv/menus/status_line.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"

namespace menus_test {

// Commands that the program records instead of carrying them out.
inline constexpr uint16_t cmLocked = 200;      // "~G~esperrt", disabled by the fixture
inline constexpr uint16_t cmStatusFour = 201;  // the status line's F4
inline constexpr uint16_t cmOne = 1001, cmTwo = 1002, cmHelpBar = 1003, cmZoomIt = 1005,
                          cmTileIt = 1006, cmOverview = 1007, cmStatusHelp = 1008, cmHidden = 1009;

inline bool Recorded(uint16_t c) {
  return c == cmNew || c == cmOpen || c == cmLocked || c == cmStatusFour ||
         (c >= 1001 && c <= 1009);
}

// The status line's hint names the help context from 10 on.
class TTestStatusLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  std::string Hint(uint16_t ctx) override {
    return ctx >= 10 ? "Hinweis " + std::to_string(ctx) : std::string();
  }
};

inline TMenu* TestMenu() {
  auto* more = new TMenu(ChainItems({
      new TMenuItem("~E~ins", cmOne, kbCtrlE, 14, "Strg+E"),
      new TMenuItem("~Z~wei", cmTwo, 0, 15),
  }));
  auto* file = new TMenu(ChainItems({
      new TMenuItem("~N~eu", cmNew, kbCtrlN, 11, "Strg+N"),
      new TMenuItem("Ö~f~fnen…", cmOpen, kbF3, 12, "F3"),
      NewLine(),
      new TMenuItem("~M~ehr", 0, more, 13),
      new TMenuItem("~G~esperrt", cmLocked, kbF7, 16, "F7"),
      new TMenuItem("~B~eenden", cmQuit, kbAltX, 17, "Alt+X"),
  }));
  auto* window = new TMenu(ChainItems({
      new TMenuItem("~Z~oom", cmZoomIt, 0, 21),
      new TMenuItem("~K~acheln", cmTileIt, 0, 22),
      new TMenuItem("~Ü~bersicht", cmOverview, 0, 23),
  }));
  return new TMenu(ChainItems({
      new TMenuItem("~D~atei", kbAltD, file, 10),
      new TMenuItem("~F~enster", kbAltF, window, 20),
      new TMenuItem("~H~ilfe", cmHelpBar, 0, 30),
  }));
}

inline TStatusDef* TestStatusDefs() {
  return new TStatusDef(
      10, 19, new TStatusItem("~F1~ Hilfe", kbF1, cmStatusHelp),
      new TStatusDef(
          0, 0xFFFF,
          new TStatusItem("~Alt+X~ Ende", kbAltX, cmQuit,
                          new TStatusItem("~F4~ Vier", kbF4, cmStatusFour,
                                          new TStatusItem("~F10~ Menü", kbF10, cmMenu,
                                                          new TStatusItem("", kbF9, cmHidden))))));
}

class TMenuTestApp : public TApplication {
 public:
  TMenuTestApp() { InitViews(); }
  TMenuView* InitMenuBar(const TRect& r) override {
    return new TMenuBar(TRect(r.a.x, r.a.y, r.b.x, r.a.y + 1), TestMenu());
  }
  TStatusLine* InitStatusLine(const TRect& r) override {
    return new TTestStatusLine(TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y), TestStatusDefs());
  }
  void HandleEvent(TEvent& event) override {
    if (event.What == evCommand && Recorded(event.Message.Command)) {
      commands.push_back(event.Message.Command);
      ClearEvent(event);
      return;
    }
    TApplication::HandleEvent(event);
  }
  std::vector<uint16_t> commands;
};

// Column (in characters) of the first occurrence of what in a screen row, -1 when absent.
inline int Col(const std::string& row, std::string_view what) {
  size_t at = row.find(what);
  return at == std::string::npos ? -1 : static_cast<int>(DisplayLength(row.substr(0, at)));
}

// count characters of a screen row from column from on.
inline std::string Cells(const std::string& row, int from, int count) {
  std::string out;
  int col = -1;
  for (unsigned char c : row) {
    if ((c & 0xC0) != 0x80) ++col;
    if (col >= from + count) break;
    if (col >= from) out += static_cast<char>(c);
  }
  return out;
}

// Attributes of the application's colour palette: 2 menu normal ... 7 selected shortcut.
inline uint8_t AppColor(int index) {
  return static_cast<uint8_t>(TProgram::Palettes[0][index - 1]);
}
inline constexpr int kNormal = 2, kDisabled = 3, kShortcut = 4, kSelected = 5,
                     kSelectedDisabled = 6, kSelectedShortcut = 7;

}  // namespace menus_test
