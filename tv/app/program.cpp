/*
 * Feeds events to the root group and keeps the menu bar, desktop and status line fitted to the
 * screen. GetEvent takes a put-back event first, then queued input, and offers keys to the status
 * line before HandleEvent sees them. Dialogs and windows pass through ValidView, which destroys
 * what it rejects. The static view pointers are shared by these methods, and InitViews fills them
 * in an order that InitDesktop depends on.
 */
#include "tv/app/program.h"

#include <algorithm>

#include "tv/app/app_palette.h"
#include "tv/app/desktop.h"
#include "tv/menus/menu_view.h"
#include "tv/menus/status_line.h"
#include "tv/platform/key_codes.h"
#include "tv/views/modal_host.h"
#include "tv/views/screen.h"
#include "tv/views/window.h"

std::string TProgram::Palettes[3] = {DefaultAppPalette(apColor), DefaultAppPalette(apBlackWhite),
                                     DefaultAppPalette(apMonochrome)};

TProgram::TProgram() : TGroup(TRect(0, 0, TScreen::Width(), TScreen::Height())) {
  Application = this;
  // The host is looked up at each call, so the desktop takes over from the program as soon as it
  // exists.
  SetModalHostSource([]() -> TGroup* {
    if (Desktop) return Desktop;
    return Application;
  });
  State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  Options = 0;
  GrowMode = 0;
  ForcedExit = false;
  // During construction this runs TProgram's own version, not an override. The zero size asks for
  // the mode's size.
  SetScreenMode(TScreen::ScreenMode, {0, 0});
}

TProgram::~TProgram() {
  FlushDestroyed();
  // Children go before the statics that point at them are cleared.
  while (!Subviews().empty()) Destroy(First());
  FlushDestroyed();
  Desktop = nullptr;
  MenuBar = nullptr;
  StatusLine = nullptr;
  // A program that is no longer the current one must not clear its successor's registration.
  if (Application == this) {
    Application = nullptr;
    SetModalHostSource(nullptr);
  }
}

void TProgram::InitViews() {
  // A derived constructor may have built the views already; a second pass would insert duplicates.
  if (viewsBuilt_) return;
  viewsBuilt_ = true;
  TRect r = GetExtent();
  StatusLine = InitStatusLine(r);
  if (StatusLine) Insert(StatusLine);
  MenuBar = InitMenuBar(r);
  if (MenuBar) Insert(MenuBar);
  Desktop = InitDesktop(r);
  if (Desktop) Insert(Desktop);
}

TStatusLine* TProgram::InitStatusLine(const TRect& r) {
  return new TStatusLine(
      TRect(r.a.x, r.b.y - 1, r.b.x, r.b.y),
      new TStatusDef(0, 0xFFFF, new TStatusItem("~Alt+X~ Ende", kbAltX, cmQuit)));
}

TMenuView* TProgram::InitMenuBar(const TRect& r) {
  return new TMenuBar(TRect(r.a.x, r.a.y, r.b.x, r.a.y + 1), new TMenu());
}

TDesktop* TProgram::InitDesktop(const TRect& r) {
  // Between the menu bar on the top rows and the status line on the bottom rows; only their
  // heights count, since views read from a resource bring the position they were made at.
  TRect d = r;
  // With 25 rows and one-row bars the desktop spans y 1 to 24, which is 23 rows. A missing bar
  // still leaves its row free.
  d.a.y += MenuBar ? MenuBar->Size.y : 1;
  d.b.y -= StatusLine ? StatusLine->Size.y : 1;
  return new TDesktop(d);
}

void TProgram::Run() {
  InitViews();
  Execute();
}

void TProgram::Idle() {
  if (StatusLine) StatusLine->Update();
  // Changes to the command set only raise a flag, so several of them between two idle calls lead
  // to one broadcast.
  if (CommandSetChanged) {
    Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    CommandSetChanged = false;
  }
}

void TProgram::Flush() {
  if (TScreen::Dirty()) TScreen::Render(this);
}

void TProgram::GetEvent(TEvent& event) {
  // Views marked for destruction are released here, between events, when the previous event has
  // been handled.
  FlushDestroyed();
  if (pending_.What != evNothing) {
    event = pending_;
    pending_.What = evNothing;
  } else {
    TEventQueue* queue = TScreen::Events();
    // First a look without waiting: the screen is drawn only when the queue is empty, so a burst
    // of input is not slowed by a redraw after each event.
    bool got = queue && queue->GetEvent(event, 0);
    if (!got) {
      Flush();
      got = queue && queue->GetEvent(event, IdleWaitMs);
    }
    if (queue && queue->TakeResized()) ScreenResized();
    if (!got) {
      // The caller gets an empty event after a timeout, not the contents of an earlier one.
      event = TEvent{};
      Idle();
    }
  }
  if (StatusLine) {
    bool forStatus = (event.What & evKeyDown) != 0;
    if ((event.What & evMouseDown) && StatusLine->MouseInView(event.Mouse.Where)) {
      // Only when no view in front of the status line takes the click.
      TView* hit = FirstThat(
          [&](TView* v) { return (v->State & sfVisible) && v->MouseInView(event.Mouse.Where); });
      forStatus = hit == StatusLine;
    }
    if (forStatus) StatusLine->HandleEvent(event);
  }
}

void TProgram::PutEvent(TEvent& event) {
  // There is one slot: a second event put back before the next GetEvent replaces the first.
  pending_ = event;
}

std::string_view TProgram::GetPalette() const {
  // An index outside 0 to 2 falls back to the colour palette.
  return Palettes[(AppPalette >= 0 && AppPalette < 3) ? AppPalette : 0];
}

void TProgram::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown) {
    uint16_t code = event.KeyDown.KeyCode;
    // Alt+1..Alt+9 select the window with that number.
    if (code >= kbAlt1 && code <= kbAlt9) {
      TEvent msg;
      msg.What = evBroadcast;
      msg.Message.Command = cmSelectWindowNum;
      // The key codes of neighbouring digits are 0x100 apart: Alt+3 lies 0x200 above Alt+1, which
      // gives 2 + 1 = 3.
      msg.Message.InfoInt = (code - kbAlt1) / 0x100 + 1;
      if (Desktop) Desktop->HandleEvent(msg);
      // A cleared message means that a window took the number. Otherwise the key goes on to the
      // views like any other.
      if (msg.What == evNothing) {
        ClearEvent(event);
        return;
      }
    }
  }
  TGroup::HandleEvent(event);
  // Checked after the group, so a view can take the quit command first.
  if (event.What == evCommand && event.Message.Command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

uint16_t TProgram::ExecuteDialog(TView* p, void* data) {
  uint16_t result = cmCancel;
  if (ValidView(p)) {
    if (data) p->SetData(data);
    result = Desktop ? Desktop->ExecView(p) : ExecView(p);
    // After a cancel the caller's data stays as it was. The view is deleted in either case, so p
    // must not be used after the call.
    if (result != cmCancel && data) p->GetData(data);
    delete p;
  }
  return result;
}

TView* TProgram::ValidView(TView* p) {
  if (!p) return nullptr;
  if (LowMemory()) {
    delete p;
    OutOfMemory();
    return nullptr;
  }
  if (!p->Valid(cmValid)) {
    delete p;
    return nullptr;
  }
  return p;
}

bool TProgram::CanMoveFocus() {
  return !Desktop || Desktop->Valid(cmReleasedFocus);
}

TWindow* TProgram::InsertWindow(TWindow* p) {
  if (!ValidView(p)) return nullptr;
  // Ownership passes in with the call: on failure the window is deleted, and the caller has only
  // the nullptr result.
  if (!CanMoveFocus() || !Desktop) {
    delete p;
    return nullptr;
  }
  Desktop->Insert(p);
  return p;
}

void TProgram::SetScreenMode(uint16_t mode, TPoint size) {
  mode = FixMode(mode);
  TScreen::ScreenMode = mode;
  uint8_t kind = mode & 0xFF;
  AppPalette = kind == smMono ? apMonochrome : kind == smBW80 ? apBlackWhite : apColor;
  // One dimension of zero or less is enough to discard the whole given size.
  if (size.x <= 0 || size.y <= 0) size = ScreenModeSize(mode);
  TScreen::SetLogicalSize(size.x, size.y);
  ScreenResized();
}

void TProgram::ScreenResized() {
  TScreen::UpdateSize();
  TRect r(0, 0, TScreen::Width(), TScreen::Height());
  if (r != GetBounds()) ChangeBounds(r);
  // Relative growth cannot undo a size clamped to nothing; the standard views are placed anew.
  const int w = Size.x, h = Size.y;
  // A bar squeezed to zero rows counts as one row, so it comes back when the screen grows.
  const int menuRows = MenuBar ? std::max(1, MenuBar->Size.y) : 0;
  const int statusRows = StatusLine ? std::max(1, StatusLine->Size.y) : 0;
  if (MenuBar && MenuBar->Owner == this) {
    TRect m(0, 0, w, std::min(h, menuRows));
    MenuBar->Locate(m);
  }
  if (StatusLine && StatusLine->Owner == this) {
    TRect s(0, std::max(0, h - statusRows), w, h);
    StatusLine->Locate(s);
  }
  if (Desktop && Desktop->Owner == this) {
    // On a one-row screen with both bars, top is 1 and bottom is max(1, 0) = 1: the desktop
    // becomes empty instead of getting a negative height.
    const int top = std::min(h, menuRows), bottom = std::max(top, h - statusRows);
    TRect d(0, top, w, bottom);
    Desktop->Locate(d);
  }
  TScreen::Invalidate();
}
