// TTextBlockDialog: the small dialog in which the user types the name of a text block. It has
// no buttons and ends by itself, with cmOK, as soon as the typed text is the name of a block
// (so of two blocks "sec" and "section" only "sec" can be chosen); Esc and the close box cancel
// it. Enter does not end it.
#pragma once

#include <optional>
#include <string>

#include "tv/dialogs/nav_dialog.h"

class TNavInputLine;

class TTextBlockDialog : public TNavDialog {
 public:
  // 44 x 3, centred, titled "Folgenden Textbaustein einfügen:", with an input line of 42
  // columns for up to 50 characters.
  TTextBlockDialog();

  TNavInputLine* Input = nullptr;

  // After the framework's handling of every event: ends the modal run when the input line
  // names a block.
  void HandleEvent(TEvent& event) override;
};

// Runs TTextBlockDialog and returns the text of the block whose name was typed, or nothing when
// the dialog was cancelled.
std::optional<std::string> ChooseTextBlock();
