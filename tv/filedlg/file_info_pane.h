// TFileInfoPane: the file dialog's information rows. Row 0 shows the directory and mask being
// listed, row 1 the file list's focused entry (kept up to date by the cmFileFocused
// broadcast); before any entry was focused the entry is all zero and row 1 stays blank.
#pragma once

#include <string>

#include "tv/filedlg/file_collection.h"
#include "tv/views/view.h"

class TFileInfoPane : public TView {
 public:
  explicit TFileInfoPane(const TRect& bounds);
  explicit TFileInfoPane(TStream& s);

  TSearchRec FileBlock;  // the focused entry

  void Draw() override;
  std::string_view GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  uint16_t StreamType() const override;

 protected:
  // The expanded directory + mask of the owning file dialog (empty outside one).
  std::string ListedPath() const;
  // The text of row 1.
  virtual std::string EntryLine() const;
};
