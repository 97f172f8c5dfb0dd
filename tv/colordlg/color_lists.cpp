/*
 * Keeps two list views in step by broadcasts through their owner. Focusing a group hands its
 * TColorGroup to the item list, which copies the items and focuses the remembered one. That focus
 * sends back the item's position, which the group list stores, and its palette entry. The exchange
 * runs nested inside the first FocusItem call, so each list must be up to date before it
 * broadcasts. In streams a count precedes the entries, and a failed load leaves the list empty.
 */
#include "tv/colordlg/color_lists.h"

#include "tv/colordlg/color_dialog_ids.h"
#include "tv/objects/stream.h"
#include "tv/views/group.h"

namespace {
void Broadcast(TView* from, uint16_t command, long value) {
  if (!from->Owner) return;
  TEvent e;
  e.What = evBroadcast;
  e.Message.Command = command;
  e.Message.InfoPtr = from;
  e.Message.InfoInt = value;
  from->Owner->HandleEvent(e);
}
}  // namespace

void StoreColorItems(TStream& s, const std::vector<TColorItem>& items) {
  s.WriteU16(static_cast<uint16_t>(items.size()));
  for (const TColorItem& item : items) {
    s.WriteStr(item.Name);
    s.WriteU8(item.Index);
  }
}

std::vector<TColorItem> LoadColorItems(TStream& s) {
  std::vector<TColorItem> items;
  const uint16_t count = s.ReadU16();
  // Every item takes at least two bytes.
  if (count > s.Remaining() / 2) {
    s.Error(stReadError, 0);
    return items;
  }
  for (uint16_t i = 0; i < count && s.Status == stOk; ++i) {
    TColorItem item;
    item.Name = s.ReadStr();
    item.Index = s.ReadU8();
    items.push_back(std::move(item));
  }
  // A partly read list is dropped, so the caller gets either the complete list or an empty one.
  if (s.Status != stOk) items.clear();
  return items;
}

// ---- TColorGroupList ----

TColorGroupList::TColorGroupList(const TRect& bounds, TScrollBar* scrollBar, TColorGroups groups)
    : TNavListViewer(bounds, 1, nullptr, scrollBar), Groups(std::move(groups)) {
  EventMask |= evBroadcast;
  SetRange(GetNumGroups());
}

TColorGroupList::TColorGroupList(TStream& s) : TNavListViewer(s) {
  const uint16_t count = s.ReadU16();
  // A group takes at least 4 bytes: name length, item index and a 16-bit item count. With 39 bytes
  // left a count of 10 is refused, as 39 / 4 = 9.
  if (count > s.Remaining() / 4) {
    s.Error(stReadError, 0);
  } else {
    for (uint16_t i = 0; i < count && s.Status == stOk; ++i) {
      TColorGroup group;
      group.Name = s.ReadStr();
      group.Index = s.ReadU8();
      group.Items = LoadColorItems(s);
      Groups.push_back(std::move(group));
    }
  }
  if (s.Status != stOk) Groups.clear();
  SetRange(GetNumGroups());
}

uint16_t TColorGroupList::StreamType() const {
  return kStreamColorGroupList;
}

void TColorGroupList::Store(TStream& s) const {
  TNavListViewer::Store(s);
  s.WriteU16(static_cast<uint16_t>(Groups.size()));
  for (const TColorGroup& group : Groups) {
    s.WriteStr(group.Name);
    s.WriteU8(group.Index);
    StoreColorItems(s, group.Items);
  }
}

int TColorGroupList::GetGroupIndex(int group) const {
  return group >= 0 && group < GetNumGroups() ? Groups[group].Index : 0;
}

void TColorGroupList::SetGroupIndex(int group, int item) {
  if (group >= 0 && group < GetNumGroups()) Groups[group].Index = static_cast<uint8_t>(item);
}

std::string TColorGroupList::GetText(int item, int maxLen) {
  return item >= 0 && item < GetNumGroups() ? Groups[item].Name : std::string();
}

void TColorGroupList::FocusItem(int item) {
  // The base call must come first: the item list answers the broadcast below with cmSaveColorIndex
  // before Message returns, and HandleEvent stores that under Focused. With the old group still
  // focused, its remembered item would be overwritten.
  TNavListViewer::FocusItem(item);
  if (item >= 0 && item < GetNumGroups() && Owner)
    Message(Owner, evBroadcast, cmNewColorItem, &Groups[item]);
}

void TColorGroupList::HandleEvent(TEvent& event) {
  TNavListViewer::HandleEvent(event);
  // InfoInt is a position in the item list, not a palette entry.
  if (event.What == evBroadcast && event.Message.Command == cmSaveColorIndex)
    SetGroupIndex(Focused, static_cast<int>(event.Message.InfoInt));
}

// ---- TColorItemList ----

TColorItemList::TColorItemList(const TRect& bounds, TScrollBar* scrollBar,
                               std::vector<TColorItem> items)
    : TNavListViewer(bounds, 1, nullptr, scrollBar), Items(std::move(items)) {
  EventMask |= evBroadcast;
  SetRange(static_cast<int>(Items.size()));
}

// The base class reads its part before Items is initialised, which matches the order Store writes.
TColorItemList::TColorItemList(TStream& s) : TNavListViewer(s), Items(LoadColorItems(s)) {
  SetRange(static_cast<int>(Items.size()));
}

uint16_t TColorItemList::StreamType() const {
  return kStreamColorItemList;
}

void TColorItemList::Store(TStream& s) const {
  TNavListViewer::Store(s);
  StoreColorItems(s, Items);
}

std::string TColorItemList::GetText(int item, int maxLen) {
  return item >= 0 && item < static_cast<int>(Items.size()) ? Items[item].Name : std::string();
}

void TColorItemList::FocusItem(int item) {
  TNavListViewer::FocusItem(item);
  // An empty list still gets focus calls; it has no item to announce.
  if (item < 0 || item >= static_cast<int>(Items.size())) return;
  Broadcast(this, cmSaveColorIndex, item);
  Broadcast(this, cmNewColorIndex, Items[item].Index);
}

void TColorItemList::HandleEvent(TEvent& event) {
  TNavListViewer::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmNewColorItem &&
      event.Message.InfoPtr) {
    const auto* group = static_cast<const TColorGroup*>(event.Message.InfoPtr);
    // Copied, so the list keeps no pointer into the sender's groups.
    Items = group->Items;
    // The new range is set before the focus moves, since the remembered position refers to the new
    // items, not the old ones.
    SetRange(static_cast<int>(Items.size()));
    FocusItemNum(group->Index);
    DrawView();
  }
}
