// TColorDialog: the framework's colour dialog. The user picks a group and an item (one palette
// entry) and sets its foreground and background colour, or on a monochrome screen one of four
// attributes; a sample shows the result. The dialog edits its own copy of the palette.
//
// Data record (DataSize 1 + the palette's length): a length byte L, then L attributes, the
// palette as the framework writes a string. SetData takes a palette and focuses the group and
// items remembered from the last confirmed use (tv/colordlg/color_indexes.h); GetData gives the
// edited palette and remembers the focused group and items.
#pragma once

#include <string>

#include "tv/colordlg/color_groups.h"
#include "tv/colordlg/color_indexes.h"
#include "tv/dialogs/nav_dialog.h"

class TColorDisplay;
class TColorGroupList;
class TColorItemList;
class TColorSelector;
class TMonoSelector;
class TLabel;

class TColorDialog : public TNavDialog {
 public:
  // palette: the attributes to edit (may be empty; SetData gives them later).
  TColorDialog(std::string_view palette, TColorGroups groups);
  // Stream form: the dialog's, then the sample, the group list, the foreground label and
  // selector, the background label and selector, the monochrome label and selector as subview
  // indexes. The palette is not stored; SetData gives it.
  explicit TColorDialog(TStream& s);

  std::string Pal;  // the palette being edited
  TColorDisplay* Display = nullptr;
  TColorGroupList* Groups = nullptr;
  TColorItemList* Items = nullptr;
  TLabel* ForLabel = nullptr;
  TColorSelector* ForSel = nullptr;
  TLabel* BakLabel = nullptr;
  TColorSelector* BakSel = nullptr;
  TLabel* MonoLabel = nullptr;
  TMonoSelector* MonoSel = nullptr;
  uint8_t GroupIndex = 0;  // the group focused when the indexes were last set

  // The focused group and each group's focused item.
  void GetIndexes(TColorIndexes& indexes) const;
  void SetIndexes(const TColorIndexes& indexes);

  void HandleEvent(TEvent& event) override;

  uint32_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  uint16_t StreamType() const override;
  void Store(TStream& s) const override;

 private:
  // Shows the monochrome or the colour selectors, as the screen's palette kind asks.
  void ShowSelectors();
};
