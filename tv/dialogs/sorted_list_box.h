// TSortedListBox: a list box over a sorted collection (a TStringCollection, or a derived
// sorted collection with a GetKey to match) with type-ahead: typed characters extend a search
// prefix and focus the first item that begins with it (a prefix no item begins with is
// refused), Backspace shortens it, and moving the focus otherwise starts a new search. The
// shift state at the start of a search (from the program's shift-state query) is kept in
// SearchShiftState for GetKey.
#pragma once

#include <string>

#include "tv/dialogs/list_box.h"

class TSortedCollection;

class TSortedListBox : public TListBox {
 public:
  TSortedListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar);
  // Stream form: the list box's.
  explicit TSortedListBox(TStream& s);

  uint8_t SearchShiftState = 0;

  // The key Search looks for, made from the prefix typed (the prefix itself by default, as a
  // std::string pointer, the key of string collections).
  virtual const void* GetKey(const std::string& prefix);
  void NewList(TCollection* list) override;
  using TListBox::NewList;

  void Draw() override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;

 protected:
  std::string search_;  // the prefix typed so far
  std::string key_;     // what GetKey points at
};
