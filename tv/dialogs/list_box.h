// TListBox: a list viewer (a navigating one) that shows the items of a collection of
// std::string items (a TStringCollection, or any collection whose items are std::string;
// other item types need a derived GetText).
//
// Data record (TListBoxRec): a pointer to the collection and the focused item's index.
// SetData shows the collection given (which stays the caller's: it must outlive the list box's
// use of it, and the list box never frees it) and focuses the index; GetData gives the
// collection shown and the focused index.
//
// Stream form: the navigating list viewer's, then the collection (a string collection, or nil).
// A list of other items is stored as nil, the viewer as one without items. A collection read
// from a stream belongs to the list box.
#pragma once

#include <cstdint>
#include <memory>

#include "tv/nav/list_viewer.h"

class TCollection;

struct TListBoxRec {
  TCollection* Items = nullptr;
  uint16_t Selection = 0;
};

class TListBox : public TNavListViewer {
 public:
  TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar);
  explicit TListBox(TStream& s);
  ~TListBox() override;

  TCollection* List() const { return list_; }
  // Shows list (not owned; nullptr for none) from its first item.
  virtual void NewList(TCollection* list);
  // Shows list and owns it.
  void NewList(std::unique_ptr<TCollection> list);

  std::string GetText(int item, int maxLen) override;

  uint32_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

 protected:
  // Only a string collection is stored; a list of other items (a directory listing) is read
  // again by the list box's owner, so the stored form holds no items.
  int StoredRange() const override;

 private:
  TCollection* list_ = nullptr;
  std::unique_ptr<TCollection> owned_;  // set when the list box owns list_
};
