// TDirListBox: the change-directory dialog's tree (tv/filedlg/dir_tree.h). Choosing an entry
// (Space, double click) focuses it and sends cmChDirSelect with the list box as info to the
// owner, which takes the focused entry. Getting or losing the focus broadcasts cmDirSelection
// (InfoInt 1 or 0), so the dialog can make its change button the default while the tree is in
// use.
#pragma once

#include <string>

#include "tv/dialogs/list_box.h"
#include "tv/filedlg/dir_collection.h"

class TDirListBox : public TListBox {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* scrollBar);
  explicit TDirListBox(TStream& s);

  std::string Dir;  // the directory whose tree is shown, with a trailing '/'

  TDirCollection* DirCollection() const;
  // Shows the tree of dir and focuses dir's own entry.
  void NewDirectory(const std::string& dir);

  std::string GetText(int item, int maxLen) override;
  bool IsSelected(int item) override;
  void SelectItem(int item) override;
  void SetState(uint16_t state, bool enable) override;

  uint32_t DataSize() override { return 0; }
  void GetData(void*) override {}
  void SetData(const void*) override {}

  uint16_t StreamType() const override;

 private:
  int current_ = 0;  // the entry of Dir itself
};
