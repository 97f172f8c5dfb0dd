// TListViewer: a list of Range items in one or more columns, with an optional horizontal and
// vertical scroll bar. One item has the focus (Focused); Up, Down, PgUp, PgDn, Home, End,
// Ctrl+PgUp and Ctrl+PgDn move it (Left and Right by a column when there are several), a click
// focuses the item under the mouse, and Space or a double click selects it: SelectItem
// broadcasts cmListItemSelected with the viewer as info to the owner.
#pragma once

#include <string>

#include "tv/controls/peer_links.h"
#include "tv/views/view.h"

class TScrollBar;

class TListViewer : public TView {
 public:
  TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
  // Stream form: the view's fields, HScrollBar and VScrollBar as peer view indexes, NumCols
  // (16-bit), TopItem, Focused and Range (32-bit each).
  explicit TListViewer(TStream& s);

  TScrollBar* HScrollBar = nullptr;
  TScrollBar* VScrollBar = nullptr;
  int NumCols = 1;
  int TopItem = 0;  // first item shown
  int Focused = 0;
  int Range = 0;  // number of items

  // The text of item, at most maxLen characters.
  virtual std::string GetText(int item, int maxLen);
  virtual bool IsSelected(int item);
  virtual void SelectItem(int item);
  virtual void FocusItem(int item);
  // FocusItem with item clamped to the range (nothing when the list is empty).
  void FocusItemNum(int item);
  void SetRange(int range);

  void ChangeBounds(const TRect& bounds) override;
  void Draw() override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

  // Shown in the first row of an empty list.
  static constexpr std::string_view kEmptyText = "<leer>";

 protected:
  void UpdateScrollSteps();
  // The number of items the stored form holds (Store keeps TopItem and Focused inside it): the
  // range, unless a derived class does not store its items.
  virtual int StoredRange() const { return Range; }
  // bar, or nullptr when it has left the viewer's owner.
  TScrollBar* LiveBar(TScrollBar* bar) const;

 private:
  TPeerLinks peers_;
};
