// TFileList: the file dialog's list of one directory's entries (a TFileCollection), in
// columns; directories end in "/". Moving the focus broadcasts cmFileFocused with the entry,
// choosing one (Space, double click) cmFileDoubleClicked. Typing searches the files by name
// (with Shift held, the directories). The list has no data of its own in the dialog's record.
#pragma once

#include <string_view>

#include "tv/dialogs/sorted_list_box.h"
#include "tv/filedlg/file_collection.h"

class TFileList : public TSortedListBox {
 public:
  TFileList(const TRect& bounds, TScrollBar* scrollBar, int numCols = 2);
  explicit TFileList(TStream& s);

  // The entries shown, nullptr before the first ReadDirectory.
  TFileCollection* FileCollection() const;
  // Reads directory dir with mask into a new list, focuses the first entry and broadcasts it
  // (an empty listing broadcasts the all-zero record). Returns false when dir cannot be read.
  bool ReadDirectory(std::string_view dir, std::string_view mask);

  std::string GetText(int item, int maxLen) override;
  void FocusItem(int item) override;
  void SelectItem(int item) override;

  uint32_t DataSize() override { return 0; }
  void GetData(void*) override {}
  void SetData(const void*) override {}

  // The search key for a typed prefix: a file of that name, or a directory when Shift was
  // held as the search began or the prefix begins with '.'.
  const void* GetKey(const std::string& prefix) override;

  uint16_t StreamType() const override;

 private:
  TSearchRec searchKey_;  // the key GetKey hands to the sorted search
  TSearchRec noFile_;     // broadcast for an empty listing
};
