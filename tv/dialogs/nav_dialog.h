// TNavDialog: the dialog every dialog of the program is made of. While it runs modally it is
// drawn with the cyan dialog palette whatever its Palette field says; otherwise with the
// palette its field selects. Same stream form as TDialog.
#pragma once

#include "tv/dialogs/dialog.h"

class TNavDialog : public TDialog {
 public:
  using TDialog::TDialog;

  std::string_view GetPalette() const override;

  uint16_t StreamType() const override;
};
