// Menu views: the bar across the top of the screen and the boxes that drop from it.
#pragma once

#include "tv/menus/menu.h"
#include "tv/views/view.h"

class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, TMenu* menu = nullptr, TMenuView* parent = nullptr);
  explicit TMenuView(TStream& s);
  ~TMenuView() override;

  TMenuView* ParentMenu = nullptr;
  TMenu* Menu = nullptr;        // owned by the top-level view (the bar); boxes only borrow
  TMenuItem* Current = nullptr;  // the highlighted item
  bool OwnsMenu = false;

  // Runs the menu modally: keys and mouse move the highlight, open submenus; returns the
  // command chosen or 0.
  uint16_t Execute() override;
  // The item whose hot letter is ch (case ignored), nullptr for none.
  TMenuItem* FindItem(char32_t ch);
  // Position of item in this view (for the mouse and for placing submenus).
  virtual TRect GetItemRect(TMenuItem* item);
  uint16_t GetHelpCtx() override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // The item anywhere in the menu tree whose hot key is keyCode.
  TMenuItem* HotKey(uint16_t keyCode);
  virtual TMenuView* NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parent);
  // Enables and disables items by the program's command set; true when anything changed.
  bool UpdateMenu(TMenu* menu);

  void Store(TStream& s) const override;
};

class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu* menu);
  explicit TMenuBar(TStream& s);

  void Draw() override;
  TRect GetItemRect(TMenuItem* item) override;
  uint16_t StreamType() const override { return 40; }
};

class TMenuBox : public TMenuView {
 public:
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent);
  explicit TMenuBox(TStream& s);

  void Draw() override;
  TRect GetItemRect(TMenuItem* item) override;
  uint16_t StreamType() const override { return 41; }
};
