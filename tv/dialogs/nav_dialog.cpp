/*
 * Chooses the palette at each query, leaving the Palette field itself unchanged.
 */
#include "tv/dialogs/nav_dialog.h"

#include "tv/controls/stream_ids.h"

std::string_view TNavDialog::GetPalette() const {
  return DialogPalette((State & sfModal) ? dpCyanDialog : Palette);
}

uint16_t TNavDialog::StreamType() const {
  return kNavDialogType;
}
