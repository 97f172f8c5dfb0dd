// The colour dialog's two lists: the groups (TColorGroupList) and the items of the focused
// group (TColorItemList). Focusing a group broadcasts cmNewColorItem with the group; the item
// list then shows that group's items and focuses the one the group remembers. Focusing an item
// broadcasts cmSaveColorIndex (InfoInt the item, remembered by the group list for its focused
// group) and cmNewColorIndex (InfoInt the item's palette entry).
#pragma once

#include "tv/colordlg/color_groups.h"
#include "tv/nav/list_viewer.h"

class TColorGroupList : public TNavListViewer {
 public:
  TColorGroupList(const TRect& bounds, TScrollBar* scrollBar, TColorGroups groups);
  // Stream form: the list viewer's, then the number of groups (16-bit) and each group: its
  // name (a string), its item index (8-bit), the number of items (16-bit) and each item's name
  // (a string) and palette entry (8-bit).
  explicit TColorGroupList(TStream& s);

  TColorGroups Groups;

  int GetNumGroups() const { return static_cast<int>(Groups.size()); }
  int GetGroupIndex(int group) const;
  void SetGroupIndex(int group, int item);

  std::string GetText(int item, int maxLen) override;
  void FocusItem(int item) override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};

class TColorItemList : public TNavListViewer {
 public:
  TColorItemList(const TRect& bounds, TScrollBar* scrollBar, std::vector<TColorItem> items);
  // Stream form: the list viewer's, then the number of items (16-bit) and each item's name and
  // palette entry.
  explicit TColorItemList(TStream& s);

  std::vector<TColorItem> Items;  // the focused group's items

  std::string GetText(int item, int maxLen) override;
  void FocusItem(int item) override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;
};

// Item lists in their stream form (shared by both lists).
void StoreColorItems(TStream& s, const std::vector<TColorItem>& items);
std::vector<TColorItem> LoadColorItems(TStream& s);
