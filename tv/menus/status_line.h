// The status line on the bottom row: key bindings shown and answered from anywhere, and a
// hint, both chosen by the help context of the focused view.
//
// Items are drawn as " ~F2~ Speichern " side by side from column 0, the key name in the hot
// key colour; an item whose command is disabled is drawn disabled, and a key of it is not
// answered. After the items, when Hint gives a text for the help context: "│ " and the hint.
// Colours as the menus: 1 normal, 2 disabled, 3 key name, 4 pressed, 5 pressed disabled,
// 6 pressed key name.
#pragma once

#include <string>

#include "tv/views/view.h"

struct TStatusItem {
  TStatusItem(std::string_view text, uint16_t keyCode, uint16_t command,
              TStatusItem* next = nullptr)
      : Next(next), Text(text), KeyCode(keyCode), Command(command) {}
  ~TStatusItem();
  TStatusItem(const TStatusItem&) = delete;
  TStatusItem& operator=(const TStatusItem&) = delete;

  TStatusItem* Next = nullptr;  // owned
  std::string Text;             // "~" marks the key name; empty: a binding that is not shown
  uint16_t KeyCode = 0;
  uint16_t Command = 0;
};

// The items that apply while the help context lies in Min..Max.
struct TStatusDef {
  TStatusDef(uint16_t min, uint16_t max, TStatusItem* items = nullptr, TStatusDef* next = nullptr)
      : Next(next), Min(min), Max(max), Items(items) {}
  ~TStatusDef();
  TStatusDef(const TStatusDef&) = delete;
  TStatusDef& operator=(const TStatusDef&) = delete;

  TStatusDef* Next = nullptr;  // owned
  uint16_t Min = 0;
  uint16_t Max = 0;
  TStatusItem* Items = nullptr;  // owned
};

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, TStatusDef* defs);
  // Stream layout after the view's fields: u16 number of definitions, then per definition
  // u16 Min, u16 Max, u16 number of items and per item str text, u16 key code, u16 command.
  // Counts are checked against the bytes left (and kMaxStatusEntries); a damaged stream sets
  // stReadError and leaves no definitions.
  explicit TStatusLine(TStream& s);
  ~TStatusLine() override;

  TStatusItem* Items = nullptr;  // the items of the definition in force (borrowed)
  TStatusDef* Defs = nullptr;    // owned

  void Draw() override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // The hint shown right of the items for a help context (none by default).
  virtual std::string Hint(uint16_t helpCtx);
  // Chooses the items for the focused view's help context and redraws when that changed.
  void Update();
  // The help context the items were last chosen for.
  uint16_t HelpContext() const { return helpCtx_; }
  // The columns from the left edge that Draw fills with the shown items and the hint; the rest
  // of the row is blank (views placed there, such as a memory display, cover nothing of them).
  int UsedWidth();
  // The shown item at a point of the view, nullptr for none.
  TStatusItem* ItemAt(TPoint local);

  uint16_t StreamType() const override { return 42; }
  void Store(TStream& s) const override;

  static constexpr int kMaxStatusEntries = 1024;

 private:
  void FindItems();
  uint16_t helpCtx_ = hcNoContext;
  TStatusItem* pressed_ = nullptr;  // the item held down with the mouse
};
