// Menu views: the bar across the top of the screen and the boxes that drop from it.
//
// The bar is a pre-processing view of the program: F10 (or the command cmMenu) and Alt with
// the hot letter of a bar entry open it from anywhere, and the hot key of any entry posts the
// entry's command when that command is enabled. While a menu runs, its boxes are inserted in
// front of everything in the bar's owner and the whole walk (keys and mouse) is one modal loop
// of the view that was opened; the chosen command is then posted as an evCommand event.
//
// Colours (the palette maps to the application palette's menu entries 2 to 7): 1 normal,
// 2 disabled, 3 hot letter, 4 selected, 5 selected disabled, 6 selected hot letter.
#pragma once

#include "tv/menus/menu.h"
#include "tv/views/view.h"

class TMenuSession;

class TMenuView : public TView {
 public:
  // A view without a parent menu owns its menu; boxes opened from a parent borrow it.
  TMenuView(const TRect& bounds, TMenu* menu = nullptr, TMenuView* parent = nullptr);
  // Reads the view and its menu (it owns the menu read); see StoreMenu for the layout.
  explicit TMenuView(TStream& s);
  ~TMenuView() override;

  TMenuView* ParentMenu = nullptr;
  TMenu* Menu = nullptr;         // owned when OwnsMenu
  TMenuItem* Current = nullptr;  // the highlighted item
  bool OwnsMenu = false;

  // Runs the menu modally: keys and mouse move the highlight, open submenus; returns the
  // command chosen or 0. The view must be inserted in a group (the boxes go there).
  uint16_t Execute() override;
  // The enabled item whose hot letter is ch (case ignored), nullptr for none.
  TMenuItem* FindItem(char32_t ch);
  // Position of item in this view (for the mouse and for placing submenus); empty when the
  // item is not shown.
  virtual TRect GetItemRect(TMenuItem* item);
  // The item at a point of the view (separators included), nullptr for none.
  TMenuItem* ItemAt(TPoint local);
  // While the menu runs: the help context of the highlighted item of the innermost open box.
  uint16_t GetHelpCtx() override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // The item anywhere in the menu tree whose hot key is keyCode (separators and submenu
  // entries are never hot keys), nullptr for none.
  TMenuItem* HotKey(uint16_t keyCode);
  virtual TMenuView* NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parent);
  // Enables and disables items by the program's command set; true when anything changed.
  bool UpdateMenu(TMenu* menu);
  // True for a view whose items stand side by side (the bar).
  virtual bool Horizontal() const { return false; }
  // True while this view runs its menu (Execute).
  bool Running() const { return session_ != nullptr; }

  // An item can be chosen or opened: not a separator, not disabled, and a command that is
  // enabled in the program.
  static bool ItemEnabled(const TMenuItem* item);

  void Store(TStream& s) const override;

 protected:
  // Runs Execute modally in the owner, then posts the command chosen (if it is enabled).
  // start, when not evNothing, is handled as the first event of the walk.
  void OpenMenu(const TEvent* start);

 private:
  friend class TMenuSession;
  TMenuSession* session_ = nullptr;  // the running walk, while this view runs it
  TMenuView* openBox_ = nullptr;     // the box open below this one while a menu runs
  TEvent startEvent_;                // the event that opened the menu (handled first)
};

// The menu bar: its items side by side on one row, each shown as " name ".
class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu* menu);
  explicit TMenuBar(TStream& s);

  void Draw() override;
  TRect GetItemRect(TMenuItem* item) override;
  bool Horizontal() const override { return true; }
  uint16_t StreamType() const override { return 40; }
};

// A pull-down box: a single-line frame, one row per item, key texts right-aligned, separators
// as a line across, a "►" after entries that open a submenu.
class TMenuBox : public TMenuView {
 public:
  // The box keeps the bounds given; MenuSize tells what the menu needs.
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parent);
  explicit TMenuBox(TStream& s);

  void Draw() override;
  TRect GetItemRect(TMenuItem* item) override;
  uint16_t StreamType() const override { return 41; }

  // Width and height a box needs for menu, frame included.
  static TPoint MenuSize(const TMenu* menu);
};
