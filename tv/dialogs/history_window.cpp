/*
 * Frames a history viewer and gives the opener its result. The constructor builds the viewer
 * through InitViewer and inserts it; after the modal run GetSelection reads the focused entry from
 * it, so the window must still exist at that point.
 */
#include "tv/dialogs/history_window.h"

#include "tv/controls/stream_ids.h"
#include "tv/dialogs/history_viewer.h"
#include "tv/objects/stream.h"
#include "tv/views/scroll_bar.h"

namespace {
// Frame passive, frame active, frame icons, scroll bar page, scroll bar controls, viewer
// normal, viewer selected.
constexpr char kHistoryWindowPalette[] = "\x13\x13\x15\x18\x19\x13\x14";
}  // namespace

THistoryWindow::THistoryWindow(const TRect& bounds, uint8_t historyId)
    : TNavWindow(bounds, "", wnNoNumber) {
  Flags = wfClose;
  TRect r = GetExtent();
  // One cell less on each side keeps the viewer off the frame.
  r.Grow(-1, -1);
  // Called from a constructor, this runs THistoryWindow's own InitViewer even when a derived class
  // overrides it.
  Viewer = InitViewer(r, historyId);
  if (Viewer) Insert(Viewer);
}

THistoryWindow::THistoryWindow(TStream& s) : TNavWindow(s) {
  // The viewer is a subview the base constructor has already read; the stream holds just a
  // reference to it here. A subview of another class leaves Viewer null, which GetSelection
  // answers with an empty string.
  TView* viewer = nullptr;
  GetSubViewPtr(s, &viewer);
  Viewer = dynamic_cast<THistoryViewer*>(viewer);
}

void THistoryWindow::Store(TStream& s) const {
  TNavWindow::Store(s);
  PutSubViewPtr(s, Viewer);
}

uint16_t THistoryWindow::StreamType() const {
  return kHistoryWindowType;
}

THistoryViewer* THistoryWindow::InitViewer(const TRect& bounds, uint8_t historyId) {
  TScrollBar* h = StandardScrollBar(false, true);
  TScrollBar* v = StandardScrollBar(true, true);
  return new THistoryViewer(bounds, h, v, historyId);
}

std::string THistoryWindow::GetSelection() {
  return Viewer ? Viewer->GetText(Viewer->Focused, 255) : std::string();
}

std::string_view THistoryWindow::GetPalette() const {
  return {kHistoryWindowPalette, 7};
}

void THistoryWindow::HandleEvent(TEvent& event) {
  // Tested before the base class gets the press, and only in a modal run.
  if (event.What == evMouseDown && (State & sfModal) && !MouseInView(event.Mouse.Where)) {
    EndModal(cmCancel);
    ClearEvent(event);
    return;
  }
  TNavWindow::HandleEvent(event);
}

TWindow* THistoryWindow::Make(const TRect& bounds, uint8_t historyId) {
  return new THistoryWindow(bounds, historyId);
}
