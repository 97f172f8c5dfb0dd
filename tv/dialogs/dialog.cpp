#include "tv/dialogs/dialog.h"

#include <algorithm>
#include <array>

#include "tv/controls/button.h"
#include "tv/controls/stream_ids.h"
#include "tv/dialogs/dialog_registration.h"
#include "tv/platform/key_codes.h"
#include "tv/views/screen.h"

namespace {
// Gray, blue and cyan dialogs use application palette entries 32-63, 64-95 and 96-127.
std::array<char, 32> Block(int first) {
  std::array<char, 32> p{};
  for (int i = 0; i < 32; ++i) p[static_cast<size_t>(i)] = static_cast<char>(first + i);
  return p;
}
const std::array<char, 32> kBlue = Block(64), kCyan = Block(96), kGray = Block(32);
}  // namespace

std::string_view DialogPalette(int16_t kind) {
  const std::array<char, 32>& p = kind == dpBlueDialog   ? kBlue
                                  : kind == dpCyanDialog ? kCyan
                                                         : kGray;
  return {p.data(), p.size()};
}

TDialog::TDialog(const TRect& bounds, std::string_view title)
    : TNavWindow(bounds, title, wnNoNumber) {
  GrowMode = 0;
  Flags = wfMove | wfClose;
  Palette = dpGrayDialog;
  InstallDialogServices();
}

TDialog::TDialog(TStream& s) : TNavWindow(s) {
  InstallDialogServices();
}

uint16_t TDialog::StreamType() const {
  return kDialogType;
}

namespace {
// The origin on one axis for a dialog of length size at origin in an owner of length room,
// whose buttons span [first, last] of the dialog (last < first: none).
int ReachableOrigin(int origin, int size, int room, int first, int last) {
  if (size <= room) return std::clamp(origin, 0, room - size);
  if (last < first) return room - size;
  // As near the owner's start as leaves the last button inside, but never so far that the
  // dialog's end comes before the owner's end.
  return std::max(room - size, std::min(0, room - 1 - last));
}
}  // namespace

void TDialog::KeepButtonsReachable() {
  if (!Owner) return;
  TRect buttons(Size.x, Size.y, -1, -1);  // the rows and columns the buttons cover
  for (TView* v : Subviews()) {
    if (!dynamic_cast<TButton*>(v)) continue;
    const TRect r = v->GetBounds();
    buttons.a.x = std::min(buttons.a.x, r.a.x);
    buttons.a.y = std::min(buttons.a.y, r.a.y);
    buttons.b.x = std::max(buttons.b.x, r.b.x - 1);
    buttons.b.y = std::max(buttons.b.y, r.b.y - 1);
  }
  const TPoint room = Owner->Size;
  const int x = ReachableOrigin(Origin.x, Size.x, room.x, buttons.a.x, buttons.b.x);
  const int y = ReachableOrigin(Origin.y, Size.y, room.y, buttons.a.y, buttons.b.y);
  if (x == Origin.x && y == Origin.y) return;
  // Moved as it is: MoveTo would cut a dialog taller than its owner to the owner's size.
  const TRect moved(x, y, x + Size.x, y + Size.y);
  ChangeBounds(moved);
  TScreen::Invalidate();
}

uint16_t TDialog::Execute() {
  KeepButtonsReachable();
  return TNavWindow::Execute();
}

std::string_view TDialog::GetPalette() const {
  return DialogPalette(Palette);
}

void TDialog::HandleEvent(TEvent& event) {
  TNavWindow::HandleEvent(event);
  if (event.What == evKeyDown) {
    if (event.KeyDown.KeyCode == kbEsc) {
      TEvent e = TEvent::CommandEvent(cmCancel);
      PutEvent(e);
      ClearEvent(event);
    } else if (event.KeyDown.KeyCode == kbEnter) {
      // Sent to this dialog's controls only, so that no other dialog's default button hears.
      ClearEvent(event);
      Message(this, evBroadcast, cmDefault, nullptr);
    }
  } else if (event.What == evCommand) {
    switch (event.Message.Command) {
      case cmOK:
      case cmCancel:
      case cmYes:
      case cmNo:
        if (State & sfModal) {
          EndModal(event.Message.Command);
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  }
}

bool TDialog::Valid(uint16_t command) {
  if (command == cmCancel) return true;
  return TNavWindow::Valid(command);
}
