// The resource dialog "EditorOptsDialog": fourteen option switches and the right margin.
// Confirmed, it sets the settings, keeps the settings in the current directory from now on
// and hands the new options to every editor window (cmEditorOptionsChanged).
#pragma once

#include <cstdint>

#include "settings/record_fields.h"

struct TSettings;

// The dialog's data record: bit i of the set is row i of the options (editor_options_dialog.cpp
// lists them), then the right margin's text.
struct TEditorOptionsData {
  uint16_t Options = 0;
  PString<3> RightMargin{};
};
static_assert(sizeof(TEditorOptionsData) == 6);

TEditorOptionsData EditorOptionsDataOf(const TSettings& settings);
// Sets the options and the margin of settings from data. A margin text that is not a number
// (an empty field) keeps the old margin, and the text shows it again.
void TakeEditorOptions(TSettings& settings, const TEditorOptionsData& data);

// Runs the dialog on Settings; true when it was confirmed (then the settings have changed and
// the editors have the new options). Cancelled, nothing changes.
bool EditorOptionsDialog();
