/*
 * Adds type-ahead to the list box. HandleEvent lets the base class act first, then grows or
 * shortens search_ and looks it up with the key from GetKey. Draw places the cursor behind the
 * matched part, and a new list or a focus change from elsewhere empties the prefix.
 */
#include "tv/dialogs/sorted_list_box.h"

#include "tv/controls/control_text.h"
#include "tv/controls/stream_ids.h"
#include "tv/objects/sorted_collection.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"

TSortedListBox::TSortedListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar)
    : TListBox(bounds, numCols, vScrollBar) {
  ShowCursor();
}

TSortedListBox::TSortedListBox(TStream& s) : TListBox(s) {}

uint16_t TSortedListBox::StreamType() const {
  return kSortedListBoxType;
}

const void* TSortedListBox::GetKey(const std::string& prefix) {
  // Kept in a member so that the returned pointer outlives the call; the next GetKey changes what
  // it points at.
  key_ = prefix;
  return &key_;
}

void TSortedListBox::NewList(TCollection* list) {
  TListBox::NewList(list);
  search_.clear();
}

void TSortedListBox::Draw() {
  // The base Draw must come first: the prefix length is added to the cursor position it leaves.
  TListBox::Draw();
  // The cursor stands behind the part of the focused item that was typed.
  if (!search_.empty()) Cursor.x += static_cast<int>(DisplayLength(search_));
}

void TSortedListBox::HandleEvent(TEvent& event) {
  // Compared after the base class has run, to notice a focus it moved. The search's own FocusItem
  // comes later and so doesn't clear the prefix.
  const int oldFocused = Focused;
  TListBox::HandleEvent(event);
  if (oldFocused != Focused ||
      (event.What == evBroadcast && event.Message.Command == cmReleasedFocus &&
       event.Message.InfoPtr == this)) {
    search_.clear();
  }
  if (event.What != evKeyDown) return;
  const bool back = event.KeyDown.KeyCode == kbBack;
  const char32_t ch = TypedChar(event.KeyDown);
  if (!back && ch == 0) return;
  auto* sorted = dynamic_cast<TSortedCollection*>(List());
  if (!sorted) return;
  const std::string old = search_;
  if (back) {
    if (search_.empty()) return;
    search_.erase(PrevCharPos(search_, search_.size()));
  } else {
    if (search_.empty()) SearchShiftState = ShiftState();
    search_ += EncodeUtf8(ch);
  }
  int found = 0;
  sorted->Search(GetKey(search_), found);
  if (!search_.empty()) {
    // Search yields a position even without an exact match, so the item there is checked for the
    // prefix.
    if (found < Range && GetText(found, 255).starts_with(search_)) {
      if (found != Focused) FocusItem(found);
    } else {
      search_ = old;
    }
  }
  DrawView();
  // A refused letter is still consumed, while a refused digit is left for other views.
  bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
  if (search_ != old || letter || back) ClearEvent(event);
}
