/*
 * Shows the strings of a collection that belongs either to the caller or to the list box. list_ is
 * the collection on view and owned_ is set just when the list box must free it; the two NewList
 * forms and the stream constructor keep them in step. SetData goes through NewList as well, so it
 * drops an owned list when given another one.
 */
#include "tv/dialogs/list_box.h"

#include <algorithm>
#include <cstring>

#include "tv/controls/control_text.h"
#include "tv/controls/nested_object.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/collection.h"
#include "tv/objects/stream.h"
#include "tv/objects/string_collection.h"

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar)
    : TNavListViewer(bounds, numCols, nullptr, vScrollBar) {
  SetRange(0);
}

TListBox::TListBox(TStream& s) : TNavListViewer(s) {
  std::unique_ptr<TStreamable> obj = GetNestedObject<TStreamable>(s);
  if (obj && !dynamic_cast<TStringCollection*>(obj.get())) {
    // Only string items can be shown; anything else is a damaged record.
    s.Error(stGetError, 0);
    obj.reset();
  }
  if (obj) {
    owned_.reset(static_cast<TStringCollection*>(obj.release()));
    list_ = owned_.get();
  }
  // The stored range and focus must agree with the list actually read.
  int focused = Focused, top = TopItem;
  // Focus and top were saved beforehand and are put back cut to the last item: a stored focus of 9
  // with 4 items becomes 3.
  SetRange(list_ ? list_->Count() : 0);
  if (Range > 0) {
    Focused = std::min(focused, Range - 1);
    TopItem = std::min(top, Range - 1);
  }
}

TListBox::~TListBox() = default;

void TListBox::Store(TStream& s) const {
  TNavListViewer::Store(s);
  s.Put(dynamic_cast<const TStringCollection*>(list_));
}

int TListBox::StoredRange() const {
  // Without a list the range is passed on unchanged; 0 replaces it just for a list that Store
  // writes as nil.
  return list_ && !dynamic_cast<const TStringCollection*>(list_) ? 0 : Range;
}

uint16_t TListBox::StreamType() const {
  return kListBoxType;
}

void TListBox::NewList(TCollection* list) {
  // Showing the owned list again must not free it, or list_ would point at a deleted collection.
  if (list != owned_.get()) owned_.reset();
  list_ = list;
  SetRange(list ? list->Count() : 0);
  if (Range > 0) FocusItem(0);
  DrawView();
}

void TListBox::NewList(std::unique_ptr<TCollection> list) {
  TCollection* p = list.get();
  // The virtual call lets a derived class react, as TSortedListBox does by clearing its prefix. It
  // also frees the previously owned list, so ownership of the new one is taken afterwards.
  NewList(p);
  owned_ = std::move(list);
}

std::string TListBox::GetText(int item, int maxLen) {
  if (!list_) return {};
  // The cast is unchecked: a collection of other items needs an override of GetText.
  const auto* text = static_cast<const std::string*>(list_->At(item));
  if (!text) return {};
  return std::string(std::string_view(*text).substr(0, AdvanceChars(*text, 0, maxLen)));
}

uint32_t TListBox::DataSize() {
  return sizeof(TListBoxRec);
}

void TListBox::GetData(void* rec) {
  TListBoxRec r;
  r.Items = list_;
  r.Selection = static_cast<uint16_t>(Focused);
  std::memcpy(rec, &r, sizeof r);
}

void TListBox::SetData(const void* rec) {
  TListBoxRec r;
  std::memcpy(&r, rec, sizeof r);
  // NewList moves the focus to the first item, so the index must be applied after it.
  NewList(r.Items);
  FocusItemNum(r.Selection);
  DrawView();
}
