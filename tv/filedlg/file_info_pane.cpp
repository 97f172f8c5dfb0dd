/*
 * Draws two text rows, one worked out from the owning dialog at each drawing and one from a copied
 * search record that HandleEvent replaces when the list announces a new focus.
 */
#include "tv/filedlg/file_info_pane.h"

#include "tv/filedlg/file_dialog.h"
#include "tv/filedlg/file_dialog_ids.h"
#include "tv/filedlg/file_info_text.h"
#include "tv/platform/host_path.h"

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) {
  EventMask |= evBroadcast;
}

TFileInfoPane::TFileInfoPane(TStream& s) : TView(s) {}

uint16_t TFileInfoPane::StreamType() const {
  return kStreamFileInfoPane;
}

std::string_view TFileInfoPane::GetPalette() const {
  static const char palette[] = {30};  // the dialog's info pane colour
  return {palette, 1};
}

std::string TFileInfoPane::ListedPath() const {
  const auto* dialog = dynamic_cast<const TFileDialog*>(Owner);
  if (!dialog) return {};
  return ExpandFileName(dialog->Directory + dialog->WildCard);
}

std::string TFileInfoPane::EntryLine() const {
  return FileInfoLine(FileBlock);
}

void TFileInfoPane::Draw() {
  const uint8_t color = MapColor(1);
  TDrawBuffer b(Size.x);
  for (int y = 0; y < Size.y; ++y) {
    // Blanking the row first removes leftovers of longer text and leaves rows beyond the second
    // empty.
    b.MoveChar(0, U' ', color, Size.x);
    if (y == 0)
      b.MoveStr(1, ListedPath(), color);
    else if (y == 1)
      b.MoveStr(0, EntryLine(), color);
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TFileInfoPane::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmFileFocused &&
      event.Message.InfoPtr) {
    // Copied because a new listing frees the list's records, while this pane may be redrawn later.
    FileBlock = *static_cast<const TSearchRec*>(event.Message.InfoPtr);
    DrawView();
  }
}
