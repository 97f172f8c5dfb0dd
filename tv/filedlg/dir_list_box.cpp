/*
 * Shows a directory tree as a list and tells its owner about choices and focus changes.
 * NewDirectory builds a fresh collection and marks the entry of the shown directory, and
 * SelectItem reports a choice with cmChDirSelect.
 */
#include "tv/filedlg/dir_list_box.h"

#include <memory>

#include "tv/filedlg/dir_tree.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/platform/host_path.h"
#include "tv/views/group.h"

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* scrollBar)
    : TListBox(bounds, 1, scrollBar) {}

TDirListBox::TDirListBox(TStream& s) : TListBox(s) {}

uint16_t TDirListBox::StreamType() const {
  return kStreamDirListBox;
}

TDirCollection* TDirListBox::DirCollection() const {
  // Null when there is no list or it is of another type, so callers test the result.
  return dynamic_cast<TDirCollection*>(List());
}

void TDirListBox::NewDirectory(const std::string& dir) {
  Dir = WithTrailingSlash(ExpandFileName(dir));
  auto list = std::make_unique<TDirCollection>(16, 16);
  current_ = BuildDirTree(*list, Dir);
  NewList(std::move(list));
  // Comes after NewList, since the index belongs to the new entries.
  FocusItemNum(current_);
  DrawView();
}

std::string TDirListBox::GetText(int item, int maxLen) {
  const TDirCollection* list = DirCollection();
  const TDirEntry* entry = list ? list->EntryAt(item) : nullptr;
  return entry ? entry->DisplayText : std::string();
}

bool TDirListBox::IsSelected(int item) {
  // Marks the shown directory, which stays marked while the focus moves elsewhere.
  return item == current_;
}

void TDirListBox::SelectItem(int item) {
  if (const TDirCollection* list = DirCollection(); list && list->EntryAt(item)) {
    // Focused first, because the dialog reads the chosen entry from Focused while handling the
    // message.
    FocusItemNum(item);
    Message(Owner, evCommand, cmChDirSelect, this);
  }
}

void TDirListBox::SetState(uint16_t state, bool enable) {
  TListBox::SetState(state, enable);
  // Other state changes send no broadcast, nor does a list without an owner.
  if ((state & sfFocused) && Owner) {
    TEvent e;
    e.What = evBroadcast;
    e.Message.Command = cmDirSelection;
    e.Message.InfoPtr = this;
    e.Message.InfoInt = enable ? 1 : 0;
    Owner->HandleEvent(e);
  }
}
