/*
 * Builds a window around one file editor and keeps the window's title in step with the editor's.
 * The title is fetched at construction, whenever the frame asks through GetTitle, and on
 * cmUpdateTitle. An editor that is the clipboard changes two things: Close only hides the window,
 * and the title is fixed.
 */
#include "tv/windows/edit_window.h"

#include "tv/editors/editor_keys.h"
#include "tv/editors/file_editor.h"
#include "tv/editors/indicator.h"
#include "tv/objects/stream.h"
#include "tv/objects/streamable.h"
#include "tv/views/frame.h"
#include "tv/views/scroll_bar.h"

namespace {

TFileEditor* MakeFileEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* ind,
                            std::string_view fileName) {
  return new TFileEditor(bounds, h, v, ind, fileName);
}

}  // namespace

TEditWindow::TEditWindow(const TRect& bounds, std::string_view fileName, int16_t number)
    : TEditWindow(bounds, fileName, number, MakeFileEditor) {}

// The bars and the indicator come first because makeEditor takes them as arguments. It must not
// return null: the editor is inserted and asked for its title at once.
TEditWindow::TEditWindow(const TRect& bounds, std::string_view fileName, int16_t number,
                         const TEditorFactory& makeEditor)
    : TNavWindow(bounds, {}, number) {
  Options |= ofTileable;

  TScrollBar* hScrollBar = new TScrollBar(TRect(18, Size.y - 1, Size.x - 2, Size.y));
  hScrollBar->Hide();
  Insert(hScrollBar);

  TScrollBar* vScrollBar = new TScrollBar(TRect(Size.x - 1, 1, Size.x, Size.y - 1));
  vScrollBar->Hide();
  Insert(vScrollBar);

  TIndicator* indicator = new TIndicator(TRect(2, Size.y - 1, 16, Size.y));
  indicator->Hide();
  Insert(indicator);

  TRect r = GetExtent();
  // The editor fills the inside of the frame: (1,1)-(79,24) in an 80x25 window.
  r.Grow(-1, -1);
  Editor = makeEditor(r, hScrollBar, vScrollBar, indicator, fileName);
  Insert(Editor);
  Title = Editor->Title();
}

TEditWindow::TEditWindow(TStream& s) : TNavWindow(s) {
  TView* editor = nullptr;
  GetSubViewPtr(s, &editor);
  // Editor is nullptr if the stored view is no TFileEditor, so the methods below test it.
  Editor = dynamic_cast<TFileEditor*>(editor);
}

void TEditWindow::Store(TStream& s) const {
  TNavWindow::Store(s);
  PutSubViewPtr(s, Editor);
}

void TEditWindow::Close() {
  if (Editor && Editor->IsClipboard()) {
    Hide();
    return;
  }
  TNavWindow::Close();
}

std::string TEditWindow::GetTitle(int maxSize) {
  if (!Editor) return TWindow::GetTitle(maxSize);
  if (Editor->IsClipboard()) return std::string(kClipboardTitle);
  Title = Editor->Title();  // follows a Save As before the frame hears of it
  return TWindow::GetTitle(maxSize);
}

std::string TEditWindow::FrameNote() const {
  if (!Editor || Editor->Buffer.Encoding() == TextEncoding::Utf8) return {};
  return std::string(EncodingName(Editor->Buffer.Encoding()));
}

void TEditWindow::HandleEvent(TEvent& event) {
  TNavWindow::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmUpdateTitle) {
    if (Editor) Title = Editor->Title();
    if (Frame) Frame->DrawView();
    ClearEvent(event);
  }
}

void TEditWindow::SizeLimits(TPoint& min, TPoint& max) {
  TNavWindow::SizeLimits(min, max);
  // At width 23 the horizontal bar, from column 18 to Size.x - 2, still has three columns.
  min.x = 23;
}

void RegisterEditWindow() {
  RegisterType<TEditWindow>(74, "TEditWindow");
  RegisterType<TEditWindow>(TEditWindow::kStreamType, "TEditWindow");
}
