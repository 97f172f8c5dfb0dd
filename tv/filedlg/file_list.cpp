/*
 * Fills the list from a directory and tells the owner about focus and choice through broadcasts
 * that carry a pointer to the entry concerned. Reading a directory swaps in a whole new collection
 * and then announces either its first entry or a blank record, so the owner hears of the new
 * listing in both cases. The typed-search key and the blank record are members because their
 * addresses are handed out.
 */
#include "tv/filedlg/file_list.h"

#include <memory>

#include "tv/filedlg/file_dialog_ids.h"
#include "tv/platform/key_codes.h"
#include "tv/platform/text_rule.h"
#include "tv/views/group.h"

TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar, int numCols)
    : TSortedListBox(bounds, numCols, scrollBar) {}

TFileList::TFileList(TStream& s) : TSortedListBox(s) {}

uint16_t TFileList::StreamType() const {
  return kStreamFileList;
}

TFileCollection* TFileList::FileCollection() const {
  return dynamic_cast<TFileCollection*>(List());
}

bool TFileList::ReadDirectory(std::string_view dir, std::string_view mask) {
  auto list = std::make_unique<TFileCollection>(16, 16);
  const bool ok = ::ReadDirectory(*list, dir, mask);
  NewList(std::move(list));
  if (Range > 0) {
    // FocusItem sends the broadcast itself; an empty listing has no item to focus, so the other
    // branch sends its own.
    FocusItem(0);
  } else {
    noFile_ = TSearchRec{};
    Message(Owner, evBroadcast, cmFileFocused, &noFile_);
  }
  DrawView();
  return ok;
}

std::string TFileList::GetText(int item, int maxLen) {
  const TFileCollection* list = FileCollection();
  const TSearchRec* rec = list ? list->RecAt(item) : nullptr;
  if (!rec) return {};
  std::string text = rec->Name;
  if (rec->IsDirectory()) text += '/';
  // The list shows maxLen - 2 characters of a column; a longer name ends in "…" there, so that
  // a cut name is not taken for another file's.
  const int shown = maxLen - 2;
  // With maxLen 14, shown is 12, and a 20-character name keeps 11 characters plus the "…".
  // Stepping by decoded characters keeps the cut from splitting a UTF-8 sequence.
  if (shown >= 2 && DisplayLength(text) > static_cast<size_t>(shown)) {
    size_t end = 0;
    char32_t ch;
    for (int i = 0; i < shown - 1; ++i) end += DecodeDisplayChar(text, end, ch);
    text = text.substr(0, end) + "…";
  }
  return text;
}

void TFileList::FocusItem(int item) {
  TSortedListBox::FocusItem(item);
  if (const TFileCollection* list = FileCollection(); list && list->RecAt(item))
    Message(Owner, evBroadcast, cmFileFocused, list->RecAt(item));
}

void TFileList::SelectItem(int item) {
  if (const TFileCollection* list = FileCollection(); list && list->RecAt(item))
    Message(Owner, evBroadcast, cmFileDoubleClicked, list->RecAt(item));
}

const void* TFileList::GetKey(const std::string& prefix) {
  // Starting from a blank record drops the directory attribute of an earlier search. The returned
  // pointer refers to this member, so the next call overwrites the key.
  searchKey_ = TSearchRec{};
  searchKey_.Name = prefix;
  if ((SearchShiftState & kb::Shift) != 0 || (!prefix.empty() && prefix.front() == '.'))
    searchKey_.Attr = faDirectory;
  return &searchKey_;
}
