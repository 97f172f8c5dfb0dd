// The dialog "Maus Optionen": the double-click interval on a scroll bar (1 fast to 20 slow,
// in force while the dialog is open, so that the test field can try it) and the button swap.
#pragma once

#include <cstdint>

#include "tv/controls/static_text.h"
#include "tv/dialogs/nav_dialog.h"

class TScrollBar;

// The scale above the interval's bar; a double click on it switches its colour, so the user
// can try the interval.
class TDoubleClickField : public TStaticText {
 public:
  using TStaticText::TStaticText;

  bool Toggled = false;

  void Draw() override;
  // Entry 1 normal, entry 2 while toggled: the dialog's label colours.
  std::string_view GetPalette() const override;
  // A double click toggles; every mouse press is taken.
  void HandleEvent(TEvent& event) override;
};

class TMouseOptionsDialog : public TNavDialog {
 public:
  TMouseOptionsDialog();

  TScrollBar* DelayBar = nullptr;
  uint16_t OldDelay = 0;  // the interval when the dialog opened; cancel puts it back

  void HandleEvent(TEvent& event) override;
};

// Runs the dialog with helpCtx on the event queue's mouse options; on OK the swap flag takes
// the check box and the interval stays as the bar set it, and both go into the settings. On
// cancel nothing changes. True when it was confirmed.
bool MouseOptions(uint16_t helpCtx);
