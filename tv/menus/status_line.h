// The status line on the bottom row: key bindings shown and answered from anywhere, and a
// hint, both chosen by the help context of the focused view.
#pragma once

#include <string>

#include "tv/views/view.h"

struct TStatusItem {
  TStatusItem(std::string_view text, uint16_t keyCode, uint16_t command,
              TStatusItem* next = nullptr)
      : Next(next), Text(text), KeyCode(keyCode), Command(command) {}
  ~TStatusItem() { delete Next; }
  TStatusItem(const TStatusItem&) = delete;
  TStatusItem& operator=(const TStatusItem&) = delete;

  TStatusItem* Next = nullptr;  // owned
  std::string Text;             // "~" marks the key name; empty: a binding that is not shown
  uint16_t KeyCode = 0;
  uint16_t Command = 0;
};

// The items that apply while the help context lies in Min..Max.
struct TStatusDef {
  TStatusDef(uint16_t min, uint16_t max, TStatusItem* items = nullptr,
             TStatusDef* next = nullptr)
      : Next(next), Min(min), Max(max), Items(items) {}
  ~TStatusDef() {
    delete Items;
    delete Next;
  }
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

  uint16_t StreamType() const override { return 42; }
  void Store(TStream& s) const override;

 private:
  void FindItems();
  uint16_t shownCtx_ = 0xFFFF;
};
