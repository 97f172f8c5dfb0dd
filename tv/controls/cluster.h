// TCluster: a group of items (check boxes or radio buttons) in one view. Items fill a column
// from the top row down, then the next column begins. Up and Down move the selection through
// the items, Left and Right by a column, Space presses the selected item, an item's hot key
// (Alt+letter, or the letter while the cluster is focused or no other control took it)
// selects and presses it; a click presses the item under the mouse. Items whose bit in
// EnableMask is clear are disabled: they are skipped and cannot be pressed.
//
// The cursor keys and Space act only while the cluster is its owner's focused view and the
// owner is in its focused phase (not in pre- or post-processing), so each key acts once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tv/views/view.h"

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> items);
  // Stream form: the view's fields, Value (32-bit), Sel (16-bit), EnableMask (32-bit), the
  // number of items (16-bit) and each item's text.
  explicit TCluster(TStream& s);

  uint32_t Value = 0;         // the marks: a bit set or an item number
  int Sel = 0;                // the selected item
  uint32_t EnableMask = ~0u;  // bit i set: item i (below 32) can be used
  std::vector<std::string> Strings;

  virtual bool Mark(int item);
  // 0 or 1: which of the two marker characters the item shows.
  virtual uint8_t MultiMark(int item);
  virtual void Press(int item);
  // The selection moved to item.
  virtual void MovedTo(int item);
  bool ButtonState(int item) const;
  void SetButtonState(uint32_t mask, bool enable);

  // First column of item's column, and its row.
  virtual int Column(int item) const;
  int Row(int item) const;
  // The item at a point of the view, -1 for none.
  int FindSel(TPoint p) const;

  // Draws the items with the five-character icon (its centre replaced by the marker of
  // MultiMark) in front of each text.
  void DrawBox(std::string_view icon, char32_t marker);
  void DrawMultiBox(std::string_view icon, std::u32string_view markers);

  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;

  // Data record: Value as a 16-bit number.
  uint32_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

 protected:
  void MoveSel(int item);
  // True when arrow keys and Space are this cluster's to handle now.
  bool OwnsFocusedKeys() const;
};
