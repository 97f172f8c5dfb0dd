/*
 * Builds the help window by placing a help viewer inside the framework's navigating window, and
 * turns Esc into a close command. Viewer only points at a child that the window holds like its
 * other views. In a stream that child follows the window's own data as a subview reference, so
 * Store and the stream constructor must keep the same order.
 */
#include "tv/windows/help_window.h"

#include "tv/help/help_file.h"
#include "tv/objects/stream.h"
#include "tv/objects/streamable.h"
#include "tv/platform/key_codes.h"

namespace {
// Frame passive, frame active, frame icon, scroll bar page, scroll bar controls, normal text,
// cross-reference, selected cross-reference: the help block of the application palette.
constexpr char kHelpWindowPalette[] = "\x80\x81\x82\x83\x84\x85\x86\x87";
constexpr const char* kHelpWindowTitle = "Hilfe";
}  // namespace

THelpWindow::THelpWindow(std::unique_ptr<THelpFile> file, uint16_t context)
    : THelpWindow(Bounds, std::move(file), context) {}

THelpWindow::THelpWindow(const TRect& bounds, std::unique_ptr<THelpFile> file, uint16_t context)
    : TNavWindow(bounds, kHelpWindowTitle, wnNoNumber) {
  TScrollBar* vBar = StandardScrollBar(true, true);
  TScrollBar* hBar = StandardScrollBar(false, true);
  TRect r = GetExtent();
  // One cell is taken off each side to leave the frame free: the default 70 x 15 window gives a 68
  // x 13 page.
  r.Grow(-1, -1);
  Viewer = new THelpViewer(r, hBar, vBar, std::move(file), context);
  Insert(Viewer);
}

THelpWindow::THelpWindow(TStream& s) : TNavWindow(s) {
  TView* viewer = nullptr;
  GetSubViewPtr(s, &viewer);
  // Viewer becomes nullptr when the loaded child is of another class.
  Viewer = dynamic_cast<THelpViewer*>(viewer);
}

void THelpWindow::Store(TStream& s) const {
  TNavWindow::Store(s);
  PutSubViewPtr(s, Viewer);
}

std::string_view THelpWindow::GetPalette() const {
  return {kHelpWindowPalette, 8};
}

void THelpWindow::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) {
    // The event is rewritten before the base handler runs, so the same call already treats Esc as
    // cmClose.
    event.SetCommand(cmClose, this);
  }
  TNavWindow::HandleEvent(event);
  // Looks at what the base handler left of the event. Only a modal window may end its run here;
  // the event is then used up.
  if (event.What == evCommand && event.Message.Command == cmCancel && (State & sfModal)) {
    EndModal(cmCancel);
    ClearEvent(event);
  }
}

void RegisterHelpWindow() {
  RegisterHelpViewer();
  RegisterType<THelpWindow>(kHelpWindowStreamType, "THelpWindow");
}
