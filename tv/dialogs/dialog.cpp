#include "tv/dialogs/dialog.h"

#include <array>

#include "tv/controls/stream_ids.h"
#include "tv/dialogs/dialog_registration.h"
#include "tv/platform/key_codes.h"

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
